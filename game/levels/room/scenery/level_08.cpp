// Level 8, the bedroom under the stars: the paint brush over the close-up dirt.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "8BgItem1.png", .x = 420, .y = 450},
    {.slot = 2, .image = "8BgItem2.png", .x = 820, .y = 610, .edge = 0.3f},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 2, .image = "7PaintTool.png", .anchor = {0.95f, 0.6f}, .flipX = true, .area = {180, 140}},
};

} // namespace

const RoomScenery kRoom8{.pieces = {kPieces}, .closeUpDirt = true, .tools = kTools};
