// Level 11, the car: mud on the sills for the brush, road dust that the soap loosens, leaves for the
// blower, and lather over the whole car.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr const char* kBubble = "11CarBubble.png";

// Mud (0 to 3), dust that goes with the soap (4 to 13), leaves (14 to 21).
constexpr CloseUpPiece kDirt[] = {
    {"11Cardust6.png", 300, 220},  {"11Cardust7.png", 470, 210},  {"11Cardust6.png", 610, 215},
    {"11Cardust7.png", 780, 225},  {"11Cardust1.png", 350, 272},  {"11Cardust2.png", 430, 255},
    {"11Cardust3.png", 520, 278},  {"11Cardust4.png", 595, 258},  {"11Cardust5.png", 675, 272},
    {"11Cardust4.png", 750, 260},  {"11Cardust4.png", 460, 340},  {"11Cardust4.png", 620, 340},
    {"11Cardust8.png", 400, 300},  {"11Cardust8.png", 700, 300},  {"11LeafDirt1.png", 410, 355},
    {"11LeafDirt2.png", 520, 375}, {"11LeafDirt3.png", 630, 360}, {"11LeafDirt4.png", 730, 328},
    {"11LeafDirt5.png", 272, 282}, {"11LeafDirt6.png", 802, 285}, {"11LeafDirt7.png", 350, 315},
    {"11LeafDirt8.png", 670, 238},
};

// The body row by row, then the cabin, then the wheels.
constexpr CloseUpPiece kLather[] = {
    {kBubble, 255, 200}, {kBubble, 312, 200}, {kBubble, 369, 200}, {kBubble, 426, 200}, {kBubble, 483, 200},
    {kBubble, 540, 200}, {kBubble, 597, 200}, {kBubble, 654, 200}, {kBubble, 711, 200}, {kBubble, 768, 200},
    {kBubble, 825, 200}, {kBubble, 255, 230}, {kBubble, 312, 230}, {kBubble, 369, 230}, {kBubble, 426, 230},
    {kBubble, 483, 230}, {kBubble, 540, 230}, {kBubble, 597, 230}, {kBubble, 654, 230}, {kBubble, 711, 230},
    {kBubble, 768, 230}, {kBubble, 825, 230}, {kBubble, 255, 260}, {kBubble, 312, 260}, {kBubble, 369, 260},
    {kBubble, 426, 260}, {kBubble, 483, 260}, {kBubble, 540, 260}, {kBubble, 597, 260}, {kBubble, 654, 260},
    {kBubble, 711, 260}, {kBubble, 768, 260}, {kBubble, 825, 260}, {kBubble, 255, 290}, {kBubble, 312, 290},
    {kBubble, 369, 290}, {kBubble, 426, 290}, {kBubble, 483, 290}, {kBubble, 540, 290}, {kBubble, 597, 290},
    {kBubble, 654, 290}, {kBubble, 711, 290}, {kBubble, 768, 290}, {kBubble, 825, 290}, {kBubble, 380, 315},
    {kBubble, 429, 315}, {kBubble, 477, 315}, {kBubble, 526, 315}, {kBubble, 574, 315}, {kBubble, 623, 315},
    {kBubble, 671, 315}, {kBubble, 720, 315}, {kBubble, 400, 345}, {kBubble, 450, 345}, {kBubble, 500, 345},
    {kBubble, 550, 345}, {kBubble, 600, 345}, {kBubble, 650, 345}, {kBubble, 700, 345}, {kBubble, 430, 372},
    {kBubble, 474, 372}, {kBubble, 518, 372}, {kBubble, 562, 372}, {kBubble, 606, 372}, {kBubble, 650, 372},
    {kBubble, 363, 185}, {kBubble, 697, 185},
};

// Ranges count rows, so inserting or moving a piece shifts them: the leaves begin at dirt row 14
// and end at 21, hence 14 to 22. Dirt rows 4 to 13 stand in no range here. Tools 3 and 4 both
// cover the whole lather: four body rows of 11 make 44, the cabin's 8, 7 and 6 make 65, and the
// two wheels bring it to 67. The order of these rows is free, because setDirtPoint stores each one
// under its tool number.
constexpr ToolRangeRow kRanges[] = {
    {.tool = 2, .first = 0, .end = 4},
    {.tool = 1, .first = 14, .end = 22},
    {.tool = 3, .first = 0, .end = 67},
    {.tool = 4, .first = 0, .end = 67},
};

} // namespace

const CloseUpLayout kCloseUp11{.dirt = kDirt, .lather = kLather, .ranges = kRanges, .latherBreathes = true};
