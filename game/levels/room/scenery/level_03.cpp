// Level 3, the living room: the paint brush, the broken picture's puzzle, then five tilted things to
// straighten (slots 2 to 6).
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 14, .image = "3BgItem15.png", .x = 470, .y = 150},
    {.slot = 1, .image = "3BgItem1.png", .x = 300, .y = 430, .edge = -0.3f},
    {.slot = 12, .image = "3BgItem13.png", .x = 580, .y = 215},
    {.slot = 2, .image = "3BgItem2.png", .x = 275, .y = 600},
    {.slot = 3, .image = "3BgItem3.png", .x = 520, .y = 300},
    {.slot = 7, .image = "3BgItem4.png", .x = 850, .y = 650, .edge = 0.3f},
    {.slot = 4, .image = "3BgItem5.png", .x = 790, .y = 651, .edge = 0.3f},
    {.slot = 5, .image = "3BgItem6.png", .x = 910, .y = 651, .edge = 0.3f},
    {.slot = 6, .image = "3BgItem7.png", .x = 940, .y = 500, .edge = 0.4f},
    {.slot = 8, .image = "3BgItem8.png", .x = 110, .y = 640, .edge = -0.5f},
    {.slot = 9, .image = "3BgItem10.png", .x = 720, .y = 450},
    {.slot = 10, .image = "3BgItem11.png", .x = 950, .y = 320, .edge = 0.5f},
    {.slot = 11, .image = "3BgItem12.png", .x = 540, .y = 605},
    {.slot = 13, .image = "3BgItem14.png", .x = 640, .y = 355},
};

// The tilted things and the broken picture of a room still to tidy.
constexpr SceneryChange kDirty[] = {
    {.slot = 2, .rotation = 45}, {.slot = 3, .rotation = -90}, {.slot = 4, .rotation = 90},
    {.slot = 5, .rotation = 30}, {.slot = 6, .rotation = -45}, {.slot = 8, .image = "3BgItem9.png"},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 2, .image = "7PaintTool.png", .anchor = {0.95f, 0.6f}, .flipX = true},
};

} // namespace

const RoomScenery kRoom3{
    .pieces = {kPieces},
    .dirtyChanges = kDirty,
    .closeUpDirt = true,
    .tools = kTools,
};
