// Level 1, the bathroom: the toilet opens a close-up that the room's two brushes clean and flush.
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"

namespace {

// Lays a room out as tables: standing pieces in slots 1 to 9, the close-up's pieces in slots 10 to
// 14, and two tools. kRoom1 ties them together and adds one hook, hideCloseUp, which makes the
// close-up and its dirt transparent. Slot numbers are the link between tables and hook, so they
// must change together.
constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "1desk.png", .x = 263, .y = 490, .edge = -0.5f},
    {.slot = 2, .image = "1door.png", .x = 33, .y = 378, .edge = -1},
    {.slot = 3, .image = "1Mirrror.png", .x = 988, .y = 556},
    {.slot = 4, .image = "1Self.png", .x = 518, .y = 690},
    {.slot = 5, .image = "1Shadow.png", .x = 677, .y = 399},
    {.slot = 6, .image = "1Tab.png", .x = 701, .y = 561},
    {.slot = 7, .image = "1Toilate.png", .x = 395, .y = 561},
    {.slot = 8, .image = "1Towel.png", .x = 291, .y = 606, .edge = -0.5f},
    {.slot = 9, .image = "1WashBase.png", .x = 936, .y = 345},
};

// The toilet's close-up, kept hidden until the toilet is tapped.
constexpr SceneryPiece kCloseUp[] = {
    {.slot = 10, .image = "1ZoomBg1.png", .x = 512, .y = 384, .wide = true},
    {.slot = 11, .image = "1ZoomBg2.png", .x = 486, .y = 444},
    {.slot = 12, .image = "1ZoomBg3.png", .x = 531, .y = 460},
    {.slot = 13, .image = "1ZoomBg4.png", .x = 530, .y = 452},
    {.slot = 14,
     .image = "1flush1.png",
     .x = 535,
     .y = 224,
     .anchor = {0.5f, 0.1f},
     .frames = {"1flush1.png", "1flush2.png", "1flush3.png"},
     .frameTime = 0.15f},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 2, .image = "1ZoomTool1.png", .anchor = {0.5f, 0.0f}, .area = {90, 150}},
    {.tool = 3, .image = "1ZoomTool4.png", .anchor = {0.0f, 0.0f}, .area = {180, 190}},
};

void hideCloseUp(BathRoom& room, bool) {
    // The bounds repeat the slots of kCloseUp: a piece added there as slot 15 would stay visible.
    // Empty slots are skipped.
    for (int slot = 10; slot <= 14; ++slot)
        if (room.slots[size_t(slot)]) room.slots[size_t(slot)]->setOpacity(0);
    for (eng::Sprite* dirt : room.zoomDirt)
        if (dirt) dirt->setOpacity(0);
}

} // namespace

// hideCloseUp reaches only the dirt already in zoomDirt, so it must run once that is filled; dirt
// added afterwards would stay visible.
const RoomScenery kRoom1{
    .pieces = {kPieces},
    .dirtyPieces = kCloseUp,
    .closeUpDirt = true,
    .afterDirt = &hideCloseUp,
    .tools = kTools,
};
