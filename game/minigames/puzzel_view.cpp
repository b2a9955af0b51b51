/*
 * Runs the popup on two parallel lists: places holds the dark images in the picture, loose the
 * pieces to drag, and index k - 1 of both belongs to piece k of the layout. A touch selects a
 * piece, each move tests it against its target, and a snap or the lifted finger clears the
 * selection. A loose piece's opacity is also its state, so fading one for looks would change what
 * can be picked up. When remaining falls to zero, a timed sequence passes the layout's follow-up
 * to the parent room and removes the popup.
 */
#include "game/minigames/puzzel_view.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"
#include "game/levels/room/room_slot_state.h"
#include "game/menus/button_press.h"
#include "game/menus/completion_burst.h"
#include "game/minigames/puzzel_layouts.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"
#include "game/shell/touch_listening.h"

#include <cstdio>
#include <new>

using namespace eng;

namespace {

using items::kParked;
constexpr Vec2 kBackdropAt = {512, 384};
constexpr float kBackdropScale = 2.0f;

// Opacity as the piece's state: only a piece at full opacity can be picked up.
constexpr uint8_t kPickable = 255;
// Looks the same as 255 to the eye, but the pick-up and snap tests ask for exactly 255 and
// bringWaitingPiece for exactly 0, so a placed piece is passed over by them all.
constexpr uint8_t kPlaced = 254;
constexpr uint8_t kWaiting = 0;
constexpr uint8_t kOutline = 150;

constexpr int kDraggedZ = 10;
constexpr int kReturnedZ = 1;
constexpr float kHandZ = 100;
constexpr double kHandMove = 1.0;
constexpr double kSolvedPause = 1.5;
constexpr double kShrink = 0.01;

} // namespace

std::unique_ptr<PuzzelView> PuzzelView::create() {
    std::unique_ptr<PuzzelView> popup(new (std::nothrow) PuzzelView);
    if (popup && !popup->init()) popup.reset();
    return popup;
}

bool PuzzelView::init() {
    if (!Layer::init()) return false;
    puzzle = SelectedPuzzel;
    layout = puzzelLayoutOf(puzzle);
    if (!layout) {
        std::fprintf(stderr, "PuzzelView: there is no picture puzzle %d\n", puzzle);
        return false;
    }
    holder = addChild(Layer::create());
    // Must run before buildPieces, which calls showInPlace for a piece without an image and so
    // reads the places list filled here.
    buildPicture();
    buildPieces();
    showFirstMove();

    touchListener = listenToTouches(this, &PuzzelView::onTouchBegan, &PuzzelView::onTouchMoved,
                                    &PuzzelView::onTouchEnded);

    // A puzzle whose pieces are all missing has nothing left to do.
    if (remaining == 0) finishPuzzle();
    return true;
}

void PuzzelView::buildPicture() {
    createSprite(holder, "Black.png", kBackdropAt, kBackdropScale, kBackdropScale);
    createSprite(holder, layout->frame, layout->framePos, layout->frameScaleX, 1.0f);
    createSprite(holder, layout->tray, layout->trayPos, 1.0f, layout->trayScaleY);
    char name[32];
    for (size_t k = 1; k <= layout->pieces.size(); ++k) {
        std::snprintf(name, sizeof name, "%dPuzzel%zu.png", puzzle, k);
        Sprite* place =
            createSprite(holder, name, layout->cut ? layout->picture : layout->pieces[k - 1].target);
        if (place) {
            place->setOpacity(kOutline);
            place->setColor(Color3B::black());
        }
        // A null is stored too, so that index k - 1 stays right for the pieces after it.
        places.push_back(place);
    }
}

void PuzzelView::buildPieces() {
    char name[32];
    for (size_t k = 1; k <= layout->pieces.size(); ++k) {
        const PuzzelPiece& row = layout->pieces[k - 1];
        // For puzzle 3, piece 2 this gives "3PuzzelPanel2.png" when the picture is cut, otherwise
        // "3Puzzel2.png", the same image as its place.
        std::snprintf(name, sizeof name, layout->cut ? "%dPuzzelPanel%zu.png" : "%dPuzzel%zu.png", puzzle, k);
        Sprite* p = createSprite(holder, name, row.waits ? kParked : row.tray);
        loose.push_back(p);
        if (!p) {
            // A piece that cannot be shown cannot be placed: its place shows done, so the puzzle still ends.
            showInPlace(int(k));
            continue;
        }
        p->setScale(row.scale);
        if (row.waits) p->setOpacity(kWaiting);
        // Waiting pieces count as well, so the puzzle cannot end while one is still hidden: five
        // pieces with two waiting give 5.
        ++remaining;
    }
}

void PuzzelView::showFirstMove() {
    Sprite* first = piece(1);
    if (!first) return;
    handIcon = createSprite(this, "HandIcon.png", first->getPosition());
    if (!handIcon) return;
    handIcon->setGlobalZOrder(kHandZ);
    handIcon->setAnchorPoint({0, 1});
    // Each round puts the hand back at the piece's tray place and glides it to the target in one
    // second, until pickUp hides it.
    handIcon->run(
        repeatForever(seq(place(first->getPosition()), moveTo(kHandMove, layout->pieces[0].target))));
}

bool PuzzelView::onTouchBegan(Touch* touch) {
    Vec2 at = convertTouchToNodeSpace(touch);
    // Every piece under the finger is taken in turn; the last one stays in hand.
    for (int k = 1; k <= int(loose.size()); ++k) {
        Sprite* p = piece(k);
        if (p && p->getOpacity() == kPickable && p->getBoundingBox().containsPoint(at)) pickUp(k, at);
    }
    return selected != 0;
}

void PuzzelView::pickUp(int k, Vec2 at) {
    Sprite* p = piece(k);
    if (handIcon) handIcon->setVisible(false);
    playEffect("pickup.mp3");
    // Needed by both outcomes of a drag: returnToTray puts this piece back here, and after a snap
    // bringWaitingPiece gives the spot to the next waiting piece.
    savedPosition = p->getPosition();
    selected = k;
    p->setPosition(at);
    p->setLocalZOrder(kDraggedZ);
    if (layout->growWhileDragged) {
        savedScale = p->getScaleX();
        p->setScale(1.0f);
    }
}

void PuzzelView::onTouchMoved(Touch* touch) {
    if (!selected) return;
    piece(selected)->setPosition(convertTouchToNodeSpace(touch));
    if (coversTarget(selected)) snapIntoPlace(selected);
}

// Tests the piece's whole box, not its middle: a box from x 300 to 400 already covers a target at
// x 310 if the heights match too.
bool PuzzelView::coversTarget(int k) const {
    const Sprite* p = piece(k);
    return p->getOpacity() == kPickable && p->getBoundingBox().containsPoint(layout->pieces[k - 1].target);
}

void PuzzelView::snapIntoPlace(int k) {
    playCompletionBurst(this, layout->pieces[k - 1].target);
    selected = 0;
    Sprite* p = piece(k);
    p->setOpacity(kPlaced);
    p->setPosition(kParked);
    showInPlace(k);
    --remaining;
    bringWaitingPiece();
    if (remaining == 0) finishPuzzle();
}

void PuzzelView::showInPlace(int k) {
    Sprite* place = places[k - 1];
    if (!place) return;
    place->setOpacity(255);
    place->setColor(Color3B::white());
}

void PuzzelView::bringWaitingPiece() {
    for (Sprite* p : loose) {
        if (!p || p->getOpacity() != kWaiting) continue;
        p->setPosition(savedPosition);
        p->setOpacity(kPickable);
        return;
    }
}

void PuzzelView::onTouchEnded(Touch*) {
    if (selected) returnToTray();
}

void PuzzelView::returnToTray() {
    Sprite* p = piece(selected);
    p->setLocalZOrder(kReturnedZ);
    p->setPosition(savedPosition);
    if (layout->growWhileDragged) p->setScale(savedScale);
    selected = 0;
}

void PuzzelView::finishPuzzle() {
    // The room must be told before removeSelf, because tellTheRoom finds it through parent(). The
    // pause also lets init call this for a puzzle with no usable pieces: the popup has no parent
    // yet at that moment, and its creator has 1.5 seconds to add it to the room.
    run(seq(delay(kSolvedPause), call([this] { tellTheRoom(); }), scaleTo(kShrink, 0.0f), removeSelf()));
}

void PuzzelView::tellTheRoom() {
    auto* room = dynamic_cast<BathRoom*>(parent());
    if (!room) return;
    const PuzzelFollowUp& next = layout->followUp;
    if (Sprite* shown = next.showSlot ? room->slots[next.showSlot] : nullptr) {
        shown->setTexture(next.showImage);
        if (next.straighten) shown->setRotation(0);
    }
    if (next.hint) {
        Sprite* at = next.hintAtSlot ? room->slots[next.hintAtSlot] : nullptr;
        // If a slot is named but its sprite is missing, no hand is shown, rather than one pointing
        // at the unrelated hintAt.
        if (!next.hintAtSlot || at) room->ShowHandHint(at ? at->getPosition() : next.hintAt, {0, 0}, 0);
    }
    if (Sprite* armed = next.armSlot ? room->slots[next.armSlot] : nullptr) armed->setOpacity(items::kArmed);
    if (next.finishLevel) room->viewComplete2();
}
