// Level 9, the barn: the pig blinks while the mop wipes the floor and is rinsed in the bin.
#include "game/levels/room/scenery/levels.h"

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "9BgItem1.png", .x = 560, .y = 330},
    // The pig's closed eyes, over its own picture.
    {.slot = 2, .image = "9BgItem2.png", .x = 150, .y = 110, .parent = 1, .hidden = true, .winks = true},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 0, .image = "10Supdi.png", .anchor = {0.95f, 0.95f}, .area = {180, 130}},
};

} // namespace

const RoomScenery kRoom9{.pieces = {kPieces}, .tools = kTools};
