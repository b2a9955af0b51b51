// Level 6, the garden with its fountain: only the trash and the panel tools.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 2, .image = "6BgItem2.png", .x = 512, .y = 470, .wide = true},
    {.slot = 3, .image = "6BgItem3.png", .x = 860, .y = 420, .edge = 0.5f},
    {.slot = 1, .image = "6BgItem1.png", .x = 160, .y = 560, .edge = -0.5f},
    {.slot = 4, .image = "6BgItem4.png", .x = 760, .y = 300, .edge = 0.2f},
    {.slot = 5,
     .image = "6Fountain1.png",
     .x = 450,
     .y = 320,
     .frames = {"6Fountain1.png", "6Fountain2.png", "6Fountain3.png", "6Fountain4.png", "6Fountain5.png",
                "6Fountain6.png"},
     .frameTime = 0.2f},
};

} // namespace

const RoomScenery kRoom6{.pieces = {kPieces}};
