#pragma once
// One room's close-up cleaning as rows: the dirt and the lather in their creation order (a piece's row
// is its index, which the room tools' ranges count in), and which pieces each room tool works on.
#include <span>

// x moves by edge × iDiffX, so that a piece near a screen edge keeps its distance to it on wide screens.
struct CloseUpPiece {
    const char* image;
    float x, y;
    float edge = 0;
};

// Room tool `tool` works on pieces first .. end − 1 (tools 1 and 2 on the dirt, 3 and 4 on the lather).
struct ToolRangeRow {
    int tool;
    int first, end;
};

struct CloseUpLayout {
    std::span<const CloseUpPiece> dirt = {};
    std::span<const CloseUpPiece> lather = {};
    std::span<const ToolRangeRow> ranges = {};
    // Each lather sprite breathes at a random pace of its own.
    bool latherBreathes = false;
    // Dirt first .. end − 1 waits hidden, hopping in place, until something wakes it (level 7's bugs).
    int hiddenFirst = 0, hiddenEnd = 0;
    // The whole close-up waits hidden with the scenery in slots 1 and 2 (level 10's horse).
    bool hiddenWithScenery = false;
};

// The close-up of room level `level`, or null when it has none.
const CloseUpLayout* closeUpLayoutOf(int level);

extern const CloseUpLayout kCloseUp1, kCloseUp3, kCloseUp4, kCloseUp7, kCloseUp8, kCloseUp10, kCloseUp11;
