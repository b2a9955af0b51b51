#pragma once
// One room's dirt as the cleaning layer lays it out: each list in its creation order, one row per item.
// Item i of a list pairs with hint arrow i, and on levels 15 and above broom items from index 3 on are
// loose objects that the broom flicks away, so the order of the rows is part of the level.
#include <span>

// x moves by edge × iDiffX, so that items near a screen edge keep their distance to it on wide screens.
// A dirt sprite is made at its place with its scale, then turned and flipped.
struct DirtSpot {
    const char* image;
    float x, y;
    float edge = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    bool flipX = false;
};

struct TrashSpot {
    float x, y;
    float edge = 0;
};

// How the stains and their water spots are made, which decides their drawing order.
enum class StainOrder {
    StainsThenSpots,  // every stain, then every water spot, each at its place (levels 1, 12 to 17)
    StainThenItsSpot, // stain k, then its water spot, in turn (levels 2 to 11)
    SpotsParked,      // every stain, then the water spots parked and never placed (levels 18 to 20)
};

struct DirtLayout {
    std::span<const TrashSpot> trash = {};
    std::span<const DirtSpot> wallDirt = {};
    std::span<const DirtSpot> waterSpots = {}; // one per stain, waterSpots[i] with wallDirt[i]
    std::span<const DirtSpot> floorDirt = {};
    std::span<const DirtSpot> hostDirt = {}; // levels 9 and 10: the room's own mop cleans these
    std::span<const DirtSpot> floorDust = {};
    std::span<const DirtSpot> webs = {};
    StainOrder stainOrder = StainOrder::StainThenItsSpot;
};

// The layout of room level 1 to 20, or null for any other number.
const DirtLayout* dirtLayoutOf(int level);
