#pragma once
// The word game's grids and letter wheel. Each range of levels has one grid: the lengths of its words
// in list order and where every answer box stands. The word list check reads the lengths from here, so
// a list that passes it always fits the grid the game draws.
#include <span>

struct GridBox {
    float x;
    float y;
    float scale = 1.0f; // rows of four letters are drawn smaller to fit the board
};

struct GridLayout {
    int wordCount;
    int wordLengths[3];
    GridBox boxes[10]; // box i shows answer letter i; word k takes the boxes after words 0..k-1

    constexpr int boxCount() const {
        int n = 0;
        for (int k = 0; k < wordCount; ++k) n += wordLengths[k];
        return n;
    }
};

constexpr GridLayout kGridLayouts[] = {
    {.wordCount = 2,
     .wordLengths = {2, 3},
     .boxes = {{176, 443}, {316, 443}, {106, 248}, {246, 248}, {386, 248}}},
    {.wordCount = 2,
     .wordLengths = {3, 3},
     .boxes = {{106, 443}, {246, 443}, {386, 443}, {106, 248}, {246, 248}, {386, 248}}},
    {.wordCount = 3,
     .wordLengths = {2, 2, 3},
     .boxes = {{176, 480}, {316, 480}, {176, 340}, {316, 340}, {106, 200}, {246, 200}, {386, 200}}},
    {.wordCount = 3,
     .wordLengths = {2, 3, 3},
     .boxes =
         {{176, 480}, {316, 480}, {106, 340}, {246, 340}, {386, 340}, {106, 200}, {246, 200}, {386, 200}}},
    {.wordCount = 3,
     .wordLengths = {3, 3, 4},
     .boxes = {{106, 480},
               {246, 480},
               {386, 480},
               {106, 340},
               {246, 340},
               {386, 340},
               {86, 200, 0.8f},
               {191, 200, 0.8f},
               {301, 200, 0.8f},
               {401, 200, 0.8f}}},
    {.wordCount = 3,
     .wordLengths = {2, 3, 4},
     .boxes = {{176, 480},
               {316, 480},
               {106, 340},
               {246, 340},
               {386, 340},
               {86, 200, 0.8f},
               {191, 200, 0.8f},
               {301, 200, 0.8f},
               {401, 200, 0.8f}}},
    {.wordCount = 2,
     .wordLengths = {4, 4},
     .boxes = {{86, 443, 0.8f},
               {191, 443, 0.8f},
               {301, 443, 0.8f},
               {401, 443, 0.8f},
               {86, 248, 0.8f},
               {191, 248, 0.8f},
               {301, 248, 0.8f},
               {401, 248, 0.8f}}},
};

struct GridLayoutRange {
    int firstLevel;
    int lastLevel;
    int layout; // index into kGridLayouts
};

// The grid of 2, 2, 3 letters comes back after the 2, 3, 3 levels.
constexpr GridLayoutRange kGridLayoutRanges[] = {
    {.firstLevel = 1, .lastLevel = 52, .layout = 0},  {.firstLevel = 53, .lastLevel = 56, .layout = 1},
    {.firstLevel = 57, .lastLevel = 64, .layout = 2}, {.firstLevel = 65, .lastLevel = 71, .layout = 3},
    {.firstLevel = 72, .lastLevel = 74, .layout = 2}, {.firstLevel = 75, .lastLevel = 92, .layout = 4},
    {.firstLevel = 93, .lastLevel = 95, .layout = 5}, {.firstLevel = 96, .lastLevel = 100, .layout = 6},
};

// Index into kGridLayouts of the grid of a word level, or -1 for a level no range holds.
constexpr int gridLayoutForLevel(int level) {
    for (const GridLayoutRange& r : kGridLayoutRanges)
        if (level >= r.firstLevel && level <= r.lastLevel) return r.layout;
    return -1;
}

struct WheelSpot {
    float x;
    float y;
};

// Where the letter tiles stand before the game shuffles them.
constexpr WheelSpot kWheelOfThree[] = {{890, 456}, {898, 245}, {638, 340}};
constexpr WheelSpot kWheelOfFour[] = {{890, 456}, {898, 245}, {639, 457}, {638, 241}};

// The tile spots for a wheel of 3 or 4 letters; empty for any other count.
constexpr std::span<const WheelSpot> wheelSpots(int letters) {
    if (letters == 3) return kWheelOfThree;
    if (letters == 4) return kWheelOfFour;
    return {};
}
