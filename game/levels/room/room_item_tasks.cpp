// The taps on single room items: pictures that open a puzzle (levels 3, 5, 12, 15, 16) and tilted things
// that stand straight again (levels 3, 5).
#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_slot_state.h"
#include "game/menus/button_press.h"
#include "game/menus/completion_burst.h"
#include "game/minigames/puzzel_view.h"
#include "game/shell/game_state.h"
#include "game/shell/stored_settings.h"

using namespace eng;
using namespace items;

// The popup reads SelectedPuzzel as it is made; the room ignores its own touches while it is there.
void BathRoom::openPuzzle(int n) {
    SelectedPuzzel = n;
    addChild(PuzzelView::create(), 0, kPuzzelPopupTag);
}

void BathRoom::startItemTask() {
    if (slots[kHandSlot]) slots[kHandSlot]->setVisible(false);
    playEffect("pickup.mp3");
}

void BathRoom::itemBurst(Node* at) {
    if (at) playCompletionBurst(this, at->getPosition());
}

bool BathRoom::openTriggeredPuzzle() {
    for (const PuzzleTrigger& t : kPuzzleTriggers) {
        if (t.view != ViewNo) continue;
        Sprite* trigger = slots[t.slot];
        if (!isAt(trigger, kArmed) || !holds(trigger, touchPoint)) continue;
        startItemTask();
        setState(trigger, t.after);
        openPuzzle(t.puzzle);
        return true;
    }
    return false;
}

// Level 3 looks at every tilted thing under the finger, so one tap can straighten one and then the next
// it armed; level 5 stops at the first.
bool BathRoom::straightenTilted(bool scanOn) {
    bool straightened = false;
    for (const TiltedItem& t : kTiltedItems) {
        if (t.view != ViewNo) continue;
        Sprite* item = slots[t.slot];
        if (!isAt(item, kArmed) || item->getRotation() == 0 || !holds(item, touchPoint)) continue;
        startItemTask();
        item->setOpacity(kDone);
        item->setRotation(0);
        if (t.moves) item->setPosition(t.toX, t.toY);
        if (t.burst) itemBurst(item);
        if (t.armsNext) {
            setState(slots[t.armsNext], kArmed);
            ShowHandHint({t.hintX + t.hintEdge * iDiffX, t.hintY}, {0, 0}, 0);
        } else if (t.finishAfter > 0) {
            markLevelClean(ViewNo);
            run(seq(delay(t.finishAfter), call([this] { viewComplete(); })));
        } else {
            viewComplete();
        }
        straightened = true;
        if (!scanOn) break;
    }
    return straightened;
}

void BathRoom::tapPictureOrTilted() {
    openTriggeredPuzzle();
    straightenTilted(true);
}

void BathRoom::tapTriggerOrTilted() {
    if (openTriggeredPuzzle()) return;
    straightenTilted(false);
}

void BathRoom::tapPuzzleTrigger() {
    openTriggeredPuzzle();
}
