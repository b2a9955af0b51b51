// Levels 18 and 19: each item of the side panel is dragged onto the room item it belongs to. More items
// come out of the panel as the room fills; the last one ends the level.
#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_slot_state.h"
#include "game/menus/button_press.h"
#include "game/shell/game_state.h"

using namespace eng;
using namespace items;

namespace {

const PlacingLevel* placingLevel() {
    for (const PlacingLevel& level : kPlacingLevels)
        if (level.view == ViewNo) return &level;
    return nullptr;
}

float heldScale(int item, float otherwise) {
    for (const HeldScale& h : kHeldScales)
        if (h.view == ViewNo && h.item == item) return h.scale;
    return otherwise;
}

void walkIn(Node* walker, float by) {
    if (walker) walker->run(seq(delay(kWalkDelay), moveBy(kWalkTime, {by, 0})));
}

} // namespace

void BathRoom::pickUpPanelItem() {
    const PlacingLevel* level = placingLevel();
    if (!level) return;
    for (int p = level->firstItem; p <= level->lastItem; ++p) {
        Sprite* item = slots[p];
        if (!isAt(item, kDone) || !holds(item, touchPoint)) continue;
        playEffect("pickup.mp3");
        itemDrag = p;
        dragOrigin = item->getPosition();
        setState(slots[p + level->toRoomItem], kGhost);
        item->setScale(heldScale(p, item->getScaleX()));
        return;
    }
}

// The item goes in as soon as it is over its place, while the finger is still down.
void BathRoom::dragPanelItem() {
    const PlacingLevel* level = placingLevel();
    Sprite* item = slots[itemDrag];
    if (!level || !item) return;
    item->setPosition(touchPoint.x, touchPoint.y + kDragLift);
    Sprite* place = slots[itemDrag + level->toRoomItem];
    if (place && !isAt(place, kDone) && holds(place, item->getPosition())) placePanelItem(itemDrag);
}

void BathRoom::placePanelItem(int p) {
    const PlacingLevel* level = placingLevel();
    Sprite* place = slots[p + level->toRoomItem];
    setState(place, kDone);
    itemBurst(place);
    park(slots[p]);
    for (const PlacedExtra& extra : kPlacedExtras) {
        if (extra.view != ViewNo || extra.item != p) continue;
        if (extra.opensPuzzle) openPuzzle(extra.opensPuzzle);
        if (extra.showsSlot) setState(slots[extra.showsSlot], kDone);
    }
    const int placed = placedCount;
    itemDrag = 0;
    placedCount = placed + 1;
    for (const PanelReveal& reveal : kPanelReveals) {
        if (reveal.view != ViewNo || reveal.placed != placed) continue;
        for (int q = reveal.first; q <= reveal.last; ++q) setState(slots[q], kDone);
    }
    if (placed == level->finishAt) finishPlacing();
}

// Level 18's last item hops in its place; level 19's maid and fish walk in to see the room.
void BathRoom::finishPlacing() {
    const PlacingLevel* level = placingLevel();
    if (ViewNo == 18 && slots[kHoppingItem])
        slots[kHoppingItem]->run(repeatForever(jumpBy(kHopTime, {0, 0}, kHopHeight, 1)));
    park(slots[level->panelSlot]);
    viewComplete2();
    if (ViewNo == 19) {
        walkIn(maid, kWalkLength);
        walkIn(fish, -kWalkLength);
    }
}

void BathRoom::releasePanelItem() {
    const PlacingLevel* level = placingLevel();
    Sprite* item = slots[itemDrag];
    if (level) setState(slots[itemDrag + level->toRoomItem], kHidden);
    itemDrag = 0;
    if (!item) return;
    item->setPosition(dragOrigin);
    item->setScale(1.0f);
}
