// The first room: a few stains on the wall, dirt and dust spread over the floor, webs under the ceiling.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Twenty places, matching the 20 images 1dirt1.png to 1dirt20.png that dustbin_trash.cpp lists for
// room 1. createTrashAndBin pairs position k with image k and stops at the shorter count, so a
// place added here also needs an image and a higher count there. The edge values can't be worked
// out from x: the item at 721 has 0.5, while those at 723 and 724 leave it out.
const TrashSpot kTrash[] = {
    {.x = 724, .y = 110},
    {.x = 540, .y = 259},
    {.x = 721, .y = 250, .edge = 0.5f},
    {.x = 388, .y = 280},
    {.x = 506, .y = 353},
    {.x = 90, .y = 154, .edge = -1},
    {.x = 274, .y = 236},
    {.x = 588, .y = 125},
    {.x = 207, .y = 142, .edge = -0.5f},
    {.x = 137, .y = 255, .edge = -1},
    {.x = 302, .y = 366},
    {.x = 69, .y = 41, .edge = -1},
    {.x = 723, .y = 376},
    {.x = 299, .y = 80},
    {.x = 568, .y = 47},
    {.x = 821, .y = 200, .edge = 1},
    {.x = 687, .y = 294},
    {.x = 697, .y = 175},
    {.x = 429, .y = 181},
    {.x = 187, .y = 350, .edge = -0.5f},
};

// Nine stains, in the same order as the nine entries of kWaterSpots. Keep the two tables equal in
// length and order when adding or removing a stain.
const DirtSpot kWallDirt[] = {
    {.image = "1Dirrt3.png", .x = 384, .y = 582, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1Dirrt3.png", .x = 410, .y = 693, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1Dirrt3.png", .x = 611, .y = 626},
    {.image = "1Dirrt3.png", .x = 977, .y = 555, .scaleX = 0.7f, .scaleY = 0.7f},
    {.image = "1Dirrt2.png", .x = 504, .y = 643},
    {.image = "1Dirrt2.png", .x = 937, .y = 415, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "1Dirrt4.png", .x = 105, .y = 605},
    {.image = "1Dirrt5.png", .x = 934, .y = 628},
    {.image = "1Dirrt2.png", .x = 397, .y = 503},
};

// Entry n lies on stain n of kWallDirt. Seven share the stain's exact place; the other two sit
// nearer the middle, 105 becoming 120 and 934 becoming 920, with scales of 2 and 1.5.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 384, .y = 582, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 410, .y = 693, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 611, .y = 626},
    {.image = "WaterImage2.png", .x = 977, .y = 555},
    {.image = "WaterImage.png", .x = 504, .y = 643},
    {.image = "WaterImage.png", .x = 937, .y = 415, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage1.png", .x = 120, .y = 605, .scaleX = 2, .scaleY = 2},
    {.image = "WaterImage2.png", .x = 920, .y = 628, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 397, .y = 503},
};

// Two images cover six places; scaleX and scaleY are equal wherever they are given, so the
// pictures keep their proportions.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 649, .y = 129},
    {.image = "1floorDirt1.png", .x = 312, .y = 232},
    {.image = "1floorDirt1.png", .x = 319, .y = 361},
    {.image = "1floorDirt2.png", .x = 819, .y = 240, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "1floorDirt1.png", .x = 709, .y = 355, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDirt2.png", .x = 476, .y = 373},
};

// All eleven entries leave the scale to DirtSpot's default.
const DirtSpot kFloorDust[] = {
    {.image = "1floorDust3.png", .x = 238, .y = 378}, {.image = "1floorDust3.png", .x = 425, .y = 267},
    {.image = "1floorDust3.png", .x = 501, .y = 411}, {.image = "1floorDust3.png", .x = 590, .y = 353},
    {.image = "1floorDust1.png", .x = 230, .y = 60},  {.image = "1floorDust1.png", .x = 261, .y = 271},
    {.image = "1floorDust2.png", .x = 344, .y = 159}, {.image = "1floorDust4.png", .x = 354, .y = 365},
    {.image = "1floorDust5.png", .x = 716, .y = 362}, {.image = "1floorDust4.png", .x = 865, .y = 101},
    {.image = "1floorDust1.png", .x = 797, .y = 270},
};

// Three webs hang above y 700; the fourth is lower, at the right side.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 239, .y = 716},
    {.image = "WebNet.png", .x = 824, .y = 722},
    {.image = "WebNet.png", .x = 579, .y = 728},
    {.image = "WebNet.png", .x = 1017, .y = 477},
};

} // namespace

// Designated initializers must follow the order in which DirtLayout declares its fields, so a new
// table goes in at its field's place. Rooms 2 and 7 use the other stain order, StainThenItsSpot.
const DirtLayout kLevel01Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainsThenSpots,
};
