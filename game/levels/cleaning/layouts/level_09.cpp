// The stable: mud on the brick wall, straw and muck on the sand, and the muck the room's own mop cleans.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Holds the starting mess of one room as constant tables, one per kind of dirt, and gathers them
// into kLevel09Dirt, the layout the rest of the game can name. The tables sit in an unnamed
// namespace because other level files use the same names for their own. Larger y is higher up, as
// wall rows reach 759 while floor rows stay below 400. The sign of edge follows the side of the
// room, negative on the left and positive on the right, and rows near the middle mostly leave it
// out.
const TrashSpot kTrash[] = {
    {.x = 52, .y = 381, .edge = -0.8f},
    {.x = 783, .y = 230, .edge = 0.5f},
    {.x = 434, .y = 290, .edge = -0.3f},
    {.x = 132, .y = 52, .edge = -0.72f},
    {.x = 557, .y = 41},
    {.x = 977, .y = 375, .edge = 1},
    {.x = 350, .y = 78, .edge = -0.3f},
    {.x = 239, .y = 363, .edge = -0.5f},
    {.x = 772, .y = 44, .edge = 0.5f},
    {.x = 47, .y = 214, .edge = -1},
    {.x = 632, .y = 369, .edge = 0.35f},
    {.x = 594, .y = 190},
};

// Edge is set by hand for each row and can't be worked out from x alone: the stain at x = 248 has
// -1, while the trash at x = 239 has -0.5. The 10 that starts these image names is not this
// level's number, and level 10 uses the same twelve images, so a changed picture shows in both
// rooms.
const DirtSpot kWallDirt[] = {
    {.image = "10WallDirt1.png", .x = 453, .y = 708},
    {.image = "10WallDirt2.png", .x = 191, .y = 567, .edge = -0.72f, .rotation = -90},
    {.image = "10WallDirt3.png", .x = 175, .y = 354, .edge = -0.72f, .rotation = -100},
    {.image = "10WallDirt4.png", .x = 861, .y = 471, .edge = 0.5f},
    {.image = "10WallDirt5.png", .x = 688, .y = 450, .edge = 0.5f, .rotation = -20},
    {.image = "10WallDirt6.png", .x = 248, .y = 759, .edge = -1},
    {.image = "10WallDirt7.png", .x = 378, .y = 495, .edge = -0.5f, .rotation = 20},
    {.image = "10WallDirt8.png", .x = 973, .y = 377, .edge = 1},
    {.image = "10WallDirt9.png", .x = 288, .y = 335, .edge = -0.5f},
    {.image = "10WallDirt10.png", .x = 534, .y = 578},
    {.image = "10WallDirt11.png", .x = 769, .y = 634},
    {.image = "10WallDirt12.png", .x = 955, .y = 675, .edge = 1},
};

// Row n belongs to row n of kWallDirt and repeats its edge; nothing but the position in the table
// links the two, so add, remove or move rows in both. Long stains get a stretched spot: the second
// stain, turned by -90 at x = 191, has a spot twice as tall and 35 further left, at x = 156.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 453, .y = 728, .scaleX = 2, .scaleY = 1},
    {.image = "WaterImage.png", .x = 156, .y = 567, .edge = -0.72f, .scaleX = 1, .scaleY = 2},
    {.image = "WaterImage.png", .x = 140, .y = 354, .edge = -0.72f, .scaleX = 1, .scaleY = 2},
    {.image = "WaterImage.png", .x = 861, .y = 471, .edge = 0.5f},
    {.image = "WaterImage.png", .x = 688, .y = 450, .edge = 0.5f},
    {.image = "WaterImage.png", .x = 248, .y = 739, .edge = -1, .scaleX = 2, .scaleY = 1},
    {.image = "WaterImage.png", .x = 378, .y = 495, .edge = -0.5f},
    {.image = "WaterImage.png", .x = 973, .y = 377, .edge = 1},
    {.image = "WaterImage.png", .x = 288, .y = 335, .edge = -0.5f},
    {.image = "WaterImage.png", .x = 534, .y = 578},
    {.image = "WaterImage.png", .x = 769, .y = 634, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 955, .y = 675, .edge = 1, .scaleX = 1.5f, .scaleY = 1.5f},
};

// Rows that share an image are varied by scale, flipX and place, so the repeats look less alike. A
// field left out takes the default that DirtSpot gives it.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 661, .y = 100, .edge = 0.35f},
    {.image = "1floorDirt1.png", .x = 342, .y = 367, .edge = -0.3f},
    {.image = "1floorDirt1.png", .x = 962, .y = 333, .edge = 0.8f, .flipX = true},
    {.image = "1floorDirt1.png",
     .x = 191,
     .y = 58,
     .edge = -0.7f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .flipX = true},
    {.image = "1floorDirt1.png", .x = 661, .y = 367, .edge = 0.35f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt1.png", .x = 422, .y = 79, .edge = -0.3f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt1.png", .x = 509, .y = 229, .flipX = true},
    {.image = "2floorDirt3.png", .x = 821, .y = 146, .edge = 0.7f},
    {.image = "2floorDirt3.png", .x = 314, .y = 212, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt4.png", .x = 655, .y = 227, .edge = 0.35f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt5.png", .x = 496, .y = 367},
    {.image = "2floorDirt6.png", .x = 814, .y = 348, .edge = 0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt7.png", .x = 303, .y = 102, .edge = -0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
};

// The room's own mop cleans these after the panel tools.
const DirtSpot kHostDirt[] = {
    {.image = "9floorDirt1.png", .x = 169, .y = 222},
    {.image = "9floorDirt1.png", .x = 895, .y = 132},
    {.image = "9floorDirt1.png", .x = 206, .y = 42},
};

// Art made for several rooms is mixed here, so the image prefixes differ within one table.
const DirtSpot kFloorDust[] = {
    {.image = "10floorDust3.png", .x = 57, .y = 62, .edge = -0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "10floorDust3.png", .x = 539, .y = 97},
    {.image = "10floorDust3.png", .x = 882, .y = 338, .edge = 0.7f},
    {.image = "10floorDust1.png", .x = 417, .y = 375, .edge = -0.3f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "10floorDust2.png", .x = 802, .y = 50, .edge = 0.5f},
    {.image = "1floorDust1.png", .x = 291, .y = 38, .edge = -0.5f, .flipX = true},
    {.image = "1floorDust4.png", .x = 643, .y = 313, .edge = 0.35f},
    {.image = "1floorDust5.png", .x = 346, .y = 210, .edge = -0.3f, .flipX = true},
};

// Three webs hang near the top, at y 718 to 730, and the one at x = 944 is lower, at 560.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 572, .y = 723},
    {.image = "WebNet.png", .x = 203, .y = 718, .edge = -0.7f},
    {.image = "WebNet.png", .x = 944, .y = 560, .edge = 0.8f},
    {.image = "WebNet.png", .x = 761, .y = 730, .edge = 0.5f},
};

} // namespace

// A const at namespace scope is private to its file unless an extern declaration comes first, so
// keep the include of the layouts header above. Designated initialisers must also follow the order
// in which DirtLayout declares its members.
const DirtLayout kLevel09Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .hostDirt = kHostDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainThenItsSpot,
};
