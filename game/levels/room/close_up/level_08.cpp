// Level 8: stains high on the wall.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr CloseUpPiece kDirt[] = {
    {"3PaintDirt1.png", 180, 680},
    {"3PaintDirt1.png", 420, 700},
    {"3PaintDirt3.png", 620, 660},
};

// The end is one past the last index, so 0 to 3 takes in all three stains of kDirt.
constexpr ToolRangeRow kRanges[] = {{.tool = 2, .first = 0, .end = 3}};

} // namespace

const CloseUpLayout kCloseUp8{.dirt = kDirt, .ranges = kRanges};
