// Level 18, the sea-side house: thirteen things to put back, each dragged from the side panel onto its
// ghost in the room.
#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"

namespace {

// Slots 6, 4, 5, 7, 2, 3 and 1 of the house, shared with levels 19 and 20 where they stand elsewhere.
constexpr SceneryPiece kPieces[] = {
    {.slot = 6, .image = "18BgItem5.png", .x = 990, .y = 270, .edge = 0.5f},
    {.slot = 4, .image = "18BgItem3.png", .x = 190, .y = 250, .edge = -0.6f},
    {.slot = 5, .image = "18BgItem4.png", .x = 600, .y = 340},
    {.slot = 7, .image = "18BgItem6.png", .x = 365, .y = 345},
    {.slot = 2, .image = "18BgItem1.png", .x = 835, .y = 335, .edge = 0.2f},
    {.slot = 3, .image = "18BgItem2.png", .x = 930, .y = 75, .edge = 0.6f},
    {.slot = 1, .image = "18BgItem8.png", .x = 512, .y = 512, .wide = true},
    // The room items, where the panel's copies are put.
    {.slot = 52, .image = "18Item2.png", .x = 470, .y = 270, .area = {200, 200}},
    {.slot = 53, .image = "18Item3.png", .x = 890, .y = 255, .edge = 0.2f, .area = {180, 150}},
    {.slot = 51, .image = "18Item1.png", .x = 420, .y = 595, .area = {220, 260}},
    {.slot = 54, .image = "18Item4.png", .x = 600, .y = 660, .area = {90, 90}},
    {.slot = 55, .image = "18Item5.png", .x = 560, .y = 110, .area = {100, 90}},
    {.slot = 56, .image = "18Item6.png", .x = 690, .y = 280, .area = {180, 180}},
    {.slot = 57, .image = "18Item7.png", .x = 650, .y = 200, .area = {80, 80}},
    {.slot = 58, .image = "18Item7.png", .x = 850, .y = 130, .edge = 0.2f, .area = {80, 80}},
    {.slot = 59, .image = "18Item9.png", .x = 430, .y = 60, .area = {100, 80}},
    {.slot = 60, .image = "18Item10.png", .x = 740, .y = 70, .area = {100, 80}},
    {.slot = 61, .image = "18Item11.png", .x = 800, .y = 600, .edge = 0.2f, .area = {220, 180}},
    {.slot = 62, .image = "18Item12.png", .x = 270, .y = 300, .edge = -0.2f, .area = {200, 240}},
    {.slot = 63, .image = "18Item13.png", .x = 300, .y = 110, .edge = -0.2f, .area = {180, 140}},
    // The side panel waits off the left edge; 31 to 33 come in with it, the rest show up in its
    // places as the child puts things back.
    {.slot = 30, .image = "20Panel.png", .x = 80 - 300, .y = 384, .edge = -1},
    {.slot = 31, .image = "18Panel1.png", .x = -218, .y = 545, .edge = -1, .area = {88, 104}},
    {.slot = 32, .image = "18Panel2.png", .x = -219, .y = 420, .edge = -1, .area = {100, 100}},
    {.slot = 33, .image = "18Panel3.png", .x = -215, .y = 250, .edge = -1, .area = {90, 75}},
    {.slot = 34, .image = "18Panel4.png", .x = 83, .y = 449, .edge = -1, .opacity = 0, .area = {90, 90}},
    {.slot = 35, .image = "18Panel5.png", .x = 81, .y = 326, .edge = -1, .opacity = 0, .area = {100, 90}},
    {.slot = 36, .image = "18Panel6.png", .x = 81, .y = 557, .edge = -1, .opacity = 0, .area = {90, 90}},
    {.slot = 37, .image = "18Panel7.png", .x = 79, .y = 211, .edge = -1, .opacity = 0, .area = {80, 80}},
    {.slot = 38, .image = "18Panel7.png", .x = 80, .y = 551, .edge = -1, .opacity = 0, .area = {80, 80}},
    {.slot = 39, .image = "18Panel9.png", .x = 78, .y = 446, .edge = -1, .opacity = 0, .area = {100, 80}},
    {.slot = 40, .image = "18Panel9.png", .x = 78, .y = 324, .edge = -1, .opacity = 0, .area = {100, 80}},
    {.slot = 41, .image = "18Panel11.png", .x = 88, .y = 221, .edge = -1, .opacity = 0, .area = {88, 72}},
    {.slot = 42, .image = "18Panel12.png", .x = 83, .y = 555, .edge = -1, .opacity = 0, .area = {80, 96}},
    {.slot = 43, .image = "18Panel13.png", .x = 82, .y = 401, .edge = -1, .opacity = 0, .area = {90, 70}},
};

constexpr SceneryChange kDirty[] = {
    {.slot = 51, .opacity = 0}, {.slot = 52, .opacity = 0}, {.slot = 53, .opacity = 0},
    {.slot = 54, .opacity = 0}, {.slot = 55, .opacity = 0}, {.slot = 56, .opacity = 0},
    {.slot = 57, .opacity = 0}, {.slot = 58, .opacity = 0}, {.slot = 59, .opacity = 0},
    {.slot = 60, .opacity = 0}, {.slot = 61, .opacity = 0}, {.slot = 62, .opacity = 0},
    {.slot = 63, .opacity = 0},
};

// A room put back before: the crab hops for joy.
void hopWhenClean(BathRoom& room, bool clean) {
    if (clean && room.slots[63]) room.slots[63]->run(eng::repeatForever(eng::jumpBy(3.0, {0, 0}, 5, 1)));
}

} // namespace

const RoomScenery kRoom18{.pieces = {kPieces}, .dirtyChanges = kDirty, .extras = &hopWhenClean};
