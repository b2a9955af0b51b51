// Level 2, a girl's bedroom: only the trash and the panel tools.
#include "game/levels/room/scenery/levels.h"

namespace {

// Describes a room by one table of fixed pieces in slots 1 to 7, which kRoom2 hands over.
constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "2BgItem1.png", .x = 300, .y = 450, .edge = -0.3f},
    {.slot = 2, .image = "2BgItem2.png", .x = 870, .y = 490, .edge = 0.5f},
    {.slot = 3, .image = "2BgItem3.png", .x = 590, .y = 615},
    {.slot = 4, .image = "2BgItem4.png", .x = 650, .y = 450},
    {.slot = 5, .image = "2BgItem5.png", .x = 780, .y = 215, .edge = 0.3f},
    {.slot = 6, .image = "2BgItem6.png", .x = 420, .y = 150},
    {.slot = 7, .image = "2BgItem7.png", .x = 480, .y = 195},
};

} // namespace

// The fields not named here keep their defaults, so this room sets no tools, changes or hooks of
// its own.
const RoomScenery kRoom2{.pieces = {kPieces}};
