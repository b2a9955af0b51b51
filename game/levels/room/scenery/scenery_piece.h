#pragma once
// One room's scenery as rows: the sprites every visit shows, the changes a dirty room makes to them (or
// a finished room, where it looks different), and the room's own tools. One loop builds any level from
// its rows; the few moving or composite pieces are small named functions of their level.
#include "engine/core/geometry.h"

#include <array>
#include <optional>
#include <span>

class BathRoom;
namespace eng {
class Node;
} // namespace eng

inline constexpr int kOnRoom = -1;
inline constexpr int kMaxFrames = 8;

// x moves by edge × iDiffX, so that pieces near a screen edge keep their distance to it on wide screens.
// A piece is made at its place, anchored, scaled, turned and flipped, under its parent slot (placed in
// the parent's coordinates) or the room, in row order, which is also the drawing order.
struct SceneryPiece {
    int slot = 0;
    const char* image = nullptr;
    float x = 0, y = 0;
    float edge = 0;
    eng::Vec2 anchor{0.5f, 0.5f};
    float scaleX = 1, scaleY = 1;
    bool wide = false; // x scale bgS, like the background it covers
    float rotation = 0;
    bool flipX = false;
    int parent = kOnRoom;
    int z = 0;
    int opacity = 255;
    bool hidden = false;
    bool hangs = false; // raised by half its height, to hang from its point with a top anchor
    bool winks = false; // forever: wait 2 s, blink once in 0.2 s
    float shiftX = 0;   // made this far from its place, for pieces that slide in later
    std::array<const char*, kMaxFrames> frames{}; // a frame animation run forever, frameTime s a frame
    float frameTime = 0;
    // For a piece the child must touch to finish the level: its picture's size, kept as an invisible
    // stand-in when the picture cannot be loaded.
    eng::Size area{};
};

// A change to a piece already made: another picture, place, turn or opacity.
struct SceneryChange {
    int slot = 0;
    const char* image = nullptr;
    std::optional<eng::Vec2> at{};
    std::optional<float> rotation{};
    int opacity = -1;
};

// Room tool k lives in slot 100 + k and rests at toolHome[k]; it is made 600 to the right, off screen.
struct RoomToolPiece {
    int tool = 0;
    const char* image = nullptr;
    eng::Vec2 anchor{0.5f, 0.5f};
    bool flipX = false;
    bool raised = true; // global z 5; otherwise the default global z
    bool pulses = true;
    eng::Size area{}; // the picture's size, kept as an invisible stand-in when it cannot be loaded
};

using RoomExtra = void (*)(BathRoom& room, bool clean);

struct RoomScenery {
    std::array<std::span<const SceneryPiece>, 3> pieces{}; // runs of rows, made one after another
    std::span<const SceneryPiece> dirtyPieces{};   // made only while the room is dirty, after the others
    std::span<const SceneryChange> dirtyChanges{}; // applied while dirty, before the close-up dirt
    std::span<const SceneryChange> cleanChanges{}; // applied to a finished room instead
    bool closeUpDirt = false;                      // the room's close-up dirt is laid while dirty
    RoomExtra afterDirt = nullptr;                 // dirty only, once the close-up dirt is laid
    std::span<const RoomToolPiece> tools{};
    RoomExtra extras = nullptr; // moving and composite pieces, after the rows
};

// The scenery of room level 1 to 20; empty for 13, 14 and any other number.
const RoomScenery& sceneryOf(int level);

// Builds a level's scenery and room tools into the room; `clean` shows it as finished before.
void buildScenery(BathRoom& room, int level, bool clean);
// The room tools' common pulse: forever, to 0.9 in 0.8 s and back in 0.8 s.
void pulseRoomTool(eng::Node* tool);
