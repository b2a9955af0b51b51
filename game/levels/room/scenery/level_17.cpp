// Level 17, the aquarium: fish swim across both ways, jellyfish, bubbles and weed rise, all behind the
// tank's glass frame.
#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"
#include "game/shell/game_state.h"

using namespace eng;

namespace {

constexpr SceneryPiece kPieces[] = {
    {.slot = 2, .image = "17BgItem2.png", .x = 1050, .y = 728, .edge = 1},
    {.slot = 3, .image = "17BgItem3.png", .x = 1050, .y = 482, .edge = 1},
    {.slot = 4, .image = "17BgItem3.png", .x = -50, .y = 400, .edge = -1, .scaleX = -0.5f, .scaleY = 0.5f},
    {.slot = 5, .image = "17BgItem4.png", .x = 0, .y = 230, .anchor = {0.0f, 0.0f}},
    {.slot = 6, .image = "17BgItem4.png", .x = 256, .y = 210, .anchor = {0.0f, 0.0f}},
    {.slot = 7, .image = "17BgItem5.png", .x = 199, .y = 300},
    {.slot = 8, .image = "17BgItem5.png", .x = 520, .y = 300},
    {.slot = 9, .image = "17BgItem6.png", .x = 125, .y = 300, .anchor = {0.5f, 0.0f}},
    {.slot = 10, .image = "17BgItem6.png", .x = 626, .y = 300, .anchor = {0.5f, 0.0f}},
    {.slot = 11, .image = "17BgItem2.png", .x = -50, .y = 435, .edge = -1},
    {.slot = 1, .image = "17BgItem1.png", .x = 512, .y = 384, .wide = true},
};

// A fish crossing the tank and back, turning round at each end.
struct Crossing {
    int slot;
    float y;
    double seconds;
    bool startsRight;
    bool turns; // a fish that swims back faces its way; one that only crosses keeps its look
};

constexpr Crossing kCrossings[] = {
    {.slot = 2, .y = 728, .seconds = 10, .startsRight = true, .turns = true},
    {.slot = 11, .y = 435, .seconds = 13, .startsRight = false, .turns = true},
    {.slot = 3, .y = 482, .seconds = 12, .startsRight = true, .turns = false},
    {.slot = 4, .y = 400, .seconds = 15, .startsRight = false, .turns = false},
};

struct Rise {
    int slot;
    double seconds;
    Vec2 end;
    Vec2 restart;
};

constexpr Rise kRises[] = {
    {.slot = 5, .seconds = 20, .end = {345, 600}, .restart = {0, 230}},
    {.slot = 6, .seconds = 17, .end = {796, 638}, .restart = {256, 210}},
    {.slot = 7, .seconds = 15, .end = {199, 600}, .restart = {199, 300}},
    {.slot = 8, .seconds = 12, .end = {520, 600}, .restart = {520, 300}},
    {.slot = 9, .seconds = 18, .end = {125, 600}, .restart = {125, 300}},
    {.slot = 10, .seconds = 13, .end = {626, 600}, .restart = {626, 300}},
};

ActionPtr flipTo(Sprite* fish, bool flipped) {
    return call([fish, flipped] { fish->setFlippedX(flipped); });
}

void swim(Sprite* fish, const Crossing& c) {
    Vec2 right{iDiffX + 1050, c.y};
    Vec2 left{-50 - iDiffX, c.y};
    Vec2 from = c.startsRight ? right : left;
    Vec2 to = c.startsRight ? left : right;
    if (!c.turns) {
        fish->run(repeatForever(seq(place(from), moveTo(c.seconds, to))));
        return;
    }
    // The fish from the right faces left as drawn; the one from the left is flipped to face right.
    bool outward = !c.startsRight;
    fish->run(repeatForever(seq(place(from), flipTo(fish, outward), moveTo(c.seconds, to),
                                flipTo(fish, !outward), moveTo(c.seconds, from))));
}

void rise(Sprite* s, const Rise& r) {
    s->run(repeatForever(seq(scaleTo(1.5, 1.0f, 1.2f), scaleTo(1.0, 1.0f))));
    s->run(repeatForever(seq(moveTo(r.seconds, r.end), place(r.restart))));
}

void setTankMoving(BathRoom& room, bool) {
    for (const Crossing& c : kCrossings)
        if (Sprite* fish = room.slots[size_t(c.slot)]) swim(fish, c);
    for (const Rise& r : kRises)
        if (Sprite* s = room.slots[size_t(r.slot)]) rise(s, r);
}

} // namespace

const RoomScenery kRoom17{.pieces = {kPieces}, .extras = &setTankMoving};
