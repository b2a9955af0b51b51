/*
 * Lays out one room's trash places and dirt sprites from its DirtLayout and sets the counters that
 * the tools count down. The lists hold plain pointers to sprites made on the layer, and an index
 * into a list is how the tools name a piece. Stains come first, then floor dirt, the room's own
 * dirt, dust and webs, and later ones draw over earlier ones. A level stored as clean ends with
 * its dirt hidden.
 */
#include "game/levels/cleaning/dirt_layout.h"
#include "game/levels/cleaning/dustbin.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/settings_store.h"
#include "game/levels/cleaning/dustbin_common.h"
#include "game/shell/node_helpers.h"
#include "game/shell/stored_settings.h"

#include <algorithm>

using namespace eng;

namespace {

// With iDiffX at 40, x 100 becomes 60 for edge -1, 140 for edge 1 and stays 100 for edge 0.
Vec2 placeOf(float x, float y, float edge) {
    return {x + edge * iDiffX, y};
}

// One dirt sprite of the layer at local z 0, so that the creation order is the drawing order.
Sprite* makeDirt(Dustbin* layer, const DirtSpot& spot, bool parked = false) {
    Vec2 at = parked ? dustbin::kParked : placeOf(spot.x, spot.y, spot.edge);
    Sprite* sprite = createSprite(layer, spot.image, at, spot.scaleX, spot.scaleY);
    if (!sprite) return nullptr;
    sprite->setRotation(spot.rotation);
    sprite->setFlippedX(spot.flipX);
    return sprite;
}

// A row whose picture fails adds nothing, so later items move down one index.
void makeAll(Dustbin* layer, std::span<const DirtSpot> spots, std::vector<Sprite*>& into) {
    for (const DirtSpot& spot : spots)
        if (Sprite* sprite = makeDirt(layer, spot)) into.push_back(sprite);
}

void hideAll(const std::vector<Sprite*>& dirt) {
    for (Sprite* sprite : dirt) sprite->setScale(0);
}

} // namespace

void Dustbin::setDirtPoint() {
    const DirtLayout* layout = dirtLayoutOf(ViewNo);
    if (!layout) return;

    for (const TrashSpot& spot : layout->trash) trashPositions.push_back(placeOf(spot.x, spot.y, spot.edge));

    // A stain and its water spot stay a pair: a stain whose picture is missing takes its spot with it.
    size_t stains = std::min(layout->wallDirt.size(), layout->waterSpots.size());
    // Null slots keep the row numbers of both lists aligned until the pairs are checked.
    std::vector<Sprite*> stainMade(stains), spotMade(stains);
    bool interleaved = layout->stainOrder == StainOrder::StainThenItsSpot;
    bool spotsParked = layout->stainOrder == StainOrder::SpotsParked;
    for (size_t i = 0; i < stains; ++i) {
        stainMade[i] = makeDirt(this, layout->wallDirt[i]);
        if (interleaved) spotMade[i] = makeDirt(this, layout->waterSpots[i]);
    }
    if (!interleaved)
        for (size_t i = 0; i < stains; ++i) spotMade[i] = makeDirt(this, layout->waterSpots[i], spotsParked);
    for (size_t i = 0; i < stains; ++i) {
        if (stainMade[i] && spotMade[i]) {
            wallDirt.push_back(stainMade[i]);
            waterSpots.push_back(spotMade[i]);
        } else if (stainMade[i] || spotMade[i]) {
            (stainMade[i] ? stainMade[i] : spotMade[i])->setScale(0);
        }
    }

    makeAll(this, layout->floorDirt, floorDirt);
    makeAll(this, layout->hostDirt, hostDirt);
    makeAll(this, layout->floorDust, floorDust);
    makeAll(this, layout->webs, webs);

    // Water spots start clear, so the clean-level case below leaves them out.
    for (Sprite* spot : waterSpots) spot->setOpacity(0);

    // Counted from the sprites made, not the layout's rows: a missing picture would otherwise
    // leave a count that cannot reach 0.
    websLeft = int(webs.size());
    floorDustLeft = int(floorDust.size());
    floorDirtLeft = int(floorDirt.size());
    wallDirtLeft = waterSpotsLeft = int(wallDirt.size());
    hostDirtCount = int(hostDirt.size());

    if (Engine::current().settings().getBool(levelCleanKey(ViewNo))) {
        for (const std::vector<Sprite*>* dirt : {&floorDust, &floorDirt, &webs, &wallDirt, &hostDirt})
            hideAll(*dirt);
    }
}
