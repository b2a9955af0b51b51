// The room's own tasks once the cleaning layer hands over: what each level offers first, how a finished
// room tool moves the level on, level 1's flush and level 7's shower, and the end of the level.
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/level_rules.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_tools.h"
#include "game/levels/room/scenery/scenery_piece.h"
#include "game/menus/button_press.h"
#include "game/menus/common_class.h"
#include "game/menus/completion_burst.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"
#include "game/shell/stored_settings.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr Vec2 kPanelIn{300, 0};

// A level whose tasks begin with a blinking hand over a sprite that the next tap opens.
struct FirstTap {
    int level;
    int slot;
    float x, y;
    float edge = 0; // x moves by edge × iDiffX
};

constexpr FirstTap kFirstTaps[] = {
    {.level = 1, .slot = 7, .x = 416, .y = 561},
    {.level = 5, .slot = 5, .x = 536, .y = 201},
    {.level = 12, .slot = 4, .x = 654, .y = 222},
    {.level = 15, .slot = 3, .x = 287, .y = 305},
    {.level = 16, .slot = 10, .x = 159, .y = 548, .edge = -0.5f},
};

// The side panels of levels 18 and 19 come in from the left with their first items.
struct PanelSlide {
    int level;
    int firstSlot, lastSlot;
};

constexpr PanelSlide kPanelSlides[] = {{18, 30, 33}, {19, 20, 24}};

Size winSize() {
    return director().getWinSize();
}

void hintAndArm(BathRoom& room, int slot, Vec2 hint) {
    room.ShowHandHint(hint, {0, 0}, 0);
    items::setState(room.slots[size_t(slot)], items::kArmed);
}

// Each of the cleaning layer's hint arrows stops and leaves play.
void clearHintArrows(BathRoom& room) {
    if (room.cleaningLayer) room.cleaningLayer->clearHintArrows();
}

// The mop's bin rolls out to the left.
void sendBinAway(BathRoom& room) {
    if (!room.cleaningLayer) return;
    float w = winSize().width;
    for (Sprite* bin : {room.cleaningLayer->binBack, room.cleaningLayer->binFront})
        if (bin) bin->run(seq(delay(1), moveBy(1, {-w, 0})));
}

// The room tool of the level's next turn, which is about to come in; the tool just done keeps its place
// past the last turn.
int nextTurnTool(BathRoom& room) {
    const RoomToolTurns& turns = rulesOf(ViewNo).roomTools;
    if (room.toolTurn + 1 >= turns.count) return room.nextTool;
    return turns.tools[size_t(++room.toolTurn)];
}

// Level 1's first pass is done: the brush comes back as a new one for the dirt under the rim.
void startSecondBrushPass(BathRoom& room) {
    room.toolCount[2] = 0;
    room.taskStage = 1;
    room.toolRange[2] = {4, 8};
    if (Sprite* old = roomTool(room, 2)) old->removeFromParent();
    room.slots[BathRoom::kToolSlot + 2] = nullptr;
    room.nextTool = nextTurnTool(room);
    room.toolHome[2] = {iDiffX + 878, 397};
    Sprite* brush = createSprite(&room, "1ZoomTool2.png", {room.toolHome[2].x + kToolOffstage, 397});
    if (!brush) return;
    brush->setAnchorPoint({1.0f, 0.9f});
    brush->setGlobalZOrder(5);
    pulseRoomTool(brush);
    room.slots[BathRoom::kToolSlot + 2] = brush;
    slideInTool(room, 2);
}

// Level 1: the toilet flushes the loosened dirt and the lather away and the close-up closes.
void flush(BathRoom& room) {
    for (int i = 0; i < 4; ++i) {
        for (const auto* list : {&room.zoomDirt, &room.zoomLather})
            if (size_t(i) < list->size() && (*list)[size_t(i)]) (*list)[size_t(i)]->run(fadeOut(2));
    }
    playEffect("Flush.mp3");
    Sprite* water = room.slots[14];
    if (!water) return;
    water->setOpacity(255);
    water->run(seq(delay(2), scaleTo(2, 0.25f), fadeOut(0.2), delay(2), call([&room] {
                       for (int slot = 10; slot <= 13; ++slot) items::setState(room.slots[size_t(slot)], 0);
                   }),
                   delay(1), call([&room] { room.viewComplete(); })));
}

// Level 7: the shower pipe swings in, the water wakes the bugs, and the jar comes for them. The room
// keeps the time, so the bugs still come when the pipe's picture is missing.
void shower(BathRoom& room) {
    float w = winSize().width;
    auto movePipe = [&room](double after, float by) {
        if (Sprite* pipe = room.slots[5]) pipe->run(seq(delay(after), moveBy(1, {by, 0})));
    };
    auto showerOn = [&room] {
        items::setState(room.slots[6], 255);
        room.blowerSound = playSound("Shower.mp3", true);
        for (int i = 3; i <= 8 && size_t(i) < room.zoomDirt.size(); ++i)
            if (room.zoomDirt[size_t(i)]) room.zoomDirt[size_t(i)]->run(fadeIn(3));
        if (room.slots[4]) room.slots[4]->run(fadeIn(3));
    };
    auto showerOff = [&room, movePipe, w] {
        items::setState(room.slots[6], 0);
        stopSound(room.blowerSound);
        movePipe(0.2, -w);
    };
    auto jarIn = [&room] {
        room.nextTool = nextTurnTool(room);
        slideInTool(room, room.nextTool);
        playEffect("Panelcome.mp3");
    };
    movePipe(0, w);
    room.run(seq(delay(1), call(showerOn), delay(3), call(showerOff), delay(1.2), call(jarIn)));
}

// The level after a room tool is done: d is the tool that just finished its turn in the flow.
void advanceLevel(BathRoom& room, int d) {
    switch (ViewNo) {
    case 1:
        if (d == 3) {
            markLevelClean(ViewNo); // the flush that follows is the level's end
            room.run(seq(delay(2), call([&room] { flush(room); })));
        } else if (d == 2 && room.taskStage == 1) {
            playEffect("Panelcome.mp3");
            room.nextTool = nextTurnTool(room);
            slideInTool(room, room.nextTool);
        } else if (d == 2 && room.taskStage == 0) {
            startSecondBrushPass(room);
        }
        return;
    case 3:
        if (d == 2 && room.slots[8]) hintAndArm(room, 8, room.slots[8]->getPosition());
        return;
    case 4:
        if (d == 2) {
            room.taskStage = 1;
            room.ShowHandHint({547, 440}, {0, 0}, 0);
        }
        return;
    case 7:
        if (d == 2)
            room.run(seq(delay(1), call([&room] { shower(room); })));
        else
            room.viewComplete();
        return;
    case 8:
        room.viewComplete2();
        return;
    default:
        break;
    }
    if (d == 0 && ViewNo == 9) {
        markLevelClean(ViewNo);
        room.run(seq(delay(1), call([&room] {
                         playEffect("Panelcome.mp3");
                         sendBinAway(room);
                         clearHintArrows(room);
                         room.viewComplete();
                     })));
    } else if (d == 4) {
        markLevelClean(ViewNo);
        room.run(seq(delay(1), call([&room] {
                         clearHintArrows(room);
                         room.viewComplete();
                     })));
    } else {
        if (ViewNo == 10 && d == 0) {
            items::setState(room.slots[1], 255);
            items::setState(room.slots[2], 255);
            for (Sprite* dirt : room.zoomDirt) items::setState(dirt, 255);
            sendBinAway(room);
        }
        room.run(seq(delay(1), call([&room] {
                         playEffect("Panelcome.mp3");
                         room.nextTool = nextTurnTool(room);
                         slideInTool(room, room.nextTool);
                     })));
    }
}

} // namespace

void slideInTool(BathRoom& room, int k) {
    if (Sprite* tool = roomTool(room, k)) tool->run(moveBy(0.5, {-kToolOffstage, 0}));
}

int toolTarget(const BathRoom& room, int k) {
    switch (k) {
    case 0:
        return ViewNo == 10 ? 4 : 3;
    case 1:
        return ViewNo == 11 ? 8 : ViewNo == 10 ? 9 : 6;
    case 2:
        if (ViewNo == 1) return room.taskStage == 0 ? 8 : 4;
        if (ViewNo == 3 || ViewNo == 11) return 4;
        return ViewNo == 10 ? 5 : 3;
    case 3:
        return ViewNo == 1 ? 4 : room.toolRange[3].second - 5;
    case 4:
        return room.toolRange[4].second - 7;
    default:
        return 0;
    }
}

void BathRoom::addedTask() {
    for (const FirstTap& t : kFirstTaps)
        if (t.level == ViewNo) hintAndArm(*this, t.slot, {t.x + t.edge * iDiffX, t.y});
    // Room tools come in at once, unless the room opens with a tap (level 1's toilet opens first).
    bool opensWithTap = std::any_of(std::begin(kFirstTaps), std::end(kFirstTaps),
                                    [](const FirstTap& t) { return t.level == ViewNo; });
    if (rulesOf(ViewNo).afterPanelTools == AfterPanelTools::RoomTools && !opensWithTap)
        slideInTool(*this, nextTool);
    for (const PanelSlide& p : kPanelSlides)
        if (p.level == ViewNo)
            for (int slot = p.firstSlot; slot <= p.lastSlot; ++slot)
                if (slots[size_t(slot)]) slots[size_t(slot)]->run(moveBy(0.5, kPanelIn));
    if (ViewNo == 20 && itemPanel) {
        itemPanel->run(seq(moveBy(0.5, kPanelIn), delay(0.2), call([this] {
                               if (itemScroll) itemScroll->scrollToBottom(1, false);
                           })));
    }
}

void BathRoom::ResetAllMain() {
    unschedule(kToolActionKey);
    setHomeButtonScale(*this, 1);
    parkToolTip(*this);
    int t = toolInHand;
    toolInHand = kNone;
    if (Sprite* tool = roomTool(*this, t)) tool->run(moveBy(0.5, {2000, 0}));
    playEffect("Panelcome.mp3");
    if (soundON) stopSound(onSound);
    // Until the next turn's tool comes in, the room points past the tool just done.
    int d = nextTool;
    ++nextTool;
    advanceLevel(*this, d);
}

void BathRoom::viewComplete() {
    if (cleaningLayer && cleaningLayer->panel) cleaningLayer->panel->ViewComplete();
    playLevelCompleteBurst(this);
    markLevelClean(ViewNo);
}

// The level is kept clean the moment its last task is done; its end shows a second later, and a child
// who leaves at once keeps it.
void BathRoom::viewComplete2() {
    markLevelClean(ViewNo);
    run(seq(delay(1), call([this] { viewComplete(); })));
}

void BathRoom::touchStop(float seconds) {
    if (!touchListener) return;
    touchListener->setEnabled(false);
    run(seq(delay(seconds), call([this] { touchListener->setEnabled(true); })));
}
