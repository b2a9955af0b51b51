// Level 12, the Halloween room: two pictures to put together.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "12BgItem1.png", .x = 150, .y = 210, .edge = -0.4f},
    {.slot = 2, .image = "12BgItem2.png", .x = 880, .y = 300, .edge = 0.4f},
    {.slot = 3, .image = "12BgItem3.png", .x = 300, .y = 150},
    {.slot = 4, .image = "12BgItem4.png", .x = 650, .y = 230},
    {.slot = 5, .image = "12BgItem5.png", .x = 440, .y = 290},
};

// Mended before: the second picture shows its whole picture.
constexpr SceneryChange kClean[] = {
    {.slot = 5, .image = "12BgItem51.png"},
};

} // namespace

const RoomScenery kRoom12{.pieces = {kPieces}, .cleanChanges = kClean};
