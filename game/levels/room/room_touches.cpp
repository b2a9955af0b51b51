// What a finger does in a room: which task a touch goes to in each level, picking a room tool up,
// dragging it, putting it back, the toilet that opens level 1's close-up, and the blinking hand.
#include "engine/core/actions.h"
#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "engine/gfx/particle_system.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/level_rules.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_tools.h"
#include "game/levels/room/scenery/scenery_piece.h"
#include "game/menus/button_press.h"
#include "game/minigames/puzzel_view.h"
#include "game/shell/game_state.h"

using namespace eng;

namespace {

constexpr double kReleasePause = 0.25;
constexpr double kToolReturn = 0.2;
constexpr float kArrowAbove = 70;

// A slot that is there and not yet done (a missing picture has no task).
bool slotPending(const BathRoom& room, int slot) {
    const Sprite* s = room.slots[size_t(slot)];
    return s && s->getOpacity() != 255;
}

// The toilet opens its close-up: the backgrounds and the dirt appear, and the brush comes in.
void openToilet(BathRoom& room) {
    Sprite* toilet = room.slots[7];
    if (!items::holds(toilet, room.touchPoint)) return;
    if (Sprite* hand = room.slots[BathRoom::kHandSlot]) hand->setVisible(false);
    playEffect("pickup.mp3");
    toilet->setOpacity(items::kOpened);
    for (int slot = 10; slot <= 13; ++slot)
        if (room.slots[size_t(slot)]) room.slots[size_t(slot)]->setOpacity(255);
    for (Sprite* dirt : room.zoomDirt)
        if (dirt) dirt->setOpacity(255);
    if (Sprite* tool = roomTool(room, room.nextTool))
        tool->run(seq(delay(0.25), moveBy(0.5, {-kToolOffstage, 0})));
}

// Arrows over what the picked tool is for.
void pointAtWork(BathRoom& room, int k) {
    Dustbin* layer = room.cleaningLayer;
    if (!layer) return;
    if (k == 0 && room.taskStage == 0) {
        layer->setArrowDirection(0);
        for (int j = 0; j < layer->hostDirtCount && size_t(j) < layer->hostDirt.size(); ++j) {
            const Sprite* spot = layer->hostDirt[size_t(j)];
            if (spot && spot->getOpacity() != 0)
                pointHintArrow(room, j, spot->getPosition() + Vec2{0, kArrowAbove});
        }
    }
    if (k == 1 || k == 2) {
        layer->setArrowDirection(1);
        auto [first, end] = room.toolRange[size_t(k)];
        for (int j = first; j < end && size_t(j) < room.zoomDirt.size(); ++j) {
            const Sprite* dirt = room.zoomDirt[size_t(j)];
            if (!dirt) continue;
            Vec2 at = dirt->getPosition();
            if (k == 1 && dirt->getOpacity() != 0) pointHintArrow(room, j, at - Vec2{0, kArrowAbove});
            if (k == 2 && dirt->getOpacity() == 255) {
                bool onBowl = ViewNo == 1 && j > 12;
                pointHintArrow(room, j, onBowl ? at : at - Vec2{0, 0.65f * dirt->getContentSize().height});
            }
        }
    }
}

// Between two turns the room points past the tool just done, at a slot that may hold no tool of this
// level (level 7's jar inside during the shower): only the tool whose turn it is can be taken.
bool isToolsTurn(const BathRoom& room, int k) {
    const RoomToolTurns& turns = rulesOf(ViewNo).roomTools;
    return turns.count == 0 || turns.tools[size_t(room.toolTurn)] == k;
}

void pickUpTool(BathRoom& room) {
    int k = room.nextTool;
    Sprite* tool = roomTool(room, k);
    if (!isToolsTurn(room, k) || !items::holds(tool, room.touchPoint)) return;
    setHomeButtonScale(room, 0);
    tool->stopAllActions();
    tool->setScale(1.0f);
    playEffect("pickup.mp3");
    room.toolInHand = k;
    room.schedule([&room](float) { room.ToolAction(); }, float(kToolTickSeconds), kToolActionKey);
    if (k == 1 && ViewNo != 7 && room.blowerParticle) {
        room.blowerParticle->setVisible(true);
        room.blowerSound = playSound("BlowerRub.mp3", true);
    }
    if (k == 3 && room.bubbleParticle) room.bubbleParticle->setVisible(true);
    pointAtWork(room, k);
}

void dragTool(BathRoom& room) {
    Sprite* tool = roomTool(room, room.toolInHand);
    if (!tool) return;
    tool->setPosition(room.touchPoint);
    moveToolTip(room);
    if (room.toolInHand == 0) wipeOrRinseMop(room);
}

// The tool goes back to its place and the room rests a moment, so the lifting finger taps nothing.
void putToolBack(BathRoom& room) {
    room.touchStop(float(kReleasePause));
    if (room.blowerParticle) {
        stopSound(room.blowerSound);
        room.blowerParticle->setVisible(false);
    }
    if (room.bubbleParticle) room.bubbleParticle->setVisible(false);
    setHomeButtonScale(room, 1);
    int t = room.toolInHand;
    room.toolInHand = BathRoom::kNone;
    parkToolTip(room);
    parkHintArrows(room);
    playEffect("putback.mp3");
    if (Sprite* tool = roomTool(room, t))
        tool->run(seq(moveTo(kToolReturn, room.toolHome[size_t(t)]), call([tool] { pulseRoomTool(tool); })));
    room.unschedule(kToolActionKey);
}

} // namespace

bool levelUsesRoomTools(int level) {
    return rulesOf(level).roomTools.count > 0;
}

bool BathRoom::onTouchBegan(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (childByTag(kPuzzelPopupTag)) return false;
    if (ViewNo == 1 && items::isAt(slots[7], items::kArmed)) {
        openToilet(*this);
    } else if (ViewNo == 3 && slotPending(*this, 8)) {
        tapPictureOrTilted();
    } else if ((ViewNo == 15 && slotPending(*this, 3)) || (ViewNo == 16 && slotPending(*this, 10))) {
        tapPuzzleTrigger();
    } else if (ViewNo == 4 && taskStage >= 1 && taskStage <= 3) {
        tapKitchen();
    } else if (levelUsesRoomTools(ViewNo)) {
        pickUpTool(*this);
    } else if (ViewNo == 5 || ViewNo == 12) {
        tapTriggerOrTilted();
    } else if (ViewNo == 18 || ViewNo == 19) {
        pickUpPanelItem();
    }
    // Taps are done at once; only a finger that holds a tool, a bottle or an item is followed.
    return toolInHand != kNone || bottleDrag != 0 || itemDrag != 0;
}

void BathRoom::onTouchMoved(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (childByTag(kPuzzelPopupTag)) return;
    if (ViewNo == 4 && bottleDrag != 0) {
        dragBottle();
        return;
    }
    if (levelUsesRoomTools(ViewNo) && toolInHand <= 4) dragTool(*this);
    if ((ViewNo == 18 || ViewNo == 19) && itemDrag != 0) dragPanelItem();
}

void BathRoom::onTouchEnded(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (childByTag(kPuzzelPopupTag)) return;
    if (soundON) stopSound(onSound);
    if (ViewNo == 4 && bottleDrag != 0) {
        releaseBottle();
        return;
    }
    if (levelUsesRoomTools(ViewNo) && toolInHand != kNone) putToolBack(*this);
    if ((ViewNo == 18 || ViewNo == 19) && itemDrag != 0) releasePanelItem();
}

void BathRoom::ShowHandHint(Vec2 from, Vec2 to, int mode) {
    Sprite* hand = slots[kHandSlot];
    if (!hand) return;
    hand->stopAllActions();
    hand->setOpacity(255);
    if (mode == 1) {
        hand->run(repeatForever(seq(place(from), moveTo(2, to))));
    } else if (mode == 0) {
        hand->setPosition(from);
        hand->run(repeatForever(seq(fadeIn(0.25), delay(0.25), fadeOut(0.15))));
    }
    hand->setVisible(true);
}
