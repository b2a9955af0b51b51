// Level 7, the vegetable garden: the paint brush, then the shower pipe waters the bed, the bugs come
// out and the jar catches them.
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"
#include "game/shell/node_helpers.h"

namespace {

constexpr float kJarInsideZ = 7;

constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "7BgItem1.png", .x = 512, .y = 470, .wide = true},
    {.slot = 2, .image = "7BgItem2.png", .x = 820, .y = 560, .edge = 0.4f},
    {.slot = 3, .image = "7BgItem3.png", .x = 580, .y = 420},
    {.slot = 4,
     .image = "7BgItem4.png",
     .x = 280,
     .y = 130,
     .opacity = 0,
     .frames = {"7BgItem4.png", "7BgItem42.png", "7BgItem43.png", "7BgItem44.png", "7BgItem43.png",
                "7BgItem42.png"},
     .frameTime = 0.25f},
    // The pipe waits a window width to the left; its shower head, at its right end, stops over the bed.
    {.slot = 5, .image = "7Pipe.png", .x = 281 - 1024, .y = 187, .anchor = {1.0f, 0.5f}, .flipX = true},
    {.slot = 6,
     .image = "7PipeAni5.png",
     .x = 1275,
     .y = 30,
     .flipX = true,
     .parent = 5,
     .z = -1,
     .opacity = 0,
     .frames = {"7PipeAni5.png", "7PipeAni6.png", "7PipeAni7.png", "7PipeAni8.png", "7PipeAni9.png",
                "7PipeAni10.png"},
     .frameTime = 0.2f},
};

constexpr RoomToolPiece kTools[] = {
    {.tool = 1, .image = "7JarTool.png", .anchor = {0.95f, 0.8f}, .area = {240, 160}},
    {.tool = 2, .image = "7PaintTool.png", .anchor = {0.95f, 0.6f}, .flipX = true, .area = {180, 140}},
};

// The jar's inside is drawn over the caught bugs, which lie between the jar and it.
void addJarInside(BathRoom& room, bool) {
    eng::Sprite* jar = room.slots[BathRoom::kToolSlot + 1];
    if (!jar) return;
    eng::Size size = jar->getContentSize();
    eng::Sprite* inside = createSprite(jar, "7JarToo1.png", {size.width / 2, size.height / 2});
    room.slots[BathRoom::kToolSlot + 3] = inside;
    if (inside) inside->setGlobalZOrder(kJarInsideZ);
}

} // namespace

const RoomScenery kRoom7{
    .pieces = {kPieces},
    .closeUpDirt = true,
    .tools = kTools,
    .extras = &addJarInside,
};
