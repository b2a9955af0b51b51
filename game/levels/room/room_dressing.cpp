// Level 20: the buttons of the item panel dress the room's two items; once both are dressed the level is
// finished, and only once.
#include "engine/core/sprite.h"
#include "engine/ui/touch_event.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_slot_state.h"

#include <string>

using namespace eng;
using namespace items;

void BathRoom::SelectItem(Node* sender, int touchEvent) {
    if (touchEvent != static_cast<int>(TouchEventType::Ended)) return;
    if (!sender || sender->getNumberOfRunningActions() > 0) return;
    startItemTask();
    dip(sender);
    const int tag = sender->getTag();
    const bool secondKind = tag >= kFirstItemOfSecondKind;
    Sprite* item = slots[secondKind ? kSecondDressed : kFirstDressed];
    if (item) item->setTexture("20Item" + std::to_string(tag) + ".png");
    setState(slots[secondKind ? kSecondShadow : kFirstShadow], kDone);
    setState(item, kDone);
    itemBurst(item);
    if (!dressingFinished && isAt(slots[kFirstShadow], kDone) && isAt(slots[kSecondShadow], kDone)) {
        dressingFinished = true;
        viewComplete2();
        setState(background, kArmed);
    }
}
