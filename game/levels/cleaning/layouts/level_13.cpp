// The second Halloween room, with black webs.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Describes the dirt of one room in constant tables, collected in kLevel13Dirt. Only the wall
// stains and water spots depend on each other, through their row order. Edge changes in steps as x
// nears a side: on the left, 207 has -0.5, 192 has -0.7, 126 has -0.72, 120 has -0.8 and 51 has
// -1. The tables are local to this file, so editing them leaves the tables of the same name in
// other rooms alone.
const TrashSpot kTrash[] = {
    {.x = 120, .y = 246, .edge = -0.8f},
    {.x = 536, .y = 357},
    {.x = 584, .y = 32},
    {.x = 974, .y = 372, .edge = 1},
    {.x = 320, .y = 35, .edge = -0.3f},
    {.x = 822, .y = 103, .edge = 0.7f},
    {.x = 324, .y = 321, .edge = -0.3f},
    {.x = 51, .y = 33, .edge = -1},
    {.x = 754, .y = 343, .edge = 0.5f},
    {.x = 51, .y = 380, .edge = -1},
    {.x = 479, .y = 182},
    {.x = 667, .y = 189, .edge = 0.35f},
    {.x = 192, .y = 378, .edge = -0.7f},
    {.x = 247, .y = 192, .edge = -0.5f},
    {.x = 99, .y = 132, .edge = -0.8f},
    {.x = 207, .y = 298, .edge = -0.5f},
    {.x = 126, .y = 357, .edge = -0.72f},
    {.x = 39, .y = 236, .edge = -1},
    {.x = 43, .y = 312, .edge = -1},
    {.x = 445, .y = 63},
    {.x = 359, .y = 201, .edge = -0.3f},
    {.x = 431, .y = 383, .edge = -0.3f},
    {.x = 179, .y = 230, .edge = -0.7f},
};

// The two 3WallDirt6.png rows are placed on opposite sides, at x = 682 and x = 262, and drawn at
// different sizes to hide the repeat.
const DirtSpot kWallDirt[] = {
    {.image = "1Dirrt4.png", .x = 481, .y = 611},
    {.image = "1Dirrt5.png",
     .x = 68,
     .y = 569,
     .edge = -0.8f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -10},
    {.image = "11WallDirt10.png", .x = 882, .y = 579, .edge = 0.7f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "3WallDirt6.png", .x = 682, .y = 583, .edge = 0.35f},
    {.image = "3WallDirt6.png", .x = 262, .y = 555, .edge = -0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "3WallDirt10.png",
     .x = 207,
     .y = 692,
     .edge = -0.5f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .rotation = -10},
};

// Six spots in the order of the six stains, each with its stain's edge and at most 5 units away on
// either axis. A bigger stain doesn't mean a bigger spot: the third stain has the largest scale,
// 1.1, and its spot the smallest, 0.8, while the fourth stain is unscaled and its spot is 1.5.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 476, .y = 611, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 68, .y = 569, .edge = -0.8f},
    {.image = "WaterImage.png", .x = 877, .y = 574, .edge = 0.7f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 687, .y = 583, .edge = 0.35f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 267, .y = 555, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 207, .y = 697, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
};

// The same images as on the floor of level 12, in the same numbers, but with new places, sizes and
// mirroring. A change to one of these pictures therefore shows in both rooms.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png",
     .x = 720,
     .y = 68,
     .edge = 0.35f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "1floorDirt1.png", .x = 402, .y = 285, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt1.png", .x = 945, .y = 334, .edge = 0.8f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt3.png", .x = 217, .y = 55, .edge = -0.5f},
    {.image = "2floorDirt4.png", .x = 674, .y = 368, .edge = 0.35f, .flipX = true},
    {.image = "2floorDirt5.png", .x = 460, .y = 46, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt6.png", .x = 568, .y = 217, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt7.png", .x = 782, .y = 224, .edge = 0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
};

// The last two rows share an image and lie close in x, at 820 and 797, yet far apart in y, at 369
// and 48. They also fall on different edge steps, 0.7 and 0.5.
const DirtSpot kFloorDust[] = {
    {.image = "1floorDust1.png", .x = 41, .y = 45, .edge = -1, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDust2.png", .x = 365, .y = 164, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1floorDust4.png",
     .x = 820,
     .y = 369,
     .edge = 0.7f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "1floorDust4.png", .x = 797, .y = 48, .edge = 0.5f, .flipX = true},
};

// The black look comes only from the image name, as the rows have the same form as in rooms that
// use WebNet.png. Each row names its image, so a change of web colour must be made in every one.
const DirtSpot kWebs[] = {
    {.image = "WebNetBlack.png", .x = 724, .y = 731, .edge = 0.35f},
    {.image = "WebNetBlack.png", .x = 347, .y = 728, .edge = -0.3f},
    {.image = "WebNetBlack.png", .x = 532, .y = 729},
    {.image = "WebNetBlack.png", .x = 79, .y = 560, .edge = -0.8f},
};

} // namespace

// This name is visible outside the file only if an extern declaration comes before it, as a
// namespace-scope const is otherwise local. Keep the members in the order DirtLayout declares
// them, or the initialiser won't compile.
const DirtLayout kLevel13Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainsThenSpots,
};
