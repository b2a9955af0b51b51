// The yard: marks behind the pipe, a little dirt on the grass.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Twenty-three places, as many as the images 3dirt1.png to 3dirt23.png, which rooms 5 to 7 share
// with room 3 and rooms 11 to 14. Changing that image count therefore affects those rooms too,
// while changing this table affects the yard alone. An extra place here would stay empty, since
// createTrashAndBin takes the smaller of the two counts.
const TrashSpot kTrash[] = {
    {.x = 94, .y = 293, .edge = -0.8f},
    {.x = 651, .y = 166, .edge = 0.35f},
    {.x = 367, .y = 187, .edge = -0.3f},
    {.x = 975, .y = 328, .edge = 1},
    {.x = 77, .y = 40, .edge = -0.8f},
    {.x = 702, .y = 380, .edge = 0.35f},
    {.x = 416, .y = 376, .edge = -0.3f},
    {.x = 796, .y = 38, .edge = 0.5f},
    {.x = 818, .y = 217, .edge = 0.5f},
    {.x = 249, .y = 37, .edge = -0.5f},
    {.x = 517, .y = 201},
    {.x = 220, .y = 206, .edge = -0.5f},
    {.x = 244, .y = 371, .edge = -0.5f},
    {.x = 418, .y = 41, .edge = -0.3f},
    {.x = 66, .y = 173, .edge = -0.8f},
    {.x = 654, .y = 45, .edge = 0.35f},
    {.x = 57, .y = 369, .edge = -0.8f},
    {.x = 559, .y = 374},
    {.x = 668, .y = 276, .edge = 0.35f},
    {.x = 385, .y = 274, .edge = -0.3f},
    {.x = 829, .y = 366, .edge = 0.7f},
    {.x = 152, .y = 373, .edge = -0.7f},
    {.x = 50, .y = 232, .edge = -1},
};

// Thirteen images, each used once and all scaled down to 0.7 or 0.8. The last two share x 145 and
// edge -0.72, one above the other, so they keep in line if both values change together.
const DirtSpot kWallDirt[] = {
    {.image = "7WallDirt1.png", .x = 632, .y = 463, .edge = 0.35f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt2.png", .x = 235, .y = 494, .edge = -0.5f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt3.png", .x = 944, .y = 489, .edge = 0.8f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt4.png", .x = 429, .y = 544, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "7WallDirt5.png", .x = 60, .y = 549, .edge = -0.8f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt6.png",
     .x = 787,
     .y = 518,
     .edge = 0.5f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -10},
    {.image = "7WallDirt7.png", .x = 586, .y = 570, .scaleX = 0.7f, .scaleY = 0.7f, .rotation = -10},
    {.image = "7WallDirt8.png", .x = 690, .y = 569, .edge = 0.35f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt9.png",
     .x = 329,
     .y = 496,
     .edge = -0.3f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -10},
    {.image = "7WallDirt10.png", .x = 533, .y = 477, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt11.png",
     .x = 898,
     .y = 574,
     .edge = 0.8f,
     .scaleX = 0.7f,
     .scaleY = 0.7f,
     .rotation = -15},
    {.image = "7WallDirt12.png", .x = 145, .y = 572, .edge = -0.72f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt13.png", .x = 145, .y = 487, .edge = -0.72f, .scaleX = 0.7f, .scaleY = 0.7f},
};

// Entry n goes with stain n of kWallDirt, no more than 5 away on either axis and with the same
// edge. The fourth stain at 429, 544 has its spot at 434, 539, and the sixth pair shares one place
// exactly. Four spots leave the scale out and the others use 0.8; none is turned, even where its
// stain is.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 632, .y = 468, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 235, .y = 499, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 944, .y = 494, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 434, .y = 539, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 55, .y = 544, .edge = -0.8f},
    {.image = "WaterImage.png", .x = 787, .y = 518, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 586, .y = 575, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 685, .y = 569, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 329, .y = 491, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 538, .y = 472},
    {.image = "WaterImage.png", .x = 903, .y = 579, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 150, .y = 577, .edge = -0.72f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 150, .y = 487, .edge = -0.72f, .scaleX = 0.8f, .scaleY = 0.8f},
};

// Two images serve four places, and the second use of each is mirrored. Neither image is the
// yard's own: rooms 1 and 2 use both as well.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 778, .y = 331, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDirt1.png", .x = 501, .y = 67, .flipX = true},
    {.image = "1Dirrt3.png", .x = 315, .y = 357, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1Dirrt3.png", .x = 195, .y = 56, .edge = -0.7f, .scaleX = 0.8f, .scaleY = 0.8f, .flipX = true},
};

// Five patches with images from two sets. The edge values keep to the trash table's steps: 0.5 at
// 806, 0.7 at 896 and -1 at 49, next to the trash at 50.
const DirtSpot kFloorDust[] = {
    {.image = "11floorDust2.png", .x = 806, .y = 99, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "11floorDust2.png", .x = 539, .y = 341, .flipX = true},
    {.image = "1floorDust1.png", .x = 49, .y = 42, .edge = -1},
    {.image = "1floorDust2.png", .x = 352, .y = 53, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDust4.png",
     .x = 896,
     .y = 356,
     .edge = 0.7f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
};

// These hang lower than the ceiling webs of rooms 1 and 2, the highest at y 640. Their edge is
// chosen for each web: the one at 820 has 0.35, while the trash at 818 has 0.5.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 820, .y = 640, .edge = 0.35f},
    {.image = "WebNet.png", .x = 300, .y = 500, .edge = -0.5f},
    {.image = "WebNet.png", .x = 560, .y = 505},
};

} // namespace

// Each stain and its water spot sit at the same index in two separate tables, and nothing here
// checks that their lengths agree. Add or remove entries in both wallDirt and waterSpots, at the
// same index, so that a spot does not end up with the wrong stain.
const DirtLayout kLevel07Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainThenItsSpot,
};
