// The first Halloween room: a few big stains, dirt on the boards.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Sets out one room's dirt as constant tables that end up in kLevel12Dirt. The wall has few stains
// but much trash lies on the floor, and stains and water spots match by row. Edge grows towards
// the sides: the piece at x = 505 has none, 787 has 0.5 and 931 has 0.8, with the left side
// negative. The unnamed namespace lets the tables reuse the names found in other layouts.
const TrashSpot kTrash[] = {
    {.x = 68, .y = 326, .edge = -0.8f},
    {.x = 631, .y = 58, .edge = 0.35f},
    {.x = 633, .y = 365, .edge = 0.35f},
    {.x = 339, .y = 160, .edge = -0.3f},
    {.x = 931, .y = 382, .edge = 0.8f},
    {.x = 47, .y = 44, .edge = -1},
    {.x = 380, .y = 367, .edge = -0.3f},
    {.x = 169, .y = 182, .edge = -0.7f},
    {.x = 823, .y = 127, .edge = 0.7f},
    {.x = 505, .y = 200},
    {.x = 218, .y = 340, .edge = -0.5f},
    {.x = 787, .y = 286, .edge = 0.5f},
    {.x = 34, .y = 205, .edge = -1},
    {.x = 184, .y = 38, .edge = -0.7f},
    {.x = 656, .y = 180, .edge = 0.35f},
    {.x = 480, .y = 65},
    {.x = 139, .y = 298, .edge = -0.72f},
    {.x = 141, .y = 377, .edge = -0.72f},
    {.x = 316, .y = 265, .edge = -0.3f},
    {.x = 308, .y = 35, .edge = -0.3f},
    {.x = 502, .y = 334},
    {.x = 41, .y = 266, .edge = -1},
    {.x = 250, .y = 214, .edge = -0.5f},
};

// The wall art is borrowed: 11WallDirt10.png also appears in level 11 at scale 1.1, and here it is
// shrunk to 0.8 and turned by 10. Check the other rooms before replacing one of these pictures.
const DirtSpot kWallDirt[] = {
    {.image = "1Dirrt5.png", .x = 470, .y = 686, .scaleX = 1.1f, .scaleY = 1.1f, .flipX = true},
    {.image = "1Dirrt5.png", .x = 97, .y = 519, .edge = -0.8f},
    {.image = "1Dirrt4.png", .x = 934, .y = 571, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "11WallDirt10.png",
     .x = 685,
     .y = 462,
     .edge = 0.35f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 10},
    {.image = "3WallDirt6.png", .x = 704, .y = 696, .edge = 0.35f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "3WallDirt6.png", .x = 265, .y = 702, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "3WallDirt8.png", .x = 302, .y = 495, .edge = -0.5f, .rotation = -15},
};

// Seven spots for seven stains, in the same order and with the same edge. Three sit exactly on
// their stain and the others are 5 units off: the fourth goes from (685, 462) to (680, 457). Move
// a stain and its spot together.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 470, .y = 681, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 97, .y = 514, .edge = -0.8f},
    {.image = "WaterImage.png", .x = 934, .y = 571, .edge = 0.8f},
    {.image = "WaterImage.png", .x = 680, .y = 457, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 704, .y = 696, .edge = 0.35f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 265, .y = 702, .edge = -0.5f},
    {.image = "WaterImage.png", .x = 302, .y = 490, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
};

// Fewer rows than on the garage floor, with 1floorDirt1.png the only image used twice; one copy is
// mirrored and shrunk, the other enlarged.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png",
     .x = 621,
     .y = 230,
     .edge = 0.35f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "1floorDirt1.png", .x = 949, .y = 338, .edge = 0.8f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt1.png", .x = 227, .y = 65, .edge = -0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt3.png", .x = 316, .y = 373, .edge = -0.3f},
    {.image = "2floorDirt4.png", .x = 808, .y = 57, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt5.png", .x = 465, .y = 42, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt6.png",
     .x = 420,
     .y = 211,
     .edge = -0.3f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .flipX = true},
    {.image = "2floorDirt7.png",
     .x = 764,
     .y = 374,
     .edge = 0.5f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
};

// Both 1floorDust4.png rows are mirrored, so they are told apart by place and by the 1.1 scale of
// the second.
const DirtSpot kFloorDust[] = {
    {.image = "1floorDust1.png", .x = 50, .y = 65, .edge = -1},
    {.image = "1floorDust2.png", .x = 480, .y = 363, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "1floorDust4.png", .x = 791, .y = 201, .edge = 0.5f, .flipX = true},
    {.image = "1floorDust4.png",
     .x = 384,
     .y = 53,
     .edge = -0.3f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
};

// Four webs hang at y 725 to 731, and the last is lower, at 545, almost under the one at x = 600.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 600, .y = 731},
    {.image = "WebNet.png", .x = 228, .y = 730, .edge = -0.5f},
    {.image = "WebNet.png", .x = 824, .y = 726, .edge = 0.7f},
    {.image = "WebNet.png", .x = 408, .y = 725, .edge = -0.3f},
    {.image = "WebNet.png", .x = 581, .y = 545},
};

} // namespace

// StainsThenSpots is a different order from the StainThenItsSpot of levels 9 to 11. The rows of
// the two wall tables still line up, so keep them matched whichever value is set. With no
// .hostDirt given, that member keeps its default.
const DirtLayout kLevel12Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainsThenSpots,
};
