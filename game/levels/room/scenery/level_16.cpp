// Level 16, the nursery: the picture over the bed's corner is a puzzle; it hangs under the hand's point
// and low enough to stay clear of the home button.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "16BgItem1.png", .x = 520, .y = 440},
    {.slot = 2, .image = "16BgItem2.png", .x = 800, .y = 290, .edge = 0.3f},
    {.slot = 3, .image = "16BgItem3.png", .x = 880, .y = 610, .edge = 0.4f},
    {.slot = 8, .image = "16BgItem9.png", .x = 470, .y = 160},
    {.slot = 5, .image = "16BgItem6.png", .x = 640, .y = 130},
    {.slot = 6, .image = "16BgItem7.png", .x = 330, .y = 690},
    {.slot = 7, .image = "16BgItem8.png", .x = 790, .y = 450, .edge = 0.2f},
    {.slot = 9, .image = "16BgItem10.png", .x = 690, .y = 680},
    {.slot = 10, .image = "16BgItem11.png", .x = 140, .y = 525, .edge = -0.5f},
    {.slot = 4, .image = "16BgItem4.png", .x = 360, .y = 200, .scaleX = 0.9f, .scaleY = 0.9f},
};

// Mended before: the picture shows the snowman.
constexpr SceneryChange kClean[] = {
    {.slot = 10, .image = "16BgItem12.png"},
};

} // namespace

const RoomScenery kRoom16{.pieces = {kPieces}, .cleanChanges = kClean};
