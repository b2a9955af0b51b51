/*
 * Sets up a room for the level in ViewNo: it resets the item state, stacks background, scenery,
 * cleaning layer and hint hand, then fits the result to the screen and starts listening to
 * touches. Per-frame updates serve only to wait for isViewScale, and end after one refit.
 */
#include "game/levels/room/bath_room.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/settings_store.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/room_slot_state.h"
#include "game/levels/room/scenery/scenery_piece.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/node_helpers.h"
#include "game/shell/screen_fit.h"
#include "game/shell/screen_frame.h"
#include "game/shell/stored_settings.h"
#include "game/shell/touch_listening.h"

#include <string>

using namespace eng;

namespace {

constexpr int kCleaningLayerTag = 5050;
constexpr float kHandGlobalZ = 100;

} // namespace

std::unique_ptr<Scene> BathRoom::createScene() {
    return sceneWithLayer<BathRoom>();
}

bool BathRoom::init() {
    if (!Layer::init()) return false;
    itemDrag = 0;
    placedCount = 0;
    toolInHand = kNone;

    strip = addScreenStrip(this);
    background = createSprite(this, std::to_string(ViewNo) + "Bg.jpg", {kDesignWidth / 2, kDesignHeight / 2});
    if (background) background->setScaleX(bgS);

    buildScenery(*this, ViewNo, levelIsClean());

    // The room passes itself as host, so the cleaning layer can call addedTask() or viewComplete()
    // when its stages end.
    cleaningLayer = addChild(Dustbin::create(this), 0, kCleaningLayerTag);

    // The hand starts parked off screen, and its global z of 100 is set only if the picture
    // loaded.
    slots[kHandSlot] = createSprite(this, "HandIcon.png", items::kParked);
    if (slots[kHandSlot]) slots[kHandSlot]->setGlobalZOrder(kHandGlobalZ);

    scaleLayerToScreen(this);
    touchListener =
        listenToTouches(this, &BathRoom::onTouchBegan, &BathRoom::onTouchMoved, &BathRoom::onTouchEnded);
    // If the flag is already set, the fit above has taken it into account and no polling is
    // needed.
    if (!isViewScale) scheduleUpdate();
    return true;
}

bool BathRoom::levelIsClean() const {
    return Engine::current().settings().getBool(levelCleanKey(ViewNo));
}

// The "home" banner squeezes every screen once it arrives; the room follows it once, then stops looking.
void BathRoom::update(float) {
    if (!isViewScale) return;
    scaleLayerToScreen(this);
    unscheduleUpdate();
}
