// The pink sea-side house.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Each row gives a place and no picture. The edge value follows x, running from -1 at the far left
// to 1 at the far right and left out near the middle: x 46 has -1, 318 has -0.3, 472 has none, 700
// has 0.35 and 978 has 1. A piece moved sideways therefore needs the edge of its new neighbours,
// not its old one. All 23 places keep y below 400, under the wall marks.
const TrashSpot kTrash[] = {
    {.x = 101, .y = 382, .edge = -0.8f},
    {.x = 854, .y = 305, .edge = 0.7f},
    {.x = 258, .y = 118, .edge = -0.5f},
    {.x = 550, .y = 317},
    {.x = 702, .y = 37, .edge = 0.35f},
    {.x = 46, .y = 181, .edge = -1},
    {.x = 318, .y = 352, .edge = -0.3f},
    {.x = 472, .y = 34},
    {.x = 187, .y = 251, .edge = -0.7f},
    {.x = 700, .y = 191, .edge = 0.35f},
    {.x = 94, .y = 278, .edge = -0.8f},
    {.x = 547, .y = 171},
    {.x = 705, .y = 331, .edge = 0.35f},
    {.x = 113, .y = 37, .edge = -0.8f},
    {.x = 387, .y = 222, .edge = -0.3f},
    {.x = 978, .y = 369, .edge = 1},
    {.x = 147, .y = 168, .edge = -0.72f},
    {.x = 206, .y = 362, .edge = -0.5f},
    {.x = 40, .y = 338, .edge = -1},
    {.x = 416, .y = 130, .edge = -0.3f},
    {.x = 281, .y = 228, .edge = -0.5f},
    {.x = 436, .y = 377},
    {.x = 590, .y = 40},
};

// Row k here and row k of kWaterSpots belong together: both tables have 15 rows, the places differ
// by at most 5 units on either axis, and the edge is the same. The fourth stain, for instance, is
// at 51, 561 and its spot at 46, 566, both with edge -1. Adding, removing or moving a stain means
// doing the same to the other table, or the later pairs slip by one. Designated initialisers must
// also follow the order in which the struct declares its members, so rotation comes after the
// scales.
const DirtSpot kWallDirt[] = {
    {.image = "5WallDirt4.png", .x = 775, .y = 502, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "5WallDirt5.png",
     .x = 288,
     .y = 547,
     .edge = -0.5f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .rotation = 10},
    {.image = "5WallDirt6.png", .x = 557, .y = 692, .scaleX = 0.8f, .scaleY = 0.8f, .rotation = 15},
    {.image = "5WallDirt7.png", .x = 51, .y = 561, .edge = -1, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "5WallDirt8.png", .x = 810, .y = 705, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "5WallDirt9.png", .x = 510, .y = 464, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "5WallDirt10.png",
     .x = 961,
     .y = 505,
     .edge = 0.8f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .rotation = 15},
    {.image = "5WallDirt11.png", .x = 367, .y = 710, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "5WallDirt12.png", .x = 190, .y = 716, .edge = -0.7f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "5WallDirt13.png", .x = 644, .y = 545, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "5WallDirt14.png",
     .x = 685,
     .y = 719,
     .edge = 0.35f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 15},
    {.image = "5WallDirt15.png", .x = 161, .y = 519, .edge = -0.7f, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "2WallDirt1.png", .x = 420, .y = 581, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2WallDirt1.png", .x = 764, .y = 594, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2WallDirt1.png", .x = 534, .y = 583, .scaleX = 0.9f, .scaleY = 0.9f},
};

// No spray stage here: the spots stay parked, these places only pair them with their stains.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 775, .y = 497, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 288, .y = 547, .edge = -0.5f},
    {.image = "WaterImage.png", .x = 557, .y = 692},
    {.image = "WaterImage.png", .x = 46, .y = 566, .edge = -1, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 810, .y = 705, .edge = 0.5f},
    {.image = "WaterImage.png", .x = 515, .y = 469, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 966, .y = 505, .edge = 0.8f},
    {.image = "WaterImage.png", .x = 367, .y = 715, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 190, .y = 721, .edge = -0.7f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 644, .y = 545, .edge = 0.35f},
    {.image = "WaterImage.png", .x = 685, .y = 719, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 161, .y = 519, .edge = -0.7f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 420, .y = 581, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 764, .y = 594, .edge = 0.5f},
    {.image = "WaterImage.png", .x = 529, .y = 583, .scaleX = 1.2f, .scaleY = 1.2f},
};

// The first three are rubbed; the rest are loose things the broom flicks away.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 517, .y = 377, .scaleX = 0.8f, .scaleY = 0.8f, .flipX = true},
    {.image = "1floorDirt1.png", .x = 972, .y = 347, .edge = 0.8f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1floorDirt1.png", .x = 190, .y = 55, .edge = -0.7f, .flipX = true},
    {.image = "2floorDirt1.png", .x = 756, .y = 90, .edge = 0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt1.png", .x = 472, .y = 83},
    {.image = "2floorDirt1.png", .x = 739, .y = 375, .edge = 0.5f},
    {.image = "2floorDirt1.png", .x = 306, .y = 275, .edge = -0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt3.png", .x = 603, .y = 214, .edge = 0.35f},
    {.image = "2floorDirt4.png", .x = 751, .y = 235, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt5.png", .x = 458, .y = 248, .flipX = true},
    {.image = "2floorDirt5.png", .x = 609, .y = 98, .edge = 0.35f},
    {.image = "2floorDirt6.png", .x = 334, .y = 107, .edge = -0.3f},
    {.image = "2floorDirt6.png", .x = 400, .y = 382, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt6.png", .x = 298, .y = 381, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt7.png", .x = 855, .y = 375, .edge = 0.7f, .flipX = true},
    {.image = "17floorDirt1.png", .x = 626, .y = 345, .edge = 0.35f},
    {.image = "17floorDirt1.png", .x = 452, .y = 162, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "17floorDirt1.png", .x = 316, .y = 192, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "17floorDirt1.png", .x = 368, .y = 33, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
};

// The mop's table: row 2 of kPanelToolDirt names floorDust both as the pieces to fade and as what
// the mop must touch. A picture can serve several rows, told apart by scale or flipX, as with the
// two rows of 11floorDust2.png, of which the second is mirrored. A member left out of a row takes
// the default the struct gives it, so a row without scales is not a row of size zero.
const DirtSpot kFloorDust[] = {
    {.image = "11floorDust1.png", .x = 62, .y = 48, .edge = -0.8f},
    {.image = "11floorDust1.png", .x = 760, .y = 308, .edge = 0.5f},
    {.image = "11floorDust1.png", .x = 414, .y = 323, .edge = -0.3f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "11floorDust2.png", .x = 577, .y = 52, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "11floorDust2.png",
     .x = 315,
     .y = 53,
     .edge = -0.3f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "1floorDust4.png", .x = 770, .y = 159, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1floorDust4.png", .x = 592, .y = 262},
    {.image = "1floorDust4.png", .x = 430, .y = 195, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
};

// This level's row in kLevelRules lists panel tools 1, 2, 4 and 5, so the web brush does have a
// stage here and these four rows are its work. The order of stages comes from that row and not
// from this file: panelToolAfter gives 1 for tool 0, and 4 for tool 2 because the spray is left
// out.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 458, .y = 732},
    {.image = "WebNet.png", .x = 822, .y = 706, .edge = 0.7f},
    {.image = "WebNet.png", .x = 83, .y = 564, .edge = -0.8f},
    {.image = "WebNet.png", .x = 265, .y = 726, .edge = -0.5f},
};

} // namespace

// This stands outside the unnamed namespace because other files must link to it. A const object at
// namespace scope is private to its file by default; the extern declaration in the included header
// is what gives this one external linkage. The tables above stay private, which lets other levels
// use the same names such as kTrash. SpotsParked goes with the missing spray stage, so giving this
// level tool 3 in kLevelRules would call for another stainOrder as well. No row counts are written
// here, so a table can grow without a change to this initialiser.
const DirtLayout kLevel20Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::SpotsParked,
};
