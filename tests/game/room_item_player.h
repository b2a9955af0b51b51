#pragma once
// A scripted player for the room's item tasks: from the moment a room hands its tasks over (its cleaning
// and its room tools done) to the end of the level, by touches alone, looking at the screen as a child
// does: the armed picture, the tilted thing the hand points at, the loose bottle, the panel item.
#include "engine/core/geometry.h"
#include "script_driver.h"

#include <functional>
#include <string>

namespace eng {
class Node;
class Sprite;
} // namespace eng
class BathRoom;

class RoomItemPlayer : public ScriptDriver {
public:
    // `send` runs one line of the headless script; `room` finds the running room (null when none).
    RoomItemPlayer(std::function<std::string(const std::string&)> send, std::function<BathRoom*()> room);

    // Plays the item tasks of level 3, 4, 5, 12, 15, 16, 18, 19 or 20 to the end of the level. False, with
    // the reason in `failure`, when a step found nothing to touch in time.
    bool finishItemTasks(int level);
    // Solves the puzzle popup lying over the room, piece by piece.
    bool solvePuzzle();

private:
    bool pictures(std::initializer_list<int> triggers);
    bool straighten(std::initializer_list<int> tilted);
    bool kitchen();
    bool placing(int first, int last, int toRoomItem);
    bool dressing();

    bool tapArmed(int slot);
    bool dragOnto(eng::Vec2 from, const eng::Node* target, bool held);
    // Waits for a moment of the running room; false, with `what` in the failure, when it never comes.
    bool waitFor(const std::function<bool()>& ready, float seconds, const std::string& what);
    eng::Sprite* slot(int i) const;
    eng::Vec2 screenPoint(eng::Vec2 roomPoint) const;

    std::function<BathRoom*()> room_;
};
