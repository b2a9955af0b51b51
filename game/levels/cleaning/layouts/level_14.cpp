// The third Halloween room.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Gives one room its mess as constant tables and bundles them in kLevel14Dirt. Stains and water
// spots correspond row by row, and the other tables can be edited singly. Edge is negative on the
// left, positive on the right and left out near the middle, and it jumps at set places: x = 596
// has none but 604 has 0.35, and x = 60 has -0.8 but 50 has -1. Set it again when moving a piece
// across such a step.
const TrashSpot kTrash[] = {
    {.x = 50, .y = 342, .edge = -1},
    {.x = 350, .y = 41, .edge = -0.3f},
    {.x = 596, .y = 271},
    {.x = 977, .y = 362, .edge = 1},
    {.x = 825, .y = 47, .edge = 0.7f},
    {.x = 60, .y = 40, .edge = -0.8f},
    {.x = 311, .y = 338, .edge = -0.3f},
    {.x = 588, .y = 53},
    {.x = 168, .y = 197, .edge = -0.7f},
    {.x = 792, .y = 242, .edge = 0.5f},
    {.x = 47, .y = 209, .edge = -1},
    {.x = 179, .y = 331, .edge = -0.7f},
    {.x = 433, .y = 207, .edge = -0.3f},
    {.x = 453, .y = 363},
    {.x = 766, .y = 388, .edge = 0.5f},
    {.x = 206, .y = 58, .edge = -0.5f},
    {.x = 301, .y = 196, .edge = -0.5f},
    {.x = 712, .y = 120, .edge = 0.35f},
    {.x = 454, .y = 109},
    {.x = 80, .y = 278, .edge = -0.8f},
    {.x = 604, .y = 164, .edge = 0.35f},
    {.x = 630, .y = 382, .edge = 0.35f},
    {.x = 106, .y = 332, .edge = -0.8f},
};

// Five of the six stains are tilted, by 10 or 15 degrees either way. The same art hangs in level
// 12 or 13 at other angles and sizes, so the tilt helps to tell the rooms apart.
const DirtSpot kWallDirt[] = {
    {.image = "1Dirrt4.png", .x = 545, .y = 612, .rotation = -10},
    {.image = "1Dirrt5.png",
     .x = 102,
     .y = 524,
     .edge = -0.8f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .rotation = 10},
    {.image = "11WallDirt10.png",
     .x = 898,
     .y = 477,
     .edge = 0.8f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -15},
    {.image = "3WallDirt6.png", .x = 791, .y = 676, .edge = 0.5f, .rotation = -10},
    {.image = "3WallDirt6.png", .x = 316, .y = 549, .edge = -0.3f},
    {.image = "3WallDirt8.png", .x = 771, .y = 500, .edge = 0.5f, .rotation = -15},
};

const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 540, .y = 612, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 102, .y = 519, .edge = -0.8f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 903, .y = 477, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 791, .y = 671, .edge = 0.5f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 321, .y = 549, .edge = -0.3f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 771, .y = 495, .edge = 0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
};

// Both 1floorDirt1.png rows are mirrored, so scale (1.1 against 0.9) and distance keep them apart.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png",
     .x = 346,
     .y = 164,
     .edge = -0.3f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "1floorDirt1.png",
     .x = 863,
     .y = 358,
     .edge = 0.7f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "2floorDirt1.png", .x = 710, .y = 47, .edge = 0.35f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt3.png", .x = 584, .y = 366, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt4.png", .x = 378, .y = 369, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt5.png", .x = 548, .y = 175, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt6.png", .x = 738, .y = 203, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt7.png", .x = 195, .y = 44, .edge = -0.7f},
};

// The same four images as in levels 12 and 13, with both 1floorDust4.png rows mirrored again and
// only one of them scaled.
const DirtSpot kFloorDust[] = {
    {.image = "1floorDust1.png", .x = 530, .y = 34, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDust2.png", .x = 59, .y = 43, .edge = -0.8f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "1floorDust4.png",
     .x = 722,
     .y = 334,
     .edge = 0.35f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "1floorDust4.png", .x = 341, .y = 295, .edge = -0.3f, .flipX = true},
};

// This room goes back to WebNet.png after the black webs of level 13. The web at x = 942 hangs
// lower than the other three, at y = 562.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 212, .y = 729, .edge = -0.5f},
    {.image = "WebNet.png", .x = 641, .y = 733, .edge = 0.35f},
    {.image = "WebNet.png", .x = 423, .y = 732, .edge = -0.3f},
    {.image = "WebNet.png", .x = 942, .y = 562, .edge = 0.8f},
};

} // namespace

// Here too .hostDirt is left out and takes its default. An added table has no effect until it is
// named in this initialiser, in the declared member order.
const DirtLayout kLevel14Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainsThenSpots,
};
