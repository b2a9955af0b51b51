// The room's close-up dirt and lather, laid from the level's rows: every piece a sprite on the room, over
// the scenery made before it and under the room tools made after it.
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/system.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/close_up/close_up_layout.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"

#include <vector>

using namespace eng;

namespace {

// A fresh uniform number in [0, 1], as the lather's pace is drawn.
float unitRandom() {
    return float(Engine::current().random().next() / 4294967295.0);
}

// Each bubble swells and settles at its own pace, drawn when it is made.
void breathe(Sprite& bubble) {
    double d1 = 0.5 + 0.5 * unitRandom();
    float s1 = 1.1f + 0.15f * unitRandom();
    double d2 = 0.5 + 0.5 * unitRandom();
    bubble.run(repeatForever(seq(scaleTo(d1, s1), scaleTo(d2, 1.05f))));
}

Vec2 placeOf(const CloseUpPiece& p) {
    return {p.x + p.edge * iDiffX, p.y};
}

void layDirt(BathRoom& room, const CloseUpLayout& layout) {
    for (const CloseUpPiece& p : layout.dirt)
        room.zoomDirt.push_back(createSprite(&room, p.image, placeOf(p)));
    for (int i = layout.hiddenFirst; i < layout.hiddenEnd && size_t(i) < room.zoomDirt.size(); ++i) {
        Sprite* bug = room.zoomDirt[size_t(i)];
        if (!bug) continue;
        bug->setOpacity(0);
        bug->run(repeatForever(jumpBy(3, {0, 0}, 2, 1)));
    }
}

// Lather is invisible until the soap reaches it.
void layLather(BathRoom& room, const CloseUpLayout& layout) {
    for (const CloseUpPiece& p : layout.lather) {
        Sprite* bubble = createSprite(&room, p.image, placeOf(p));
        room.zoomLather.push_back(bubble);
        if (!bubble) continue;
        if (layout.latherBreathes) breathe(*bubble);
        bubble->setOpacity(0);
    }
}

} // namespace

const CloseUpLayout* closeUpLayoutOf(int level) {
    switch (level) {
    case 1:
        return &kCloseUp1;
    case 3:
        return &kCloseUp3;
    case 4:
        return &kCloseUp4;
    case 7:
        return &kCloseUp7;
    case 8:
        return &kCloseUp8;
    case 10:
        return &kCloseUp10;
    case 11:
        return &kCloseUp11;
    default:
        return nullptr;
    }
}

void BathRoom::setDirtPoint() {
    const CloseUpLayout* layout = closeUpLayoutOf(ViewNo);
    if (!layout) return;
    layDirt(*this, *layout);
    layLather(*this, *layout);
    for (const ToolRangeRow& r : layout->ranges) toolRange[size_t(r.tool)] = {r.first, r.end};
    if (!layout->hiddenWithScenery) return;
    for (int slot : {1, 2})
        if (slots[size_t(slot)]) slots[size_t(slot)]->setOpacity(0);
    for (Sprite* dirt : zoomDirt)
        if (dirt) dirt->setOpacity(0);
}
