// Level 15, the study: the picture's puzzle.
#include "game/levels/room/scenery/levels.h"

namespace {

// Describes a room by six fixed pieces alone, handed over through kRoom15.
constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "15BgItem1.png", .x = 140, .y = 500, .edge = -0.4f},
    {.slot = 2, .image = "15BgItem2.png", .x = 300, .y = 180},
    {.slot = 3, .image = "15BgItem3.png", .x = 280, .y = 310},
    {.slot = 4, .image = "15BgItem4.png", .x = 640, .y = 470},
    {.slot = 5, .image = "15BgItem5.png", .x = 960, .y = 330, .edge = 0.5f},
    {.slot = 6, .image = "15BgItem6.png", .x = 820, .y = 610, .edge = 0.3f},
};

} // namespace

// No dirtyChanges or cleanChanges are set, so this table gives the pieces one look for both
// states.
const RoomScenery kRoom15{.pieces = {kPieces}};
