// Level 7: paint splashes on the wall, and the bugs that the shower washes out for the jar.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr CloseUpPiece kDirt[] = {
    {"7PaintDirt.png", 377, 268},  {"7PaintDirt.png", 343, 109},  {"7PaintDirt.png", 188, 197},
    {"2floorDirt6.png", 500, 304}, {"2floorDirt6.png", 508, 203}, {"2floorDirt7.png", 606, 161},
    {"2floorDirt7.png", 188, 251}, {"2floorDirt3.png", 332, 277}, {"2floorDirt3.png", 237, 164},
};

constexpr ToolRangeRow kRanges[] = {{.tool = 2, .first = 0, .end = 3}, {.tool = 1, .first = 3, .end = 9}};

} // namespace

const CloseUpLayout kCloseUp7{.dirt = kDirt, .ranges = kRanges, .hiddenFirst = 3, .hiddenEnd = 9};
