// Level 1, the toilet's close-up: grime on the bowl and under the rim for the two brush passes, dirt at
// the drain that only the flush takes, and four patches of lather for the soap.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr CloseUpPiece kDirt[] = {
    {"1ZoomDust5.png", 538, 488},  {"1ZoomDust6.png", 619, 276},  {"1ZoomDust7.png", 426, 417},
    {"1ZoomDust8.png", 641, 420},  {"1ZoomDust9.png", 411, 376},  {"1ZoomDust10.png", 657, 375},
    {"1ZoomDust11.png", 486, 495}, {"1ZoomDust12.png", 536, 243}, {"1ZoomDust13.png", 331, 514},
    {"1ZoomDust13.png", 353, 282}, {"1ZoomDust13.png", 624, 614}, {"1ZoomDust13.png", 731, 476},
    {"1ZoomDust13.png", 694, 266}, {"1ZoomDust14.png", 621, 694}, {"1ZoomDust14.png", 495, 696},
    {"1ZoomDust14.png", 388, 695},
};

constexpr CloseUpPiece kLather[] = {
    {"1ZoomDust1.png", 515, 503},
    {"1ZoomDust2.png", 654, 439},
    {"1ZoomDust3.png", 408, 328},
    {"1ZoomDust4.png", 658, 307},
};

// The second brush pass (dirt 4 to 7) is set when the first is done.
constexpr ToolRangeRow kRanges[] = {{.tool = 2, .first = 8, .end = 16}, {.tool = 3, .first = 0, .end = 4}};

} // namespace

const CloseUpLayout kCloseUp1{.dirt = kDirt, .lather = kLather, .ranges = kRanges};
