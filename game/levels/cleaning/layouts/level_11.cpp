// The garage: oil on the bricks and the door, grime on the tiles.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Places the mess of one room in constant tables and hands them out together as kLevel11Dirt. The
// wall stains and their water spots are tied by row number, and the remaining tables are
// independent of each other. Edge goes in steps rather than smoothly with x: 816 has 0.5, 826 has
// 0.7 and 972 has 0.8, so moving a piece a short way can call for a new edge. The table names are
// local to this file through the unnamed namespace, as sibling layouts reuse them.
const TrashSpot kTrash[] = {
    {.x = 90, .y = 293, .edge = -0.8f},
    {.x = 701, .y = 40, .edge = 0.35f},
    {.x = 390, .y = 161, .edge = -0.3f},
    {.x = 686, .y = 347, .edge = 0.35f},
    {.x = 972, .y = 382, .edge = 0.8f},
    {.x = 134, .y = 44, .edge = -0.72f},
    {.x = 311, .y = 373, .edge = -0.3f},
    {.x = 497, .y = 356},
    {.x = 816, .y = 198, .edge = 0.5f},
    {.x = 562, .y = 175},
    {.x = 233, .y = 204, .edge = -0.5f},
    {.x = 97, .y = 170, .edge = -0.8f},
    {.x = 104, .y = 385, .edge = -0.8f},
    {.x = 509, .y = 39},
    {.x = 833, .y = 383, .edge = 0.7f},
    {.x = 201, .y = 371, .edge = -0.7f},
    {.x = 687, .y = 179, .edge = 0.35f},
    {.x = 39, .y = 368, .edge = -1},
    {.x = 272, .y = 60, .edge = -0.5f},
    {.x = 87, .y = 238, .edge = -0.8f},
    {.x = 174, .y = 290, .edge = -0.7f},
    {.x = 826, .y = 37, .edge = 0.7f},
    {.x = 445, .y = 259},
};

// One row for each of the twelve images, in numeric order. The tenth, 11WallDirt10.png, is also
// used by levels 12, 13 and 14, so a change to that picture reaches those rooms too. Rotation is
// given only where a stain is tilted, and other rows take the DirtSpot default.
const DirtSpot kWallDirt[] = {
    {.image = "11WallDirt1.png",
     .x = 606,
     .y = 581,
     .edge = 0.35f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -10},
    {.image = "11WallDirt2.png", .x = 265, .y = 649, .edge = -0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "11WallDirt3.png", .x = 935, .y = 523, .edge = 0.8f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "11WallDirt4.png",
     .x = 91,
     .y = 522,
     .edge = -0.8f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .rotation = -10},
    {.image = "11WallDirt5.png", .x = 813, .y = 723, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "11WallDirt6.png", .x = 444, .y = 483, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "11WallDirt7.png", .x = 445, .y = 656},
    {.image = "11WallDirt8.png",
     .x = 768,
     .y = 525,
     .edge = 0.5f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .rotation = -10},
    {.image = "11WallDirt9.png", .x = 308, .y = 497, .edge = -0.3f},
    {.image = "11WallDirt10.png", .x = 658, .y = 721, .edge = 0.35f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "11WallDirt11.png", .x = 612, .y = 477, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "11WallDirt12.png", .x = 559, .y = 689, .scaleX = 0.9f, .scaleY = 0.9f, .rotation = 15},
};

// These rows follow kWallDirt one for one and share its edge values; a row added to just one table
// would shift each later pair out of step. Ten spots are nudged by 5 units on one or both axes and
// two sit exactly on their stain: the fourth stain at (91, 522) has its spot at (86, 517), while
// the fifth keeps (813, 723). Size is set by hand, so that fourth stain is drawn at 0.9 but its
// spot at 1.5.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 611, .y = 581, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 270, .y = 649, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 930, .y = 528, .edge = 0.8f},
    {.image = "WaterImage.png", .x = 86, .y = 517, .edge = -0.8f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 813, .y = 723, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 444, .y = 488, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 450, .y = 651},
    {.image = "WaterImage.png", .x = 763, .y = 525, .edge = 0.5f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 308, .y = 497, .edge = -0.3f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 658, .y = 726, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 612, .y = 472, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 564, .y = 694},
};

// The step in edge near the middle shows here: the row at x = 601 leaves it out, while the one at
// x = 607 has 0.35. Five rows share 1floorDirt1.png, four of them mirrored, and they are spread
// across the floor so that the copies don't sit side by side.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 858, .y = 327, .edge = 0.7f, .flipX = true},
    {.image = "1floorDirt1.png", .x = 342, .y = 353, .edge = -0.3f, .flipX = true},
    {.image = "1floorDirt1.png", .x = 281, .y = 46, .edge = -0.5f, .flipX = true},
    {.image = "1floorDirt1.png", .x = 607, .y = 67, .edge = 0.35f},
    {.image = "1floorDirt1.png", .x = 601, .y = 306, .scaleX = 1.1f, .scaleY = 1.1f, .flipX = true},
    {.image = "1Dirrt3.png", .x = 800, .y = 92, .edge = 0.5f},
    {.image = "1Dirrt3.png", .x = 445, .y = 71},
    {.image = "2floorDirt1.png", .x = 426, .y = 221, .edge = -0.3f, .flipX = true},
    {.image = "2floorDirt1.png", .x = 609, .y = 184, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt3.png", .x = 300, .y = 185, .edge = -0.5f},
    {.image = "2floorDirt3.png", .x = 986, .y = 334, .edge = 1, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt4.png",
     .x = 737,
     .y = 225,
     .edge = 0.5f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "2floorDirt5.png", .x = 472, .y = 352, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt6.png", .x = 730, .y = 376, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt7.png", .x = 527, .y = 205, .flipX = true},
};

// Both fields of a scale pair carry the same value, so the pictures keep their proportions. The
// two 11floorDust1.png rows are kept at opposite sides of the floor, at x = 77 and x = 693.
const DirtSpot kFloorDust[] = {
    {.image = "11floorDust1.png", .x = 77, .y = 50, .edge = -0.8f},
    {.image = "11floorDust1.png", .x = 693, .y = 146, .edge = 0.35f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "11floorDust2.png", .x = 357, .y = 284, .edge = -0.3f, .flipX = true},
    {.image = "1floorDust1.png",
     .x = 910,
     .y = 350,
     .edge = 0.8f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "1floorDust2.png", .x = 636, .y = 383, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDust4.png", .x = 368, .y = 45, .edge = -0.3f, .flipX = true},
};

// All three webs hang in one band near the top, at y 725 to 732.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 738, .y = 730, .edge = 0.5f},
    {.image = "WebNet.png", .x = 355, .y = 732, .edge = -0.3f},
    {.image = "WebNet.png", .x = 548, .y = 725},
};

} // namespace

// There is no .hostDirt here, so that member keeps its default from DirtLayout. Standard C++
// doesn't allow an array with no elements, so a room without one kind of dirt drops both the table
// and its line here rather than keeping an empty table. If such a table is added, its line goes
// between .floorDirt and .floorDust, because designated initialisers must follow declaration
// order.
const DirtLayout kLevel11Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainThenItsSpot,
};
