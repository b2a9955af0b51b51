/*
 * Shows five stars, a rate button and a close button, and turns a tap on one of them into one of
 * three outcomes: store, e-mail or plain closing. onTouchBegan picks the target, a short animation
 * runs on it, and the callback at the animation's end does the real work. Store and e-mail share
 * one path: the settled value is saved, the popup is removed, and a ParentGate is opened with the
 * function to run. A plain close only raises the stored count.
 */
#include "game/menus/rate_layer.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/settings_store.h"
#include "game/menus/button_press.h"
#include "game/menus/parent_gate.h"
#include "game/shell/ads_helper.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"

#include <new>

using namespace eng;

namespace {

constexpr float kStarX[] = {260, 381, 502, 622, 741};
constexpr float kStarY = 302;
constexpr const char* kStarUnlit = "RateStarBtn1.png";
constexpr const char* kStarLit = "RateStarBtn2.png";
// Three stars and up go to the store; fewer open an e-mail so that we hear what went wrong.
constexpr int kStoreStars = 3;

constexpr double kPopTime = 0.3;
constexpr double kStarStagger = 0.2;
constexpr double kStarGrow = 0.1;
constexpr double kStarSettle = 0.15;
constexpr double kStarHold = 0.5;
constexpr double kButtonDip = 0.1;

SettingsStore& store() {
    return Engine::current().settings();
}

// `at` must be in the popup's own space, as convertTouchToNodeSpace gives it. A null sprite is
// never hit.
bool hits(const Sprite* sprite, Vec2 at) {
    return sprite && sprite->getBoundingBox().containsPoint(at);
}

} // namespace

std::unique_ptr<RateLayer> RateLayer::create() {
    std::unique_ptr<RateLayer> popup(new (std::nothrow) RateLayer);
    if (popup && !popup->init()) popup.reset();
    return popup;
}

bool RateLayer::init() {
    if (!Layer::init()) return false;
    AdsHelper::logEvent("RateLayer_Open");

    backdrop = createSprite(this, "Black.png", {512, 384}, bgS, 1.0f);
    panel = createSprite(this, "RatePopup.png", {512, 384});
    title = createSprite(this, "Ratetitle.png", {520, 401});
    for (size_t i = 0; i < stars.size(); ++i) stars[i] = createSprite(this, kStarUnlit, {kStarX[i], kStarY});
    rateButton = createSprite(this, "RateBtn.png", {508, 166});
    closeButton = createSprite(this, "Setting_close.png", {753, 652});

    setScale(0);
    run(scaleTo(kPopTime, 1.0f));

    touchListener = director().input().addTouchListener(this);
    touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](Touch* t) { touchAt = convertTouchToNodeSpace(t); };
    touchListener->onTouchEnded = [this](Touch* t) { touchAt = convertTouchToNodeSpace(t); };
    return true;
}

bool RateLayer::onTouchBegan(Touch* touch) {
    touchAt = convertTouchToNodeSpace(touch);
    int star = 0;
    // Stars count from 1 so that 0 can mean none. The first hit ends the loop; a star wins over
    // the rate button, and that over the close button.
    for (size_t i = 0; i < stars.size() && !star; ++i)
        if (hits(stars[i], touchAt)) star = int(i) + 1;
    bool rate = !star && hits(rateButton, touchAt);
    bool close = !star && !rate && hits(closeButton, touchAt);
    // Its buttons act at once: no finger is followed, so a resting thumb blocks none of them.
    if (!star && !rate && !close) return false;

    touchListener->setEnabled(false);
    playEffect(kButtonSound);
    touchListener->setEnabled(true);

    if (star)
        lightStars(star);
    else if (rate) {
        AdsHelper::logEvent("RateLayer_OpenPlayStore");
        pressThen(rateButton, &RateLayer::rateNow);
    } else {
        AdsHelper::logEvent("RateLayer_CLose");
        pressThen(closeButton, &RateLayer::closeNow);
    }
    return false;
}

void RateLayer::lightStars(int count) {
    // Star i starts (i - 1) * 0.2 s in and takes 0.25 s to swell and settle. For three stars the
    // last one starts at 0.4 s, settles at 0.65 s and calls finishWithStars at 1.15 s.
    for (int i = 1; i <= count; ++i) {
        Sprite* star = stars[i - 1];
        if (!star) continue;
        auto light = seq(delay((i - 1) * kStarStagger), call([star] { star->setTexture(kStarLit); }),
                         scaleTo(kStarGrow, 1.1f), scaleTo(kStarSettle, 1.0f));
        // The last star holds the outcome: a moment to see the stars lit, then off to store or e-mail.
        if (i == count)
            light = seq(std::move(light), delay(kStarHold), call([this, count] { finishWithStars(count); }));
        star->run(std::move(light));
    }
}

void RateLayer::finishWithStars(int count) {
    bool toStore = count >= kStoreStars;
    AdsHelper::logEvent(toStore ? "RateLayer_OpenPlayStore2" : "RateLayer_OpenEmail");
    settle();
    leaveThroughGate(toStore ? AdsHelper::OpenPlayStore : AdsHelper::OpenEmail);
}

void RateLayer::pressThen(Sprite* button, void (RateLayer::*then)()) {
    if (!button) return;
    button->run(
        seq(scaleTo(kButtonDip, 0.9f), scaleTo(kButtonDip, 1.0f), call([this, then] { (this->*then)(); })));
}

void RateLayer::rateNow() {
    settle();
    leaveThroughGate(AdsHelper::OpenPlayStore);
}

void RateLayer::leaveThroughGate(void (*wayOut)()) {
    // The popup goes as it always did; the store or the e-mail waits behind the gate on the screen.
    Node* screen = parent();
    // The parent has to be read before this call, which detaches the popup; what follows uses only
    // a local and a parameter, no member.
    removeFromParent();
    ParentGate::open(screen, wayOut);
}

void RateLayer::closeNow() {
    // Counts up to the settled value and no further, whatever a damaged store held.
    int closes = store().getInt("close_clicked");
    // A stored 5 becomes 6 here, so repeated closing settles the popup just as rating does.
    if (closes < kRateSettled) {
        store().setInt("close_clicked", closes + 1);
        store().flush();
    }
    removeFromParent();
}

void RateLayer::settle() {
    // An equal value spares the write and the flush; any other, even one above 6, is brought to 6.
    if (store().getInt("close_clicked") == kRateSettled) return;
    store().setInt("close_clicked", kRateSettled);
    store().flush();
}
