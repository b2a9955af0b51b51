/*
 * Shows a transition screen for a set time and then has NextScene1 build the scene that NextNo
 * names. init chooses between the splash and the loading label from the shared flag
 * isSplashScreen. Both leave through a timed action sequence, the label's going by way of
 * leaveAfterBanner, which also looks at isFullAd. A picture that is missing drops out of the
 * screen without stopping the departure.
 */
#include "game/shell/loading.h"

#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "engine/gfx/label.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/progress_bar.h"
#include "game/shell/ads_helper.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/scene_router.h"
#include "game/shell/screen_frame.h"

using namespace eng;

namespace {
constexpr Vec2 kCentre{512, 384};
constexpr double kSplashFill = 2.0;
constexpr double kSplashHold = 0.5;
constexpr double kBannerTime = 4.0;
constexpr double kInterstitialLead = 0.3;
// Three steps make one round of the dots, 1.2 s.
constexpr double kDotStep = 0.4;
} // namespace

std::unique_ptr<Scene> Loading::createScene() {
    return sceneWithLayer<Loading>();
}

bool Loading::init() {
    if (!Layer::init()) return false;
    AdsHelper::checkAds();
    strip = addScreenStrip(this);

    if (Sprite* bg = addChild(Sprite::create("NimboLodingBG.jpg"), 0)) {
        bg->setPosition(kCentre);
        // bgS offsets the layer's own horizontal scale. With computeScreenFit's values for a 2:1
        // screen, iSx is 2/3 and bgS is 1.5, which multiply to 1.
        bg->setScale(bgS, 1.0f);
    }

    if (isSplashScreen) {
        // Cleared here so that the next loading screen takes the other branch.
        isSplashScreen = false;
        showSplash();
    } else {
        showLoadingLabel();
        AdsHelper::showRectangle();
        run(seq(delay(kBannerTime), call([this] { leaveAfterBanner(); })));
    }

    if (ParticleSystem* stars = addChild(ParticleSystem::create("BgStar.plist"), 100))
        stars->setPosition(kCentre.x, kCentre.y + 200);

    fitLayerToScreen(this);
    return true;
}

void Loading::showSplash() {
    Sprite* outline = addChild(Sprite::create("NimboLogo2.png"));
    if (outline) outline->setPosition(kCentre.x, kCentre.y + 30);

    // The filled logo is revealed from its top edge down, as a progress bar over the outline.
    auto made = ProgressBar::create("NimboLogo1.png");
    // Keeps a plain pointer, because made is moved into its parent below and the bar is still
    // needed after that to run its actions.
    ProgressBar* bar = made.get();
    if (bar) {
        // The midpoint at y = 1 fixes the fill to the top edge, and the change rate of 0 across
        // and 1 down makes it grow in height alone.
        bar->setMidpoint({0, 1});
        bar->setBarChangeRate({0, 1});
        bar->setPercentage(0);
        if (outline) {
            // As a child of the outline the bar is placed in the outline's coordinates, so half
            // its size is the middle.
            Size s = outline->getContentSize();
            bar->setPosition(s.width / 2, s.height / 2);
            outline->addChild(std::move(made));
        } else {
            bar->setPosition(kCentre.x, kCentre.y + 30);
            addChild(std::move(made));
        }
        bar->run(seq(progressTo(kSplashFill, 100), delay(kSplashHold), call([] { NextScene1(); })));
        // Returning here keeps the fallback timer below from calling NextScene1 a second time.
        return;
    }
    // Without the logo picture the splash still leaves on time.
    run(seq(delay(kSplashFill + kSplashHold), call([] { NextScene1(); })));
}

void Loading::showLoadingLabel() {
    if (Sprite* logo = addChild(Sprite::create("NimboLogo1.png"))) {
        logo->setScale(0.2f);
        logo->setPosition(200, 100);
    }
    Label* label =
        addChild(Label::createWithTTF("Loading.", "DroidSans-Bold.ttf", 100, TextHAlignment::Center));
    if (!label) return;
    // Anchored at its left edge, the text stays put at x = 300 while dots are added on the right.
    label->setAnchorPoint({0, 0.5f});
    label->setScaleY(0.9f);
    label->setPosition(300, 100);
    label->setTextColor({255, 251, 59, 255});
    label->enableOutline({255, 19, 29, 255}, 5);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    label->run(repeatForever(seq(call([label] { label->setString("Loading."); }), delay(kDotStep),
                                 call([label] { label->setString("Loading.."); }), delay(kDotStep),
                                 call([label] { label->setString("Loading..."); }), delay(kDotStep))));
}

void Loading::leaveAfterBanner() {
    AdsHelper::hideRectangle();
    if (!isFullAd) {
        NextScene1();
        return;
    }
    // The interstitial gets a 0.3 s lead before the scene changes, so this way out takes 4.3 s in
    // all. isFullAd stays set until then and is cleared just before the next scene is built.
    AdsHelper::showInterstitial();
    run(seq(delay(kInterstitialLead), call([] {
                isFullAd = false;
                NextScene1();
            })));
}
