// Level 3, the living room: the paint brush, the broken picture's puzzle, then five tilted things to
// straighten (slots 2 to 6). Each tilted thing lies where the hand shows it: two books on the sofa, one on
// the rug, the clock by the flowers. The broken picture hangs low enough to stay clear of the home button.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 14, .image = "3BgItem15.png", .x = 470, .y = 150},
    {.slot = 1, .image = "3BgItem1.png", .x = 300, .y = 360, .edge = -0.3f},
    {.slot = 12, .image = "3BgItem13.png", .x = 580, .y = 215},
    {.slot = 2, .image = "3BgItem2.png", .x = 275, .y = 600},
    {.slot = 3, .image = "3BgItem3.png", .x = 338, .y = 378, .edge = -0.5f},
    {.slot = 7, .image = "3BgItem4.png", .x = 850, .y = 650, .edge = 0.3f},
    {.slot = 4, .image = "3BgItem5.png", .x = 339, .y = 288, .edge = -0.5f},
    {.slot = 5, .image = "3BgItem6.png", .x = 326, .y = 208, .edge = -0.5f},
    {.slot = 6, .image = "3BgItem7.png", .x = 650, .y = 500},
    {.slot = 8, .image = "3BgItem8.png", .x = 105, .y = 555, .edge = -0.5f},
    {.slot = 9, .image = "3BgItem10.png", .x = 800, .y = 420},
    {.slot = 10, .image = "3BgItem11.png", .x = 950, .y = 320, .edge = 0.5f},
    {.slot = 11, .image = "3BgItem12.png", .x = 470, .y = 630},
    {.slot = 13, .image = "3BgItem14.png", .x = 640, .y = 355},
};

// The tilted things and the broken picture of a room still to tidy.
constexpr SceneryChange kDirty[] = {
    {.slot = 2, .rotation = 45}, {.slot = 3, .rotation = -90}, {.slot = 4, .rotation = 90},
    {.slot = 5, .rotation = 30}, {.slot = 6, .rotation = -45}, {.slot = 8, .image = "3BgItem9.png"},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 2, .image = "7PaintTool.png", .anchor = {0.95f, 0.6f}, .flipX = true, .area = {180, 140}},
};

} // namespace

const RoomScenery kRoom3{
    .pieces = {kPieces},
    .dirtyChanges = kDirty,
    .closeUpDirt = true,
    .tools = kTools,
};
