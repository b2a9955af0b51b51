// Level 19, the sea-side house's sitting room: nine things to put back from the side panel, while the
// maid and the fish wait off screen to come in when all is done.
#include "engine/skeleton/skeleton_node.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"
#include "game/shell/skeleton_helpers.h"

#include <string>

namespace {

constexpr SceneryPiece kRoomItems[] = {
    {.slot = 30, .image = "19Item0.png", .x = 330, .y = 440, .opacity = 0},
    {.slot = 32, .image = "19Item2.png", .x = 580, .y = 220, .area = {280, 160}},
    {.slot = 33, .image = "19Item3.png", .x = 800, .y = 280, .edge = 0.1f, .area = {180, 240}},
    {.slot = 31, .image = "19Item1.png", .x = 330, .y = 330, .area = {200, 300}},
    {.slot = 35, .image = "19Panel5.png", .x = 520, .y = 340, .area = {90, 100}},
    {.slot = 36, .image = "19Panel6.png", .x = 600, .y = 636, .area = {90, 100}},
    {.slot = 37, .image = "19Panel7.png", .x = 960, .y = 120, .edge = 0.4f, .area = {90, 100}},
    {.slot = 38, .image = "19Panel8.png", .x = 645, .y = 335, .area = {90, 100}},
    {.slot = 39, .image = "19Panel9.png", .x = 880, .y = 620, .edge = 0.2f, .area = {90, 100}},
    {.slot = 34, .image = "19Item4.png", .x = 640, .y = 620, .area = {280, 120}},
    // The side panel waits off the left edge with 21 to 24; 25 to 29 show up in its places later.
    {.slot = 20, .image = "20Panel.png", .x = 80 - 300, .y = 384, .edge = -1},
    {.slot = 21, .image = "19Panel1.png", .x = -221, .y = 573, .edge = -1, .area = {71, 107}},
    {.slot = 22, .image = "19Panel2.png", .x = -221, .y = 462, .edge = -1, .area = {100, 57}},
    {.slot = 23, .image = "19Panel3.png", .x = -222, .y = 329, .edge = -1, .area = {64, 86}},
    {.slot = 24, .image = "19Panel4.png", .x = -221, .y = 212, .edge = -1, .area = {100, 43}},
    {.slot = 25, .image = "19Panel5.png", .x = 83, .y = 560, .edge = -1, .opacity = 0, .area = {90, 100}},
    {.slot = 26, .image = "19Panel6.png", .x = 81, .y = 464, .edge = -1, .opacity = 0, .area = {90, 100}},
    {.slot = 27, .image = "19Panel7.png", .x = 84, .y = 365, .edge = -1, .opacity = 0, .area = {90, 100}},
    {.slot = 28, .image = "19Panel8.png", .x = 81, .y = 280, .edge = -1, .opacity = 0, .area = {90, 100}},
    {.slot = 29, .image = "19Panel9.png", .x = 81, .y = 198, .edge = -1, .opacity = 0, .area = {90, 100}},
};

constexpr SceneryChange kDirty[] = {
    {.slot = 31, .opacity = 0}, {.slot = 32, .opacity = 0}, {.slot = 33, .opacity = 0},
    {.slot = 34, .opacity = 0}, {.slot = 35, .opacity = 0}, {.slot = 36, .opacity = 0},
    {.slot = 37, .opacity = 0}, {.slot = 38, .opacity = 0}, {.slot = 39, .opacity = 0},
};

// Put back before: the lamp is lit.
constexpr SceneryChange kClean[] = {
    {.slot = 30, .opacity = 255},
};

struct Skeleton {
    const char* json;
    const char* atlas;
    eng::Vec2 at;
    float scale;
};

constexpr Skeleton kFish{.json = "Fish.json", .atlas = "Fish.atlas", .at = {2292, 320}, .scale = 0.5f};
constexpr Skeleton kMaid{.json = "Maid.json", .atlas = "Maid.atlas", .at = {-1345, 322}, .scale = 0.75f};

eng::SkeletonNode* addSkeleton(BathRoom& room, const Skeleton& s) {
    eng::SkeletonNode* node = room.addChild(eng::SkeletonNode::create(s.json, s.atlas, 1.0f));
    if (!node) return nullptr;
    node->setPosition(s.at);
    node->setScale(s.scale);
    node->setAnimation(1, "Idle", true);
    return node;
}

// Hides the skeleton slots "<prefix>1" .. "<prefix>last".
void hideNumbered(eng::SkeletonNode* node, const std::string& prefix, int last) {
    for (int k = 1; k <= last; ++k) hideSloat(node, prefix + std::to_string(k), 0);
}

// The maid without her duster and dust, the fish without its bubbles, until the room is done.
void addMaidAndFish(BathRoom& room, bool) {
    room.fish = addSkeleton(room, kFish);
    room.maid = addSkeleton(room, kMaid);
    hideSloat(room.maid, "Dust_4", 0);
    hideNumbered(room.fish, "", 18);
    hideNumbered(room.maid, "D_", 6);
    hideNumbered(room.maid, "S_", 3);
    hideNumbered(room.maid, "", 5);
    hideNumbered(room.maid, "R_", 5);
}

} // namespace

// Slots 6, 4, 5, 7, 2, 3 and 1 of the sea-side house as levels 19 and 20 arrange them.
const SceneryPiece kSeaHouse[7] = {
    {.slot = 6, .image = "18BgItem5.png", .x = 150, .y = 260, .edge = -0.6f},
    {.slot = 4, .image = "18BgItem3.png", .x = 990, .y = 260, .edge = 0.5f},
    {.slot = 5, .image = "18BgItem4.png", .x = 880, .y = 330, .edge = 0.3f},
    {.slot = 7, .image = "18BgItem6.png", .x = 230, .y = 100, .edge = -0.3f},
    {.slot = 2, .image = "18BgItem1.png", .x = 700, .y = 80},
    {.slot = 3, .image = "18BgItem2.png", .x = 530, .y = 60},
    {.slot = 1, .image = "18BgItem8.png", .x = 512, .y = 512, .wide = true},
};

const RoomScenery kRoom19{
    .pieces = {kSeaHouse, kRoomItems},
    .dirtyChanges = kDirty,
    .cleanChanges = kClean,
    .extras = &addMaidAndFish,
};
