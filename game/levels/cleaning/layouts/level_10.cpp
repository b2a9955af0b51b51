// The horse's stable: mud on the bricks, muck on the sand for the room's own mop, many webs.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Lays out the dirt of one room as constant tables and joins them in kLevel10Dirt, with nothing
// computed on the way. Wall stains and water spots form pairs by row, while the other tables stand
// alone. The unnamed namespace keeps the table names local, since other layout files define the
// same ones; including two such files in one source file would make them clash. Edge steps
// outwards with x in these tables: nothing at 573, 0.5 at 759 and 1 at 975, with negative values
// on the left.
const TrashSpot kTrash[] = {
    {.x = 112, .y = 271, .edge = -0.8f},
    {.x = 544, .y = 289},
    {.x = 798, .y = 47, .edge = 0.5f},
    {.x = 975, .y = 340, .edge = 1},
    {.x = 356, .y = 45, .edge = -0.3f},
    {.x = 117, .y = 39, .edge = -0.8f},
    {.x = 573, .y = 53},
    {.x = 759, .y = 307, .edge = 0.5f},
    {.x = 309, .y = 386, .edge = -0.3f},
    {.x = 336, .y = 221, .edge = -0.3f},
    {.x = 93, .y = 373, .edge = -0.8f},
};

// Each of the twelve images appears once, in numeric order, which makes a missing row easy to
// spot. The art is the same as in level 9, but here many stains are shrunk to 0.8 or 0.9 and
// turned by 15 degrees at most, so the two walls don't look alike.
const DirtSpot kWallDirt[] = {
    {.image = "10WallDirt1.png", .x = 753, .y = 629, .edge = 0.5f, .rotation = 15},
    {.image = "10WallDirt2.png", .x = 228, .y = 580, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "10WallDirt3.png", .x = 496, .y = 506, .scaleX = 0.8f, .scaleY = 0.8f, .rotation = 15},
    {.image = "10WallDirt4.png",
     .x = 945,
     .y = 506,
     .edge = 0.8f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = -10},
    {.image = "10WallDirt5.png", .x = 432, .y = 707, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "10WallDirt6.png", .x = 591, .y = 670},
    {.image = "10WallDirt7.png", .x = 61, .y = 486, .edge = -0.8f, .rotation = 15},
    {.image = "10WallDirt8.png", .x = 677, .y = 478, .edge = 0.35f},
    {.image = "10WallDirt9.png",
     .x = 351,
     .y = 553,
     .edge = -0.3f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .rotation = 10},
    {.image = "10WallDirt10.png", .x = 804, .y = 503, .edge = 0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "10WallDirt11.png",
     .x = 293,
     .y = 691,
     .edge = -0.5f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 10},
    {.image = "10WallDirt12.png", .x = 215, .y = 473, .edge = -0.5f},
};

// Row n is the spot for row n of kWallDirt, with the same edge, so the two tables must keep equal
// length and order. A spot lies within 5 units of its stain on each axis: the third stain at (496,
// 506) has its spot at (491, 511). The spot's scale is chosen separately and must not be copied
// from the stain: the eleventh stain is drawn at 0.8 and its spot at 1.2. Spots carry no rotation,
// even where the stain is turned.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 753, .y = 629, .edge = 0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 228, .y = 580, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 491, .y = 511},
    {.image = "WaterImage.png", .x = 950, .y = 511, .edge = 0.8f},
    {.image = "WaterImage.png", .x = 432, .y = 707, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 591, .y = 670, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 56, .y = 486, .edge = -0.8f},
    {.image = "WaterImage.png", .x = 682, .y = 473, .edge = 0.35f},
    {.image = "WaterImage.png", .x = 351, .y = 553, .edge = -0.3f},
    {.image = "WaterImage.png", .x = 809, .y = 503, .edge = 0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 293, .y = 696, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 210, .y = 473, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
};

// Image names are plain strings that the compiler can't check, so a misspelt one still builds.
// Keep 1Dirrt3.png exactly as written, because level 11 uses the same name. Scale is given as an
// equal scaleX and scaleY pair; setting just one would stretch the picture.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 559, .y = 371, .flipX = true},
    {.image = "1floorDirt1.png",
     .x = 195,
     .y = 56,
     .edge = -0.7f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "1floorDirt1.png", .x = 700, .y = 69, .edge = 0.35f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1Dirrt3.png", .x = 933, .y = 332, .edge = 0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1Dirrt3.png", .x = 451, .y = 112, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt1.png",
     .x = 312,
     .y = 350,
     .edge = -0.3f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "2floorDirt1.png", .x = 737, .y = 235, .edge = 0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "2floorDirt3.png", .x = 765, .y = 375, .edge = 0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt3.png", .x = 598, .y = 207},
    {.image = "2floorDirt4.png", .x = 443, .y = 254},
    {.image = "2floorDirt5.png", .x = 319, .y = 157, .edge = -0.3f},
    {.image = "2floorDirt6.png", .x = 828, .y = 122, .edge = 0.7f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt7.png", .x = 571, .y = 68, .flipX = true},
};

// The room's own mop cleans these after the panel tools.
const DirtSpot kHostDirt[] = {
    {.image = "9floorDirt1.png", .x = 422, .y = 380, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "9floorDirt1.png", .x = 318, .y = 42, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "9floorDirt1.png", .x = 713, .y = 147, .edge = 0.35f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "9floorDirt1.png", .x = 970, .y = 376, .edge = 0.8f, .scaleX = 0.9f, .scaleY = 0.9f},
};

// The three 10floorDust3.png rows differ in scale, and one is mirrored as well, which hides the
// repeat. Where flipX is left out the row takes the default from DirtSpot.
const DirtSpot kFloorDust[] = {
    {.image = "10floorDust3.png", .x = 318, .y = 263, .edge = -0.3f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "10floorDust3.png", .x = 670, .y = 301, .edge = 0.35f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "10floorDust3.png",
     .x = 74,
     .y = 42,
     .edge = -0.8f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "10floorDust1.png", .x = 702, .y = 40, .edge = 0.35f},
    {.image = "10floorDust2.png", .x = 444, .y = 45, .flipX = true},
    {.image = "1floorDust1.png", .x = 910, .y = 341, .edge = 0.8f, .flipX = true},
    {.image = "1floorDust4.png", .x = 494, .y = 187, .scaleX = 1.1f, .scaleY = 1.1f, .flipX = true},
    {.image = "1floorDust5.png", .x = 256, .y = 55, .edge = -0.5f, .scaleX = 0.9f, .scaleY = 0.9f},
};

// The webs hang in two bands, one at y 726 to 733 and one at y 541 to 579. The last row is the
// only one scaled down: at x = 349 it fits between its neighbours in the upper band at 213 and
// 478, where the next gap, from 478 to 714, stays open.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 714, .y = 733, .edge = 0.35f},
    {.image = "WebNet.png", .x = 213, .y = 726, .edge = -0.5f},
    {.image = "WebNet.png", .x = 478, .y = 732},
    {.image = "WebNet.png", .x = 934, .y = 545, .edge = 0.8f},
    {.image = "WebNet.png", .x = 589, .y = 542},
    {.image = "WebNet.png", .x = 163, .y = 541, .edge = -0.7f},
    {.image = "WebNet.png", .x = 402, .y = 541, .edge = -0.3f},
    {.image = "WebNet.png", .x = 777, .y = 579, .edge = 0.5f},
    {.image = "WebNet.png", .x = 349, .y = 729, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
};

} // namespace

// StainThenItsSpot treats a stain and its spot as a pair, so this choice leans on the matching
// rows of kWallDirt and kWaterSpots. The tables have static storage and last as long as this
// layout does.
const DirtLayout kLevel10Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .hostDirt = kHostDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainThenItsSpot,
};
