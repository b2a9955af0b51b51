// Level 4, the kitchen, after its paint stage: straighten the spoons, put each loose bottle back on its
// shelf place, then fill the bowl from the fruit panel.
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_slot_state.h"
#include "game/menus/button_press.h"

using namespace eng;
using namespace items;

namespace {

// The pulse never ends by itself; pickUpBottle has to stop it before the bottle can keep a steady
// size.
void pulse(Node* bottle) {
    if (!bottle) return;
    bottle->run(repeatForever(seq(scaleTo(kBottlePulseTime, kBottlePulse), scaleTo(kBottlePulseTime, 1.0f))));
}

} // namespace

// The stage only moves forward here: the delayed call in tapSpoon sets 2, and placeBottle sets 3
// once every shelf place is filled. In any other stage a tap does nothing.
void BathRoom::tapKitchen() {
    switch (taskStage) {
    case 1:
        tapSpoon();
        break;
    case 2:
        pickUpBottle();
        break;
    case 3:
        tapFruit();
        break;
    default:
        break;
    }
}

// Any tilted spoon under the finger straightens all four; a second later the bottles wake up.
void BathRoom::tapSpoon() {
    for (int s = kFirstSpoon; s <= kLastSpoon; ++s) {
        // An empty slot holds no point, so the rotation is read only from a real sprite. Once
        // straightened, the spoons fail this test, so a second tap during the delay can't schedule
        // the change of stage again.
        if (!holds(slots[s], touchPoint) || slots[s]->getRotation() == 0) continue;
        startItemTask();
        for (int t = kFirstSpoon; t <= kLastSpoon; ++t)
            if (slots[t]) slots[t]->setRotation(0);
        itemBurst(slots[kFirstSpoon]);
        itemBurst(slots[kLastSpoon]);
        run(seq(delay(kSpoonsToBottles), call([this] {
                    taskStage = 2;
                    for (int b = kFirstBottle; b <= kLastBottle; ++b) pulse(slots[b]);
                    showNextBottleHint();
                })));
        return;
    }
}

void BathRoom::pickUpBottle() {
    for (int b = kFirstBottle; b <= kLastBottle; ++b) {
        Sprite* bottle = slots[b];
        Sprite* shelf = slots[b + kBottleToShelf];
        // A shelf place at kDone already has its bottle; loose bottle 25, for example, belongs to
        // shelf slot 15.
        if (!holds(bottle, touchPoint) || isAt(shelf, kDone)) continue;
        startItemTask();
        dragOrigin = bottle->getPosition();
        // The pulse must stop before the scale is reset, or it would go on changing it during the
        // drag.
        bottle->stopAllActions();
        bottle->setScale(1.0f);
        bottleDrag = b;
        setState(shelf, kGhost);
        return;
    }
}

// The bottle goes in as soon as it is over its place, while the finger is still down.
void BathRoom::dragBottle() {
    Sprite* bottle = slots[bottleDrag];
    if (!bottle) return;
    bottle->setPosition(touchPoint.x, touchPoint.y + kDragLift);
    Sprite* shelf = slots[bottleDrag + kBottleToShelf];
    // The test uses the bottle's lifted position, not the finger: a touch at y 200 checks the
    // shelf at y 250.
    if (shelf && !isAt(shelf, kDone) && holds(shelf, bottle->getPosition())) placeBottle(bottleDrag);
}

void BathRoom::placeBottle(int b) {
    Sprite* shelf = slots[b + kBottleToShelf];
    bottleDrag = 0;
    setState(shelf, kDone);
    park(slots[b]);
    itemBurst(shelf);
    bool allPlaced = true;
    for (int s = kFirstShelf; s <= kLastShelf; ++s) allPlaced = allPlaced && isAt(slots[s], kDone);
    if (!allPlaced || taskStage != 2) {
        showNextBottleHint();
        return;
    }
    taskStage = 3;
    setState(slots[kBowl], kDone);
    setState(slots[kBowlFront], kDone);
    const float width = director().getWinSize().width;
    // While a fruit slides in it has a running action, so tapFruit ignores it until the second is
    // over.
    for (int f = kFirstFruit; f <= kLastFruit; ++f)
        if (slots[f]) slots[f]->run(moveBy(1, {width, 0}));
    if (slots[kFruitPanel]) slots[kFruitPanel]->run(moveBy(1, {width, 0}));
}

// Needs bottleDrag to be a bottle from 25 to 30, as it picks both slots before it is cleared.
void BathRoom::releaseBottle() {
    Sprite* bottle = slots[bottleDrag];
    setState(slots[bottleDrag + kBottleToShelf], kHidden);
    bottleDrag = 0;
    // The bottle goes home before the hint is placed, because the hint is worked out from the
    // bottle's current position.
    if (bottle) bottle->setPosition(dragOrigin);
    pulse(bottle);
    showNextBottleHint();
}

void BathRoom::showNextBottleHint() {
    for (int b = kFirstBottle; b <= kLastBottle; ++b) {
        Sprite* bottle = slots[b];
        // Picks the lowest-numbered bottle still loose; a ghosted or hidden shelf place counts as
        // unfilled.
        if (!bottle || isAt(slots[b + kBottleToShelf], kDone)) continue;
        Vec2 at = bottle->getPosition();
        Size size = bottle->getContentSize();
        ShowHandHint({at.x + kBottleHintX * size.width, at.y + kBottleHintY * size.height}, {0, 0}, 0);
        return;
    }
}

// The first fruit into the empty bowl finishes the level; the others just join it.
void BathRoom::tapFruit() {
    for (int f = kFirstFruit; f <= kLastFruit; ++f) {
        Sprite* fruit = slots[f];
        if (!holds(fruit, touchPoint) || fruit->getNumberOfRunningActions() > 0) continue;
        playEffect("pickup.mp3");
        dip(fruit);
        // The bowl is checked before this fruit shows in it; afterwards it would never count as
        // empty and the level would not finish. Panel fruit 41 shows as slot 31.
        bool bowlEmpty = true;
        for (int b = kFirstBowlFruit; b <= kLastBowlFruit; ++b)
            bowlEmpty = bowlEmpty && (!slots[b] || isAt(slots[b], kHidden));
        if (bowlEmpty) viewComplete();
        setState(slots[f + kFruitToBowl], kDone);
        itemBurst(slots[f + kFruitToBowl]);
        return;
    }
}
