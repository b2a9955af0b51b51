// A girl's bedroom: stains over the wallpaper, toys' mess on the boards.
#include "game/levels/cleaning/layouts/level_layouts.h"

namespace {

// Twenty-five places for the 25 images 2dirt1.png to 2dirt25.png of room 2. The order matters
// beyond the pairing with images: the hand starts from the first trash item, and pickUpTrash takes
// the first item in its list that contains the touch, so where two overlap the earlier one wins.
// The edge value rises in steps with x: -1 at 36 and 44, -0.8 from 54, -0.3 at 434, none at 445
// and 600, 0.35 from 604 and 1 at 984. A moved item may therefore need the value of its new
// neighbours.
const TrashSpot kTrash[] = {
    {.x = 78, .y = 288, .edge = -0.8f},  {.x = 445, .y = 249},
    {.x = 774, .y = 240, .edge = 0.5f},  {.x = 251, .y = 48, .edge = -0.5f},
    {.x = 604, .y = 54, .edge = 0.35f},  {.x = 984, .y = 329, .edge = 1},
    {.x = 44, .y = 83, .edge = -1},      {.x = 827, .y = 31, .edge = 0.7f},
    {.x = 264, .y = 225, .edge = -0.5f}, {.x = 600, .y = 378},
    {.x = 434, .y = 94, .edge = -0.3f},  {.x = 249, .y = 379, .edge = -0.5f},
    {.x = 783, .y = 384, .edge = 0.5f},  {.x = 618, .y = 220, .edge = 0.35f},
    {.x = 54, .y = 377, .edge = -0.8f},  {.x = 130, .y = 186, .edge = -0.72f},
    {.x = 397, .y = 374, .edge = -0.3f}, {.x = 136, .y = 361, .edge = -0.72f},
    {.x = 36, .y = 187, .edge = -1},     {.x = 793, .y = 128, .edge = 0.5f},
    {.x = 164, .y = 269, .edge = -0.7f}, {.x = 141, .y = 89, .edge = -0.72f},
    {.x = 713, .y = 34, .edge = 0.35f},  {.x = 889, .y = 315, .edge = 0.7f},
    {.x = 64, .y = 334, .edge = -0.8f},
};

// Each of the twelve images is used once, and the edge values follow the same steps across x as
// the trash does. Five stains are turned by 10 or 15 in either direction; their water spots are
// not.
const DirtSpot kWallDirt[] = {
    {.image = "2WallDirt1.png", .x = 466, .y = 525},
    {.image = "2WallDirt2.png", .x = 930, .y = 542, .edge = 0.8f, .rotation = 15},
    {.image = "2WallDirt3.png", .x = 87, .y = 495, .edge = -0.8f, .rotation = -10},
    {.image = "2WallDirt4.png", .x = 220, .y = 717, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2WallDirt5.png", .x = 677, .y = 704, .edge = 0.35f},
    {.image = "2WallDirt6.png", .x = 694, .y = 496, .edge = 0.35f},
    {.image = "2WallDirt7.png",
     .x = 264,
     .y = 525,
     .edge = -0.5f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 15},
    {.image = "2WallDirt8.png", .x = 473, .y = 714, .rotation = -10},
    {.image = "2WallDirt9.png",
     .x = 840,
     .y = 709,
     .edge = 0.7f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .rotation = 10},
    {.image = "2WallDirt10.png", .x = 352, .y = 694, .edge = -0.3f, .rotation = -10},
    {.image = "2WallDirt11.png", .x = 573, .y = 707, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2WallDirt12.png", .x = 579, .y = 486, .scaleX = 0.8f, .scaleY = 0.8f},
};

// Entry n belongs to stain n of kWallDirt, at most 5 away on each axis: the first stain at 466,
// 525 has its spot at 461, 530. Both entries of a pair carry the same edge, so change them
// together or the two will no longer agree. The scale is set apart from the stain's: the seventh
// stain has 0.8 and its spot 1.2.
const DirtSpot kWaterSpots[] = {
    {.image = "WaterImage.png", .x = 461, .y = 530, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 925, .y = 542, .edge = 0.8f, .scaleX = 1.5f, .scaleY = 1.5f},
    {.image = "WaterImage.png", .x = 87, .y = 500, .edge = -0.8f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 225, .y = 717, .edge = -0.5f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 672, .y = 704, .edge = 0.35f},
    {.image = "WaterImage.png", .x = 699, .y = 496, .edge = 0.35f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 259, .y = 530, .edge = -0.5f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 468, .y = 714, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 840, .y = 714, .edge = 0.7f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "WaterImage.png", .x = 347, .y = 699, .edge = -0.3f, .scaleX = 1.2f, .scaleY = 1.2f},
    {.image = "WaterImage.png", .x = 568, .y = 712},
    {.image = "WaterImage.png", .x = 579, .y = 491},
};

// Fifteen pieces, some sharing an image. The six with 1floorDirt1.png vary by scale or by flipX,
// and 1Dirrt3.png, a wall stain in room 1, lies on the floor here.
const DirtSpot kFloorDirt[] = {
    {.image = "1floorDirt1.png", .x = 542, .y = 139, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1floorDirt1.png", .x = 920, .y = 370, .edge = 0.8f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1floorDirt1.png", .x = 201, .y = 48, .edge = -0.7f, .flipX = true},
    {.image = "1floorDirt1.png", .x = 321, .y = 355, .edge = -0.3f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "1floorDirt1.png", .x = 817, .y = 86, .edge = 0.5f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "1floorDirt1.png", .x = 668, .y = 367, .edge = 0.35f, .flipX = true},
    {.image = "1Dirrt3.png",
     .x = 370,
     .y = 126,
     .edge = -0.3f,
     .scaleX = 1.1f,
     .scaleY = 1.1f,
     .flipX = true},
    {.image = "1Dirrt3.png", .x = 496, .y = 355, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "2floorDirt1.png", .x = 696, .y = 230, .edge = 0.35f, .scaleX = 1.1f, .scaleY = 1.1f},
    {.image = "2floorDirt1.png",
     .x = 836,
     .y = 246,
     .edge = 0.7f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .flipX = true},
    {.image = "2floorDirt3.png", .x = 676, .y = 59, .edge = 0.35f, .flipX = true},
    {.image = "2floorDirt4.png",
     .x = 798,
     .y = 349,
     .edge = 0.5f,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .flipX = true},
    {.image = "2floorDirt5.png", .x = 562, .y = 241, .scaleX = 1.1f, .scaleY = 1.1f, .flipX = true},
    {.image = "2floorDirt6.png", .x = 524, .y = 41},
    {.image = "2floorDirt7.png", .x = 375, .y = 256, .edge = -0.3f, .scaleX = 1.1f, .scaleY = 1.1f},
};

// The four entries with 1floorDust3.png all look different: one is plain, and three are mirrored
// at the default scale, 0.9 and 0.8.
const DirtSpot kFloorDust[] = {
    {.image = "1floorDust1.png", .x = 52, .y = 68, .edge = -0.8f},
    {.image = "1floorDust1.png", .x = 687, .y = 141, .edge = 0.35f, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "1floorDust2.png", .x = 406, .y = 323, .edge = -0.3f, .flipX = true},
    {.image = "1floorDust3.png", .x = 373, .y = 44, .edge = -0.3f, .flipX = true},
    {.image = "1floorDust3.png",
     .x = 861,
     .y = 376,
     .edge = 0.7f,
     .scaleX = 0.9f,
     .scaleY = 0.9f,
     .flipX = true},
    {.image = "1floorDust3.png", .x = 643, .y = 333, .edge = 0.35f},
    {.image = "1floorDust3.png", .x = 526, .y = 182, .scaleX = 0.8f, .scaleY = 0.8f, .flipX = true},
    {.image = "1floorDust4.png", .x = 341, .y = 192, .edge = -0.3f, .scaleX = 0.8f, .scaleY = 0.8f},
    {.image = "1floorDust5.png", .x = 537, .y = 61, .scaleX = 0.9f, .scaleY = 0.9f},
    {.image = "10floorDust1.png", .x = 822, .y = 169, .edge = 0.7f},
};

// Three webs hang at y 720 or higher, and the last is at the left side at 541. C++ allows no empty
// array here, so a room without webs would have to leave the field out of its layout instead.
const DirtSpot kWebs[] = {
    {.image = "WebNet.png", .x = 757, .y = 730, .edge = 0.5f},
    {.image = "WebNet.png", .x = 271, .y = 732, .edge = -0.5f},
    {.image = "WebNet.png", .x = 514, .y = 720},
    {.image = "WebNet.png", .x = 81, .y = 541, .edge = -0.8f},
};

} // namespace

// The table names repeat from room to room; the unnamed namespace keeps them apart, and this
// object is what gathers them for use outside. A const object at namespace scope is private to its
// file unless an earlier declaration makes it extern, so the name has to match the one in the
// header.
const DirtLayout kLevel02Dirt = {
    .trash = kTrash,
    .wallDirt = kWallDirt,
    .waterSpots = kWaterSpots,
    .floorDirt = kFloorDirt,
    .floorDust = kFloorDust,
    .webs = kWebs,
    .stainOrder = StainOrder::StainThenItsSpot,
};
