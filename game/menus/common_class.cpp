#include "game/menus/common_class.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings_store.h"
#include "game/menus/button_press.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"
#include "game/shell/scene_router.h"
#include "game/shell/stored_settings.h"

#include <new>

using namespace eng;

namespace {

constexpr int kButtonZ = 100;
constexpr float kButtonGlobalZ = 100;
constexpr double kLeaveDelay = 0.4;
constexpr double kReplayDelay = 1.0;

bool inHalloweenSeries() {
    return ViewNo >= 12 && ViewNo <= 14;
}

bool isRescueLevel() {
    return ViewNo == 21 || ViewNo == 22;
}

// Halloween rooms go back to their own sub-map, every other level to the level map.
int mapRoute() {
    return inHalloweenSeries() ? 101 : 100;
}

bool hits(const Sprite* button, Vec2 at) {
    return button && button->getBoundingBox().containsPoint(at);
}

void setScaleOf(Sprite* button, float s) {
    if (button) button->setScale(s);
}

// In the top corners, 5 % of the button's width inside the visible edge and 10 % of its height below
// the top.
Sprite* cornerButton(Node* panel, const char* image, bool right) {
    Sprite* button = createSprite(panel, image, {0, 0}, kButtonZ);
    if (!button) return nullptr;
    Size s = button->getContentSize();
    float x = right ? iDiffX + 1024 - 0.55f * s.width : 0.55f * s.width - iDiffX;
    button->setPosition(x, 768 - 0.6f * s.height);
    button->setGlobalZOrder(kButtonGlobalZ);
    return button;
}

} // namespace

std::unique_ptr<CommonClass> CommonClass::create() {
    std::unique_ptr<CommonClass> panel(new (std::nothrow) CommonClass);
    if (panel && !panel->init()) panel.reset();
    return panel;
}

bool CommonClass::init() {
    if (!Layer::init()) return false;
    // Leaving a level by home or next is followed by an interstitial.
    isFullAd = true;

    replayButton = cornerButton(this, "Setting_replay.png", false);
    homeButton = cornerButton(this, "Setting_home.png", false);
    nextButton = cornerButton(this, "Setting_next.png", true);
    setScaleOf(nextButton, 0);

    if (isRescueLevel()) {
        setScaleOf(homeButton, 1);
        setScaleOf(nextButton, 1);
        setScaleOf(replayButton, 0);
    } else if (Engine::current().settings().getBool(levelCleanKey(ViewNo))) {
        // A level cleaned before can be skipped or played again from the start.
        setScaleOf(homeButton, 0);
        setScaleOf(nextButton, 1);
    } else {
        setScaleOf(replayButton, 0);
    }

    touchListener = director().input().addTouchListener(this);
    touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    touchListener->setSwallowTouches(true);
    touchListener->onTouchMoved = [this](Touch* t) { touchAt = convertTouchToNodeSpace(t); };
    touchListener->onTouchEnded = [this](Touch* t) { touchAt = convertTouchToNodeSpace(t); };
    touchListener->setEnabled(true);
    scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");
    return true;
}

void CommonClass::ViewComplete() {
    setScaleOf(homeButton, 0);
    if (!nextButton) return;
    // Called twice, it still pulses once.
    nextButton->stopAllActions();
    nextButton->setScale(1);
    float current = nextButton->getScaleX();
    nextButton->run(repeatForever(seq(scaleTo(0.5, current - 0.1f), scaleTo(0.5, current))));
}

void CommonClass::keybackOn() {
    keyListener = director().input().addKeyListener(this);
    keyListener->onKeyReleased = [this](KeyCode key) {
        if (key != KeyCode::Back) return;
        Engine::current().audio().stopAllEffects();
        touchListener->setEnabled(false);
        NextNo = mapRoute();
        goThroughLoading();
    };
    keyListener->setEnabled(true);
}

// A touch on a button that shows is the button's alone: the level underneath never hears it, even
// while the home button is still busy with a press.
bool CommonClass::onTouchBegan(Touch* touch) {
    touchAt = convertTouchToNodeSpace(touch);
    if (hits(homeButton, touchAt) && homeButton->getOpacity() != 0) {
        if (homeButton->getNumberOfRunningActions() == 0 && homeButton->getOpacity() == 255) goHome();
    } else if (hits(nextButton, touchAt))
        goNext();
    else if (hits(replayButton, touchAt))
        replay();
    else
        return false;
    return true;
}

void CommonClass::goHome() {
    pressButton(homeButton);
    touchListener->setEnabled(false);
    run(seq(delay(kLeaveDelay), call([] {
                Engine::current().audio().stopAllEffects();
                NextNo = mapRoute();
                goThroughLoading();
            })));
}

void CommonClass::goNext() {
    ++RateCounter;
    touchListener->setEnabled(false);
    pressButton(nextButton);
    run(seq(delay(kLeaveDelay), call([] {
                Engine::current().audio().stopAllEffects();
                NextNo = 100;
                // Inside the Halloween series the sub-map opens on the following room's page.
                if (inHalloweenSeries()) {
                    ++ViewNo;
                    NextNo = 101;
                }
                goThroughLoading();
            })));
}

void CommonClass::replay() {
    // The same level again from scratch, with no interstitial in between.
    isFullAd = false;
    touchListener->setEnabled(false);
    pressButton(replayButton);
    SettingsStore& store = Engine::current().settings();
    store.setBool(levelCleanKey(ViewNo), false);
    store.flush();
    run(seq(delay(kReplayDelay), call([] {
                NextNo = 1;
                goThroughLoading();
            })));
}
