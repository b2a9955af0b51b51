// Level 3: paint stains high on the wall, clear of the picture; the last one keeps its distance to the
// right edge.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr CloseUpPiece kDirt[] = {
    {"3PaintDirt2.png", 310, 705},
    {"3PaintDirt1.png", 660, 700},
    {"3PaintDirt4.png", 540, 620},
    {"3PaintDirt3.png", 842, 715, 0.5f},
};

constexpr ToolRangeRow kRanges[] = {{.tool = 2, .first = 0, .end = 4}};

} // namespace

const CloseUpLayout kCloseUp3{.dirt = kDirt, .ranges = kRanges};
