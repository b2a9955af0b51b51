#pragma once
// What the two rescue levels put on screen and what their tools must treat: level 21's fish caught in a
// net of lines, chains and shards, level 22's maid in tears under dust and stains. One table per level,
// one row per item; the layer reads each list with one loop.
#include "engine/core/geometry.h"

#include <array>
#include <span>

// x moves by edge × iDiffX, so that things near a screen edge keep their distance to it on wide screens.
struct RescuePoint {
    float x, y;
    float edge = 0;
};

struct RescuePicture {
    const char* image;
    RescuePoint at;
    float scale = 1;
    float rotation = 0;
};

// A place on the creature a tool must reach: the skeleton slot it clears, or (level 22's soap) the
// picture of the stain it scrubs away.
struct RescueTarget {
    RescuePoint at;
    const char* slot = nullptr;
    const char* sprite = nullptr;
    float spriteScale = 1;
    float spriteRotation = 0;
};

struct RescueArea {
    RescuePoint at;
    float width, height;
};

// The six tools of the side panel, the same in both levels. The dragged copy follows the finger at an
// offset, and the hit probe follows the copy at another one, so that the tool works where its tip is.
struct RescueTool {
    const char* icon;
    RescuePoint iconAt;
    float iconScale = 1;
    const char* copy;
    float copyScale = 1;
    float copyRotation = 0;
    eng::Vec2 copyOffset;
    eng::Vec2 probeOffset;
};

inline constexpr int kToolCount = 6;
inline constexpr int kCut = 1, kPick = 2, kUnlock = 3, kWipe = 4, kScrub = 5, kFeed = 6;

// The plate waits kPlateAway units right of its working place and slides in while an item is held;
// an item let go over the drop area lands on it.
inline constexpr RescuePoint kPlateAt{934, 166, 1};
inline constexpr float kPlateAway = 800;
inline constexpr RescueArea kDropArea{.at = {855, 135, 1}, .width = 160, .height = 100};

// Index 1..6 (row 0 is empty).
extern const RescueTool kRescueToolTable[kToolCount + 1];

struct RescueLevel {
    int level;
    const char* skeleton;
    const char* atlas;
    RescuePoint creatureAt;
    float creatureScale;
    // Loops on track 1 from the start until the final tap ("Idle" afterwards).
    const char* mood;
    std::span<const RescuePicture> scenery;
    // Per tool 1..6 the places it treats, and per tool 1..5 how many completions finish it.
    std::array<std::span<const RescueTarget>, kToolCount + 1> targets;
    std::array<int, kToolCount> counts;
    std::span<const char* const> unlockSlots;
    const char* finalTapSlot;

    // The picking tool's catch, shown in its claw and then on the plate.
    const char* heldItem;
    eng::Vec2 heldItemAt;
    float plateItemScale;
    // The key that turns in the lock, wobbling between two places.
    RescuePoint keyAt;
    float keyScale;
    RescuePoint keyWobble[2];
    // What the final tap takes away.
    const char* lastItem;
    RescuePoint lastItemAt;
    float lastItemScaleX = 1, lastItemScaleY = 1;
    double lastItemWait;

    RescuePoint towelHandFrom, towelHandTo;
    RescuePoint tapHandFrom, tapHandTo;
    RescueArea finalTapArea;

    float cutPieceScaleY;
    // How much one towel move takes off the slot; level 21's towel darkens as it soaks up the oil.
    float wipeStep;
    bool towelSoaks;
    // Level 21 bursts over the middle of the fish for its one oil slick, level 22 on each dirt patch.
    bool wipeBurstAtTarget;
    eng::Vec2 wipeBurst;
    // Level 22's soap scrubs stain pictures, level 21's scrubs slots.
    bool scrubsSprites;
    double scrubDoneWait;
    // Level 21 ends with feeding the fish, which then swims away.
    bool feedsCreature;
};

// The content of rescue level 21 or 22, or null for any other number.
const RescueLevel* rescueLevelOf(int level);
