#pragma once
// A scripted player for the room levels, by touches alone: from the home screen through the level map
// (and the Halloween sub-map for rooms 12 to 14) into a room, every piece of trash into the bin, then the
// five panel tools, each led so that its working end passes over every piece of its dirt. It reads the
// screen's nodes to know where to touch and how far the rubbing has got, and never changes the game.
#include "engine/core/geometry.h"
#include "script_driver.h"

#include <functional>
#include <string>
#include <vector>

class BathRoom;
class Dustbin;
namespace eng {
struct Rect;
class Node;
class Sprite;
} // namespace eng

class RoomPlayer : public ScriptDriver {
public:
    // `send` runs one line of the headless script; `screen` finds the running scene's layer (null when
    // there is none).
    RoomPlayer(Script send, std::function<eng::Node*()> screen);

    // From the home screen to the level map, its first scroll through the landscape over.
    bool openMap();
    // On the level map: drags the map until the icon that leads to `level` shows, and taps it (rooms 12
    // to 14 share the Halloween icon).
    bool tapMapIcon(int level);
    // From the home screen to room `level` (1..20), by the play button and the map; true once the room
    // runs.
    bool openLevel(int level);
    // Throws every piece of trash into the bin and waits for the first panel tool to arrive.
    bool throwAllTrash();
    // Plays the panel tools' stages until the cleaning layer's stage is 6 (all done).
    bool playToolStages();
    // All three, in order.
    bool cleanLevel(int level);

    // The running room and its cleaning layer (null when no room runs).
    BathRoom* room() const;
    Dustbin* cleaningLayer() const;

    // The dirt tool t works on, and the piece its working end must touch for item i (the spray aims at
    // the stain that its water spot belongs to).
    static std::vector<eng::Sprite*>* dirtOf(Dustbin& bin, int tool);
    static eng::Sprite* targetOf(Dustbin& bin, int tool, size_t i);
    static bool finished(int tool, const eng::Sprite* piece);
    // Where tool t's working end lies from the finger that holds it (tool table, tool's content size).
    static eng::Vec2 tipFromFinger(int tool, const eng::Sprite& sprite);

private:
    eng::Node* findImage(const std::string& image) const;
    std::string screenClass() const;
    bool throwOne();
    bool playStage(int stage);
    bool rubPiece(Dustbin& bin, int tool, size_t i, eng::Vec2 tipOffset);
    static bool tipTouches(Dustbin& bin, int tool, eng::Vec2 tip, const eng::Rect& piece);
    // A point of the cleaning layer on the design screen, where a finger touches it; false (and a
    // failure) when it lies off the screen.
    bool reachable(eng::Vec2 layerPoint, const std::string& what);

    std::function<eng::Node*()> screen_;
    eng::Vec2 finger_;
};
