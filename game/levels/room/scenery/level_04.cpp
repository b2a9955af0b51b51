// Level 4, the kitchen: the paint brush, four crooked spoons, six bottles back onto their shelf, then a
// fruit into the bowl from the panel that slides in from the left.
#include "game/levels/room/scenery/levels.h"

namespace {

// The fruit panel and its fruit wait one window width to the left of their places.
constexpr float kAway = -1024;

// Every bottle, on its shelf place or loose, is touched by this much even without its picture.
constexpr eng::Size kBottle{70, 120};

constexpr SceneryPiece kPieces[] = {
    {.slot = 3, .image = "4BgItem3.png", .x = 480, .y = 420},
    {.slot = 5, .image = "4BgItem5.png", .x = 480, .y = 600},
    {.slot = 4, .image = "4BgItem4.png", .x = 905, .y = 640, .edge = 0.4f},
    {.slot = 1, .image = "4BgItem1.png", .x = 120, .y = 500, .edge = -0.5f},
    {.slot = 2, .image = "4BgItem2.png", .x = 880, .y = 430, .edge = 0.4f},
    {.slot = 6, .image = "4BgItem6.png", .x = 560, .y = 185},
    {.slot = 7, .image = "4BgItem7.png", .x = 730, .y = 690, .edge = 0.2f},
    // The spoons hang from hooks on the counter's edge.
    {.slot = 11, .image = "4Spoon1.png", .x = 350, .y = 440, .anchor = {0.5f, 1.0f}, .hangs = true},
    {.slot = 12, .image = "4Spoon2.png", .x = 440, .y = 440, .anchor = {0.5f, 1.0f}, .hangs = true},
    {.slot = 13, .image = "4Spoon3.png", .x = 530, .y = 440, .anchor = {0.5f, 1.0f}, .hangs = true},
    {.slot = 14, .image = "4Spoon4.png", .x = 620, .y = 440, .anchor = {0.5f, 1.0f}, .hangs = true},
    {.slot = 15, .image = "4Bottle1.png", .x = 320, .y = 631, .area = kBottle},
    {.slot = 16, .image = "4Bottle2.png", .x = 384, .y = 631, .area = kBottle},
    {.slot = 17, .image = "4Bottle3.png", .x = 448, .y = 631, .area = kBottle},
    {.slot = 18, .image = "4Bottle4.png", .x = 512, .y = 631, .area = kBottle},
    {.slot = 19, .image = "4Bottle5.png", .x = 576, .y = 631, .area = kBottle},
    {.slot = 20, .image = "4Bottle6.png", .x = 640, .y = 631, .area = kBottle},
    {.slot = 35, .image = "4Bowl.png", .x = 560, .y = 312},
    {.slot = 31, .image = "4Fruit1.png", .x = 505, .y = 340},
    {.slot = 32, .image = "4Fruit2.png", .x = 545, .y = 352},
    {.slot = 33, .image = "4Fruit3.png", .x = 585, .y = 348},
    {.slot = 34, .image = "4Fruit4.png", .x = 620, .y = 338},
    {.slot = 36, .image = "4Bowl1.png", .x = 560, .y = 302},
    {.slot = 45, .image = "4Panel.png", .x = 90, .y = 384, .edge = -1, .shiftX = kAway},
    {.slot = 41, .image = "4Fruit1.png", .x = 90, .y = 555, .edge = -1, .shiftX = kAway},
    {.slot = 42, .image = "4Fruit2.png", .x = 90, .y = 440, .edge = -1, .shiftX = kAway},
    {.slot = 43, .image = "4Fruit3.png", .x = 90, .y = 325, .edge = -1, .shiftX = kAway},
    {.slot = 44, .image = "4Fruit4.png", .x = 90, .y = 210, .edge = -1, .shiftX = kAway},
};

// Knocked down: the bottles lie about the floor, away from the bin's corner.
constexpr SceneryPiece kLooseBottles[] = {
    {.slot = 25, .image = "4Bottle1.png", .x = 250, .y = 250, .rotation = 80, .area = kBottle},
    {.slot = 26, .image = "4Bottle2.png", .x = 400, .y = 95, .rotation = -70, .area = kBottle},
    {.slot = 27, .image = "4Bottle3.png", .x = 700, .y = 110, .rotation = 100, .area = kBottle},
    {.slot = 28, .image = "4Bottle4.png", .x = 780, .y = 250, .rotation = -95, .area = kBottle},
    {.slot = 29, .image = "4Bottle5.png", .x = 330, .y = 170, .rotation = 15, .area = kBottle},
    {.slot = 30, .image = "4Bottle6.png", .x = 760, .y = 60, .rotation = -20, .area = kBottle},
};

constexpr SceneryChange kDirty[] = {
    {.slot = 11, .rotation = -12}, {.slot = 12, .rotation = 12}, {.slot = 13, .rotation = -12},
    {.slot = 14, .rotation = 12},  {.slot = 15, .opacity = 0},   {.slot = 16, .opacity = 0},
    {.slot = 17, .opacity = 0},    {.slot = 18, .opacity = 0},   {.slot = 19, .opacity = 0},
    {.slot = 20, .opacity = 0},    {.slot = 31, .opacity = 0},   {.slot = 32, .opacity = 0},
    {.slot = 33, .opacity = 0},    {.slot = 34, .opacity = 0},   {.slot = 35, .opacity = 0},
    {.slot = 36, .opacity = 0},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 2, .image = "4PaintTool.png", .anchor = {0.95f, 0.6f}, .flipX = true, .area = {180, 140}},
};

} // namespace

const RoomScenery kRoom4{
    .pieces = {kPieces},
    .dirtyPieces = kLooseBottles,
    .dirtyChanges = kDirty,
    .closeUpDirt = true,
    .tools = kTools,
};
