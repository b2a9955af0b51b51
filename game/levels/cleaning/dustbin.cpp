/*
 * Sets up the cleaning layer and shares one touch between the trash and the panel tools. A touch
 * start tries both, and heldTrash and toolInHand, with kNone for an empty hand, then tell the
 * moves and the end what is held; touchPoint carries the finger's place to the methods that do the
 * work. Dirt, trash and tools are made during init, and touches are listened to once they exist.
 */
#include "game/levels/cleaning/dustbin.h"

#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin_common.h"
#include "game/menus/common_class.h"
#include "game/shell/node_helpers.h"
#include "game/shell/touch_listening.h"

#include <new>

using namespace eng;

namespace {
constexpr int kPanelZ = 100;
constexpr int kPanelTag = 4040;
constexpr float kPanelGlobalZ = 100;
constexpr float kPraiseCooldown = 2.5f;
} // namespace

std::unique_ptr<Dustbin> Dustbin::create(CleaningHost* host) {
    std::unique_ptr<Dustbin> layer(new (std::nothrow) Dustbin(host));
    if (layer && !layer->init()) layer.reset();
    return layer;
}

bool Dustbin::init() {
    if (!Layer::init()) return false;
    toolsTicking = false;
    stage = 1;

    panel = addChild(CommonClass::create(), kPanelZ, kPanelTag);
    if (panel) panel->setGlobalZOrder(kPanelGlobalZ);

    heldTrash = kNone;
    toolInHand = kNone;
    // Fills trashPositions and makes the dirt sprites, so it comes before the trash is created.
    setDirtPoint();
    createTrashAndBin();

    // An unseen marker for a tool's working end: opacity 0 hides it, yet its bounding box, doubled
    // by the scale, is what ToolsEvents tests against the dirt. Parked, it touches nothing.
    toolTip = createTouchable(this, "BurnSprite.png", dustbin::kParked, kMarkerArea, 100);
    if (toolTip) {
        toolTip->setScale(2);
        toolTip->setOpacity(0);
    }
    createTools();

    handHint = createSprite(this, "HandIcon.png", dustbin::kParked);
    if (handHint) {
        handHint->setGlobalZOrder(100);
        handHint->setAnchorPoint({0, 1});
    }
    createHintArrows();
    createBinArrowAndStart();

    touchListener =
        listenToTouches(this, &Dustbin::onTouchBegan, &Dustbin::onTouchMoved, &Dustbin::onTouchEnded);
    return true;
}

bool Dustbin::onTouchBegan(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    pickUpTrash();
    pickUpTool();
    // The layer follows this finger only if it took something; a finger resting elsewhere takes nothing.
    return heldTrash != kNone || toolInHand != kNone;
}

void Dustbin::onTouchMoved(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (heldTrash != kNone)
        dragTrash();
    else
        dragTool();
}

void Dustbin::onTouchEnded(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    // The lock itself is cleared by the call-back of the sound's period.
    Part11();
    dropTrash();
    releaseTool();
}

// Turns off this layer's listener and lets a one-shot timer turn it on again; the room's other
// listeners are not touched.
void Dustbin::touchStop(float seconds) {
    if (!touchListener) return;
    touchListener->setEnabled(false);
    scheduleOnce([this](float) { touchListener->setEnabled(true); }, seconds, "touchStop");
}

void Dustbin::showHomeButton(bool shown) {
    if (panel && panel->homeButton) panel->homeButton->setScale(shown ? 1 : 0);
}

// A word of praise, at most once in 2.5 s however much is cleaned meanwhile.
void Dustbin::praise() {
    if (praiseCooldown) return;
    praiseCooldown = true;
    scheduleOnce([this](float) { praiseCooldown = false; }, kPraiseCooldown, "praiseCooldown");
    SoundAppriciation();
}
