// The yard: marks behind the pipe, a little dirt on the grass.
#include "game/levels/layouts/level_layouts.h"

namespace {

// Places only, 23 of them, all with y below 400. The edge value goes with x: 45 has -1, 302 has
// -0.5, 499 has none and 984 has 1, so change both when a piece is moved sideways.
const TrashSpot kTrash[] = {
    {.x = 120, .y = 362, .edge = -0.8f},
    {.x = 499, .y = 228},
    {.x = 203, .y = 39, .edge = -0.7f},
    {.x = 796, .y = 186, .edge = 0.5f},
    {.x = 984, .y = 364, .edge = 1},
    {.x = 670, .y = 380, .edge = 0.35f},
    {.x = 45, .y = 194, .edge = -1},
    {.x = 451, .y = 35},
    {.x = 302, .y = 268, .edge = -0.5f},
    {.x = 632, .y = 44, .edge = 0.35f},
    {.x = 828, .y = 369, .edge = 0.7f},
    {.x = 177, .y = 201, .edge = -0.7f},
    {.x = 423, .y = 384, .edge = -0.3f},
    {.x = 653, .y = 186, .edge = 0.35f},
    {.x = 78, .y = 278, .edge = -0.8f},
    {.x = 328, .y = 141, .edge = -0.3f},
    {.x = 47, .y = 349, .edge = -1},
    {.x = 55, .y = 35, .edge = -0.8f},
    {.x = 794, .y = 45, .edge = 0.5f},
    {.x = 267, .y = 385, .edge = -0.5f},
    {.x = 601, .y = 278},
    {.x = 206, .y = 300, .edge = -0.5f},
    {.x = 516, .y = 131},
};

// The order of these 13 rows matters, because kWaterSpots lists its spots in the same order. A
// stain added in the middle needs its spot at the same position there.
const DirtSpot kWallDirt[] = {
    {.image = "7WallDirt1.png", .x = 465, .y = 565, .scaleX = 0.7f, .scaleY = 0.7f, .rotation = -15},
    {.image = "7WallDirt2.png",
     .x = 65,
     .y = 513,
     .edge = -0.8f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 10},
    {.image = "7WallDirt3.png", .x = 908, .y = 495, .edge = 0.8f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "7WallDirt4.png",
     .x = 675,
     .y = 590,
     .edge = 0.35f,
     .scaleX = 0.7f,
     .scaleY = 0.7f,
     .rotation = 10},
    {.image = "7WallDirt5.png",
     .x = 265,
     .y = 543,
     .edge = -0.5f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -10},
    {.image = "7WallDirt6.png", .x = 763, .y = 466, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "7WallDirt7.png", .x = 600, .y = 461, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "7WallDirt8.png", .x = 569, .y = 579, .scaleX = 0.9f, .scaleY = 0.9f, .rotation = 10},
    {.image = "7WallDirt9.png",
     .x = 799,
     .y = 569,
     .edge = 0.5f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 10},
    {.image = "7WallDirt10.png", .x = 376, .y = 517, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "7WallDirt11.png", .x = 493, .y = 464, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "7WallDirt12.png",
     .x = 157,
     .y = 549,
     .edge = -0.7f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -15},
    {.image = "7WallDirt13.png", .x = 945, .y = 595, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
};

// The default panel tools include the spray, whose row in kPanelToolDirt touches wallDirt but
// reads its progress from waterSpots. Each spot therefore lies within 5 units of its stain on
// either axis and repeats its edge: the fourth stain is at 675, 590 and its spot at 680, 595, both
// with 0.35.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 465, .y = 565, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 65, .y = 518, .edge = -0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 908, .y = 500, .edge = 0.8f},
    {.image = "WaterImage.png", .x = 680, .y = 595, .edge = 0.35f},
    {.image = "WaterImage.png", .x = 265, .y = 538, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 768, .y = 466, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 605, .y = 456, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 564, .y = 579},
    {.image = "WaterImage.png", .x = 794, .y = 574, .edge = 0.5f},
    {.image = "WaterImage.png", .x = 376, .y = 517, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 493, .y = 459, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 152, .y = 544, .edge = -0.7f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 950, .y = 595, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
};

// Work for the broom, tool 5, which comes last in this level: panelToolAfter gives 5 after the
// towel and 6 after the broom.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 328, .y = 47, .edge = -0.3f},
    {.image = "1floorDirt1.png", .x = 716, .y = 301, .edge = 0.35f},
    {.image = "1Dirrt3.png", .x = 323, .y = 355, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1Dirrt3.png", .x = 754, .y = 65, .edge = 0.5f},
};

// The mop fades these, and nearlyClean holds for a piece once its opacity is 50 or less. The flipX
// row mirrors its picture, so one image can serve for different looking patches.
const DirtSpot kFloorDust[] = {
    {.image = "11floorDust2.png", .x = 78, .y = 73, .edge = -0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "11floorDust2.png", .x = 539, .y = 53, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "1floorDust1.png",
     .x = 911,
     .y = 375,
     .edge = 0.8f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "1floorDust2.png", .x = 520, .y = 377},
    {.image = "1floorDust4.png", .x = 323, .y = 211, .edge = -0.3f},
};

// First in the order of stages, since this level keeps the default panel tools and panelToolAfter
// answers 1 for tool 0. The webs hang at y 555 and higher, among the wall marks.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 370, .y = 606, .edge = -0.3f},
    {.image = "WebNet.png", .x = 733, .y = 608, .edge = 0.5f},
    {.image = "WebNet.png", .x = 82, .y = 555, .edge = -0.8f},
};

} // namespace

// External linkage comes from the extern declaration in the included header, while the tables stay
// private to this file and can share their names with other levels. StainThenItsSpot is chosen
// here where a level without a spray stage has SpotsParked, so this value and the level's
// panelTools in kLevelRules have to agree.
const DirtLayout kLevel07Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainThenItsSpot,
};
