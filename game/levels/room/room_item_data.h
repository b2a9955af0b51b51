#pragma once
// What the room's item tasks are made of, level by level: the pictures that open a puzzle, the tilted
// things to straighten, the kitchen's spoons, bottles and fruit, and the side-panel items of the placing
// levels with the room items they belong to.
#include <cstdint>

namespace items {

// Room sprites carry their task state in their opacity.
inline constexpr uint8_t kDone = 255;
inline constexpr uint8_t kArmed = 254;
inline constexpr uint8_t kOpened = 253;
inline constexpr uint8_t kGhost = 150;
inline constexpr uint8_t kHidden = 0;

// A picture that opens a puzzle when tapped while armed; the first armed one hit in a level wins.
struct PuzzleTrigger {
    int view;
    int slot;
    uint8_t after; // the trigger's state once its puzzle is open
    int puzzle;
};
inline constexpr PuzzleTrigger kPuzzleTriggers[] = {
    {.view = 3, .slot = 8, .after = kOpened, .puzzle = 3},
    {.view = 5, .slot = 5, .after = kDone, .puzzle = 2},
    {.view = 5, .slot = 3, .after = kDone, .puzzle = 1},
    {.view = 12, .slot = 4, .after = kDone, .puzzle = 4},
    {.view = 12, .slot = 5, .after = kDone, .puzzle = 5},
    {.view = 15, .slot = 3, .after = kOpened, .puzzle = 6},
    {.view = 16, .slot = 10, .after = kDone, .puzzle = 7},
};

// A tilted thing that stands straight when tapped while armed, then arms the next one with a hint at it,
// or, being the last, finishes the level. Hints move by edge × iDiffX.
struct TiltedItem {
    int view;
    int slot;
    int armsNext = 0; // 0: the last one, it finishes the level
    float hintX = 0, hintY = 0, hintEdge = 0;
    bool burst = true;
    bool moves = false; // it also moves to (toX, toY) as it straightens
    float toX = 0, toY = 0;
    double finishAfter = 0;
};
inline constexpr TiltedItem kTiltedItems[] = {
    {.view = 3, .slot = 2, .armsNext = 3, .hintX = 338, .hintY = 378, .hintEdge = -0.5f},
    {.view = 3, .slot = 3, .armsNext = 4, .hintX = 339, .hintY = 288, .hintEdge = -0.5f},
    {.view = 3, .slot = 4, .armsNext = 5, .hintX = 326, .hintY = 208, .hintEdge = -0.5f},
    {.view = 3, .slot = 5, .armsNext = 6, .hintX = 650, .hintY = 500},
    {.view = 3, .slot = 6, .finishAfter = 2},
    {.view = 5, .slot = 1, .armsNext = 2, .hintX = 135, .hintY = 193},
    {.view = 5, .slot = 2, .armsNext = 4, .hintX = 751, .hintY = 150, .moves = true, .toX = 111, .toY = 259},
    {.view = 5, .slot = 4, .burst = false},
};

// Level 4, the kitchen.
inline constexpr int kFirstSpoon = 11, kLastSpoon = 14;
inline constexpr int kFirstBottle = 25, kLastBottle = 30;
inline constexpr int kBottleToShelf = -10; // loose bottle b belongs on shelf slot b - 10
inline constexpr int kFirstShelf = 15, kLastShelf = 20;
inline constexpr int kFirstFruit = 41, kLastFruit = 44;
inline constexpr int kFruitToBowl = -10; // panel fruit f shows in the bowl as slot f - 10
inline constexpr int kFirstBowlFruit = 31, kLastBowlFruit = 34;
inline constexpr int kBowl = 35, kBowlFront = 36, kFruitPanel = 45;
inline constexpr float kBottlePulse = 1.2f;
inline constexpr double kBottlePulseTime = 0.5;
inline constexpr double kSpoonsToBottles = 1;
// Where the next-bottle hint points, in the bottle's own size from its position.
inline constexpr float kBottleHintX = 0.6f, kBottleHintY = -0.6f;

// Levels 18 and 19: the side panel's items, each dragged onto the room item it belongs to.
struct PlacingLevel {
    int view;
    int firstItem, lastItem;
    int toRoomItem; // panel item p belongs to room item p + toRoomItem
    int panelSlot;
    int finishAt; // the placement that ends the level, counted from 0
};
inline constexpr PlacingLevel kPlacingLevels[] = {
    {.view = 18, .firstItem = 31, .lastItem = 43, .toRoomItem = 20, .panelSlot = 30, .finishAt = 12},
    {.view = 19, .firstItem = 21, .lastItem = 29, .toRoomItem = 10, .panelSlot = 20, .finishAt = 8},
};

// Small panel pictures are drawn larger while they are held.
struct HeldScale {
    int view;
    int item;
    float scale;
};
inline constexpr HeldScale kHeldScales[] = {
    {.view = 18, .item = 31, .scale = 2.5f}, {.view = 18, .item = 41, .scale = 2.5f},
    {.view = 18, .item = 42, .scale = 2.5f}, {.view = 18, .item = 32, .scale = 2.0f},
    {.view = 18, .item = 33, .scale = 2.0f}, {.view = 18, .item = 36, .scale = 2.0f},
    {.view = 18, .item = 43, .scale = 2.0f}, {.view = 19, .item = 21, .scale = 2.8f},
    {.view = 19, .item = 22, .scale = 2.8f}, {.view = 19, .item = 23, .scale = 2.8f},
    {.view = 19, .item = 24, .scale = 2.8f},
};

// After so many placements (counted from 0) the next panel items come out.
struct PanelReveal {
    int view;
    int placed;
    int first, last;
};
inline constexpr PanelReveal kPanelReveals[] = {
    {.view = 18, .placed = 2, .first = 34, .last = 37},
    {.view = 18, .placed = 6, .first = 38, .last = 41},
    {.view = 18, .placed = 10, .first = 42, .last = 43},
    {.view = 19, .placed = 3, .first = 25, .last = 29},
};

// A placement that does more: opens a puzzle, or shows another room sprite with it.
struct PlacedExtra {
    int view;
    int item;
    int opensPuzzle = 0;
    int showsSlot = 0;
};
inline constexpr PlacedExtra kPlacedExtras[] = {
    {.view = 18, .item = 36, .opensPuzzle = 8},
    {.view = 19, .item = 21, .showsSlot = 30},
};

inline constexpr int kHoppingItem = 63; // level 18's last room item hops once all are in
inline constexpr float kHopHeight = 5;
inline constexpr double kHopTime = 3;
inline constexpr double kWalkDelay = 1, kWalkTime = 3;
// Level 19: the maid walks in from the left, the fish from the right.
inline constexpr float kWalkLength = 1500;

// Level 20: buttons 1..5 dress item 22 (shadow 21), buttons 6..10 item 24 (shadow 23).
inline constexpr int kFirstItemOfSecondKind = 6;
inline constexpr int kFirstShadow = 21, kFirstDressed = 22, kSecondShadow = 23, kSecondDressed = 24;

inline constexpr float kDragLift = 50; // a dragged item is held above the finger

} // namespace items
