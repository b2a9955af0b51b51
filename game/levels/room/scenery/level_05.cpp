// Level 5, the sitting room: two broken pictures to put together, then three knocked things to set
// straight.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 0, .image = "5BgItem3.png", .x = 520, .y = 440},
    {.slot = 1, .image = "5BgItem1.png", .x = 140, .y = 470},
    {.slot = 2, .image = "5BgItem2.png", .x = 111, .y = 259},
    {.slot = 3, .image = "5BgItem4.png", .x = 520, .y = 650},
    {.slot = 5, .image = "5BgItem5.png", .x = 520, .y = 205},
    {.slot = 4, .image = "5BgItem6.png", .x = 740, .y = 160},
    {.slot = 8, .image = "5BgItem9.png", .x = 310, .y = 120},
    {.slot = 6, .image = "5BgItem7.png", .x = 890, .y = 610, .edge = 0.4f},
    {.slot = 7, .image = "5BgItem8.png", .x = 830, .y = 460, .edge = 0.3f},
};

// The plant has fallen over, the clock, the picture and the vase hang or stand askew, and both pictures
// are broken.
constexpr SceneryChange kDirty[] = {
    {.slot = 2, .at = eng::Vec2{111, 224}},
    {.slot = 3, .image = "5BgItem41.png"},
    {.slot = 5, .image = "5BgItem51.png"},
    {.slot = 1, .rotation = 45},
    {.slot = 2, .rotation = -90},
    {.slot = 3, .rotation = -20},
    {.slot = 4, .rotation = 90},
};

} // namespace

const RoomScenery kRoom5{.pieces = {kPieces}, .dirtyChanges = kDirty};
