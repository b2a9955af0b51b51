/*
 * Plays a room's item tasks by scripted touches, reading the room's own state to choose the moment
 * and place of each one. The level number selects a chain of steps; a step that waits in vain or
 * finds nothing to touch returns false with a reason, which stops the rest. Results are read back
 * from opacity, rotation, the task stage or the puzzle popup going away. The room is looked up
 * again on each use, so one that has gone shows as null.
 */
#include "room_item_player.h"

#include "engine/core/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/levels/room/bath_room.h"
#include "game/minigames/puzzel_layouts.h"
#include "game/minigames/puzzel_view.h"
#include "game/shell/game_state.h"

#include <string>

using eng::Vec2;

namespace {

// One below full opacity marks a thing that is ready for its tap. The comparison is exact, so 255
// does not count as armed.
constexpr uint8_t kArmed = 254;
constexpr float kLift = 50; // a dragged item is held this far above the finger
constexpr int kDragSteps = 8;
constexpr float kStepWait = 20;

bool running(const eng::Node* n) {
    return n && n->getNumberOfRunningActions() > 0;
}

} // namespace

RoomItemPlayer::RoomItemPlayer(std::function<std::string(const std::string&)> send,
                               std::function<BathRoom*()> room)
    : ScriptDriver(std::move(send)), room_(std::move(room)) {}

bool RoomItemPlayer::finishItemTasks(int level) {
    failure.clear();
    switch (level) {
    case 3:
        return pictures({8}) && straighten({2, 3, 4, 5, 6});
    case 4:
        return kitchen();
    case 5:
        return pictures({5, 3}) && straighten({1, 2, 4});
    case 12:
        return pictures({4, 5});
    case 15:
        return pictures({3});
    case 16:
        return pictures({10});
    case 18:
        // Panel slots 31 to 43 go to room slots 51 to 63: the third argument is the distance from
        // an item to its place.
        return placing(31, 43, 20);
    case 19:
        return placing(21, 29, 10);
    case 20:
        return dressing();
    default:
        return fail("level " + std::to_string(level) + " has no item tasks");
    }
}

// Each picture is tapped when the hand shows it armed, and its puzzle solved.
bool RoomItemPlayer::pictures(std::initializer_list<int> triggers) {
    for (int t : triggers)
        if (!tapArmed(t) || !solvePuzzle()) return false;
    return true;
}

// One tap may straighten the next one too; a tilted thing already straight is passed over.
bool RoomItemPlayer::straighten(std::initializer_list<int> tilted) {
    for (int t : tilted) {
        // Both are required: at rotation 0 but opacity 254 a thing still counts as waiting for its
        // tap.
        auto straight = [this, t] {
            return slot(t) && slot(t)->getOpacity() == 255 && slot(t)->getRotation() == 0;
        };
        if (straight()) continue;
        if (!tapArmed(t)) return false;
    }
    return true;
}

bool RoomItemPlayer::kitchen() {
    if (!waitFor([this] { return room_()->taskStage == 1; }, 30, "the spoons")) return false;
    tap(screenPoint(slot(11)->getBoundingBox().center()));
    if (!waitFor([this] { return room_()->taskStage == 2; }, 3, "the bottles")) return false;
    for (int b = 25; b <= 30; ++b) {
        // Bottle 25 belongs to shelf slot 15 and bottle 30 to slot 20. A shelf slot at 255 is
        // already filled, so its bottle is left alone.
        eng::Sprite* shelf = slot(b - 10);
        if (!shelf || shelf->getOpacity() == 255) continue;
        if (!dragOnto(slot(b)->getBoundingBox().center(), shelf, true)) return false;
    }
    if (!waitFor([this] { return room_()->taskStage == 3 && !running(slot(41)); }, 3, "the fruit"))
        return false;
    tap(screenPoint(slot(41)->getBoundingBox().center()));
    return true;
}

bool RoomItemPlayer::placing(int first, int last, int toRoomItem) {
    for (int p = first; p <= last; ++p) {
        auto ready = [this, p] { return slot(p) && slot(p)->getOpacity() == 255 && !running(slot(p)); };
        if (!waitFor(ready, 30, "panel item " + std::to_string(p))) return false;
        if (!dragOnto(slot(p)->getBoundingBox().center(), slot(p + toRoomItem), true)) return false;
        // A placement may open a puzzle over the room; it has to be solved before the next panel
        // item is dragged.
        if (room_()->childByTag(kPuzzelPopupTag) && !solvePuzzle()) return false;
    }
    return true;
}

bool RoomItemPlayer::dressing() {
    // A button counts as shown when it takes a hit at its own centre, which leaves out those
    // scrolled out of view.
    auto shown = [this](int first, int last) -> eng::Button* {
        for (int t = first; t <= last; ++t) {
            eng::Button* b = room_()->itemButtons[size_t(t)];
            if (b && b->hitTest(b->getWorldBoundingBox().center())) return b;
        }
        return nullptr;
    };
    auto settled = [this] { return room_()->itemPanel && !running(room_()->itemPanel); };
    if (!waitFor(settled, 30, "the item panel")) return false;
    frames(90); // it scrolls to its bottom
    eng::Button* low = shown(1, 5);
    if (!low) return fail("no button of the first item shows");
    tap(low->getWorldBoundingBox().center());
    frames(30);
    eng::Rect view = room_()->itemScroll->getWorldBoundingBox();
    // Below the home button in the corner, the finger pulls the panel's contents down.
    send("drag " + std::to_string(view.midX()) + " " + std::to_string(view.midY() + 150) + " " +
         std::to_string(view.midX()) + " " + std::to_string(view.midY() - 280) + " 20");
    frames(90);
    eng::Button* high = shown(6, 10);
    if (!high) return fail("no button of the second item shows");
    tap(high->getWorldBoundingBox().center());
    return true;
}

bool RoomItemPlayer::solvePuzzle() {
    if (!waitFor([this] { return room_()->childByTag(kPuzzelPopupTag) != nullptr; }, 3, "the puzzle"))
        return false;
    const PuzzelLayout* layout = puzzelLayoutOf(SelectedPuzzel);
    if (!layout) return fail("no layout for puzzle " + std::to_string(SelectedPuzzel));
    const eng::Node* popup = room_()->childByTag(kPuzzelPopupTag);
    // A loose piece ready to take lies in one of the tray places at full opacity.
    auto loosePiece = [&]() -> const eng::Sprite* {
        // Walks the popup's whole tree with a stack. Children are pushed before the node itself is
        // tested, so passing over a node does not lose what hangs under it.
        std::vector<const eng::Node*> todo{popup};
        while (!todo.empty()) {
            const eng::Node* n = todo.back();
            todo.pop_back();
            for (const auto& c : n->children()) todo.push_back(c.get());
            auto* s = dynamic_cast<const eng::Sprite*>(n);
            if (!s || s->getOpacity() != 255) continue;
            for (const PuzzelPiece& p : layout->pieces)
                if (!p.waits && s->getPosition() == p.tray) return s;
        }
        return nullptr;
    };
    auto pieceNumber = [&](const eng::Sprite* s) {
        // Digits are read after the last Puzzel in the image name: a name ending in Puzzel12.png
        // gives 12. Without a digit there, substr throws.
        std::string image = s->imageName();
        size_t at = image.rfind("Puzzel");
        std::string digits = image.substr(image.find_first_of("0123456789", at));
        return std::stoi(digits);
    };
    // The counter only sets how many pieces are moved; the next one is whichever lies loose, and
    // its own number picks the target.
    for (size_t i = 0; i < layout->pieces.size(); ++i) {
        const eng::Sprite* piece = nullptr;
        if (!waitFor([&] { return (piece = loosePiece()) != nullptr; }, 3, "a loose piece")) return false;
        int k = pieceNumber(piece);
        Vec2 from = piece->getWorldBoundingBox().center();
        // Piece numbers start at 1 and the list at 0, so piece 12 uses entry 11. Targets are in
        // the coordinates of the piece's parent, touches in world ones.
        Vec2 to = piece->parent()->convertToWorldSpace(layout->pieces[size_t(k - 1)].target);
        touch("down", from);
        for (int s = 1; s <= kDragSteps; ++s) {
            frames(1);
            touch("move", from + (to - from) * (float(s) / kDragSteps));
        }
        frames(1);
        touch("up", to);
        frames(2);
    }
    return waitFor([this] { return room_()->childByTag(kPuzzelPopupTag) == nullptr; }, 4,
                   "the solved puzzle to go");
}

bool RoomItemPlayer::tapArmed(int s) {
    auto armed = [this, s] { return slot(s) && slot(s)->getOpacity() == kArmed; };
    if (!waitFor(armed, 30, "slot " + std::to_string(s) + " armed")) return false;
    frames(int(kStepWait));
    tap(screenPoint(slot(s)->getBoundingBox().center()));
    frames(2);
    return true;
}

// Holds the item by its middle and moves it in a few steps until it lies over the target's position.
bool RoomItemPlayer::dragOnto(Vec2 from, const eng::Node* target, bool held) {
    if (!target) return fail("nothing to drag onto");
    // A held item rides 50 above the finger, so for a target at y 300 the finger goes to 250.
    Vec2 to = target->getPosition() - (held ? Vec2{0, kLift} : Vec2{});
    touch("down", screenPoint(from));
    for (int s = 1; s <= kDragSteps; ++s) {
        frames(1);
        touch("move", screenPoint(from + (to - from) * (float(s) / kDragSteps)));
    }
    frames(1);
    touch("up", screenPoint(to));
    frames(2);
    if (target->getOpacity() != 255) return fail("an item did not go into its place");
    return true;
}

bool RoomItemPlayer::waitFor(const std::function<bool()>& ready, float seconds, const std::string& what) {
    // The room is checked before the condition on each poll, so conditions may use room_() without
    // a null check; with no room the wait runs out.
    return ScriptDriver::waitFor([&] { return room_() && ready(); }, seconds) ||
           fail("waited in vain for " + what);
}

eng::Sprite* RoomItemPlayer::slot(int i) const {
    BathRoom* room = room_();
    return room ? room->slots[size_t(i)] : nullptr;
}

Vec2 RoomItemPlayer::screenPoint(Vec2 roomPoint) const {
    // Slot boxes are in room coordinates, while touches need world ones. A running room is a
    // precondition here.
    return room_()->convertToWorldSpace(roomPoint);
}
