#pragma once
// A scripted player for a room's own tools: it picks a tool up where it rests, leads the tool's working
// end over each piece of close-up dirt or lather (or the floor spots and the bin, for the mop) by touch
// moves, and lets go when the tool leaves. Everything goes through script lines of the headless host.
#include "engine/core/geometry.h"
#include "script_driver.h"

#include <functional>
#include <string>

class BathRoom;
namespace eng {
class Node;
class Sprite;
} // namespace eng

class RoomToolPlayer {
public:
    RoomToolPlayer(ScriptDriver::Script run, std::function<BathRoom*()> room)
        : script_(std::move(run)), room_(std::move(room)) {}

    // Touches at room points, as a finger on the design screen makes them.
    void down(eng::Vec2 p) { touch("down", p); }
    void move(eng::Vec2 p) { touch("move", p); }
    void up(eng::Vec2 p) { touch("up", p); }
    void tap(eng::Vec2 p);
    void frames(int n) { script_.frames(n); }

    // Waits (at most `seconds`) until room tool k rests at its home, then presses it. True when held.
    bool pickUp(int k, double seconds = 10);
    // Moves the held tool so that its working end is at `target` (room point). Returns the finger.
    eng::Vec2 tipTo(eng::Vec2 target);
    // Lifts the finger where it is and waits out the room's pause after a release.
    void letGo();

    // Plays tool k's whole turn: each piece it works on, until the tool leaves the player's hand. False
    // when the tool never came or the turn did not end.
    bool playTool(int k);
    // Plays every room tool of the level in its order, and taps what opens them (level 1's toilet),
    // until nothing is left for the tools. False when a turn fails.
    bool playRoomTools();

    ScriptDriver& driver() { return script_; }
    const ScriptDriver& driver() const { return script_; }

    // Where the cleaning layer's tool tip is, in room points.
    eng::Vec2 tipPoint() const;

private:
    void touch(const char* what, eng::Vec2 p);
    bool workPieces(int k);
    bool mopFloor();

    ScriptDriver script_;
    std::function<BathRoom*()> room_;
    eng::Vec2 finger_;
    eng::Vec2 tipOffset_;
};
