// Level 10, the horse: mud and dust on its coat, and lather over the whole horse. All of it waits hidden
// with the horse until the floor is mopped.
#include "game/levels/room/close_up/close_up_layout.h"

namespace {

constexpr const char* kBubble = "11CarBubble.png";

// Blown off (0 to 8), then brushed (9 to 14).
constexpr CloseUpPiece kDirt[] = {
    {"10HorseDirt1.png", 400, 320}, {"10HorseDirt2.png", 520, 360}, {"10HorseDirt3.png", 630, 310},
    {"10HorseDirt3.png", 460, 260}, {"10HorseDirt5.png", 570, 260}, {"10HorseDirt5.png", 730, 410},
    {"10HorseDirt5.png", 390, 190}, {"10HorseDirt5.png", 595, 180}, {"10HorseDirt5.png", 660, 350},
    {"10HorseDirt6.png", 580, 335}, {"10HorseDirt7.png", 360, 280}, {"10HorseDirt7.png", 670, 255},
    {"10HorseDirt8.png", 510, 290}, {"10HorseDirt8.png", 460, 185}, {"10HorseDirt9.png", 760, 375},
};

// The body row by row, then the neck and head, then the legs.
constexpr CloseUpPiece kLather[] = {
    {kBubble, 422, 242}, {kBubble, 458, 242}, {kBubble, 494, 242}, {kBubble, 530, 242}, {kBubble, 566, 242},
    {kBubble, 602, 242}, {kBubble, 375, 275}, {kBubble, 409, 275}, {kBubble, 443, 275}, {kBubble, 478, 275},
    {kBubble, 512, 275}, {kBubble, 546, 275}, {kBubble, 581, 275}, {kBubble, 615, 275}, {kBubble, 649, 275},
    {kBubble, 362, 308}, {kBubble, 400, 308}, {kBubble, 437, 308}, {kBubble, 474, 308}, {kBubble, 512, 308},
    {kBubble, 550, 308}, {kBubble, 587, 308}, {kBubble, 624, 308}, {kBubble, 662, 308}, {kBubble, 375, 341},
    {kBubble, 409, 341}, {kBubble, 443, 341}, {kBubble, 478, 341}, {kBubble, 512, 341}, {kBubble, 546, 341},
    {kBubble, 581, 341}, {kBubble, 615, 341}, {kBubble, 649, 341}, {kBubble, 422, 374}, {kBubble, 458, 374},
    {kBubble, 494, 374}, {kBubble, 530, 374}, {kBubble, 566, 374}, {kBubble, 602, 374}, {kBubble, 655, 342},
    {kBubble, 685, 380}, {kBubble, 715, 415}, {kBubble, 745, 435}, {kBubble, 770, 400}, {kBubble, 735, 375},
    {kBubble, 390, 205}, {kBubble, 390, 155}, {kBubble, 458, 205}, {kBubble, 458, 155}, {kBubble, 592, 205},
    {kBubble, 592, 155}, {kBubble, 660, 205}, {kBubble, 660, 155},
};

constexpr ToolRangeRow kRanges[] = {
    {.tool = 1, .first = 0, .end = 9},
    {.tool = 2, .first = 9, .end = 15},
    {.tool = 3, .first = 0, .end = 53},
    {.tool = 4, .first = 0, .end = 53},
};

} // namespace

const CloseUpLayout kCloseUp10{
    .dirt = kDirt, .lather = kLather, .ranges = kRanges, .latherBreathes = true, .hiddenWithScenery = true};
