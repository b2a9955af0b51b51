// Level 4: stains high on the kitchen wall.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr CloseUpPiece kDirt[] = {
    {"3PaintDirt1.png", 300, 690},
    {"3PaintDirt1.png", 470, 710},
    {"3PaintDirt3.png", 600, 650},
};

constexpr ToolRangeRow kRanges[] = {{.tool = 2, .first = 0, .end = 3}};

} // namespace

const CloseUpLayout kCloseUp4{.dirt = kDirt, .ranges = kRanges};
