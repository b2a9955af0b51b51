/*
 * Turns a level's rows into sprites under the room and records each in room.slots, where later
 * steps find them again by number. buildScenery makes the common pieces first, then either applies
 * the finished look or adds the dirty pieces, their changes and the close-up dirt. The room tools
 * and the level's extras come last, so an extra can rely on the slots being filled. A picture that
 * yields no sprite leaves a null slot, which the later steps here skip.
 */
#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "engine/gfx/animation.h"
#include "game/levels/level_rules.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_tools.h"
#include "game/levels/room/scenery/scenery_piece.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr float kToolHomeX = 878;
constexpr float kToolHomeY = 397;
constexpr float kRaisedToolZ = 5;

ActionPtr frameAnimation(const SceneryPiece& p) {
    std::vector<std::string> files;
    for (const char* f : p.frames)
        if (f) files.emplace_back(f);
    return repeatForever(animate(Animation::create(files, p.frameTime)));
}

// The parent is looked up by slot, so its row has to come before the rows of its children.
Node* parentOf(BathRoom& room, const SceneryPiece& p) {
    if (p.parent == kOnRoom) return &room;
    return room.slots[size_t(p.parent)];
}

void addPiece(BathRoom& room, const SceneryPiece& p) {
    // With iDiffX 50, a row at x 900 with edge 1 lands at 950, and with edge -1 at 850. shiftX
    // comes on top of that.
    Vec2 at{p.x + p.edge * iDiffX + p.shiftX, p.y};
    Sprite* s = p.area.width > 0 ? createTouchable(parentOf(room, p), p.image, at, p.area, p.z)
                                 : createSprite(parentOf(room, p), p.image, at, p.z);
    room.slots[size_t(p.slot)] = s;
    if (!s) return;
    s->setAnchorPoint(p.anchor);
    // A row at y 300 with a picture 80 high moves to 340; at scale 1 and with a top anchor it then
    // spans 260 to 340, centred on the row's y.
    if (p.hangs) s->setPositionY(p.y + s->getContentSize().height / 2);
    s->setScale(p.wide ? bgS * p.scaleX : p.scaleX, p.scaleY);
    s->setRotation(p.rotation);
    s->setFlippedX(p.flipX);
    s->setOpacity(uint8_t(p.opacity));
    if (p.hidden) s->setVisible(false);
    if (p.winks) s->run(repeatForever(seq(delay(2.0), blink(0.2, 1))));
    // A null first frame means no animation, so a row's frames must start at index 0.
    if (p.frames[0]) s->run(frameAnimation(p));
}

void applyChanges(BathRoom& room, std::span<const SceneryChange> changes) {
    for (const SceneryChange& c : changes) {
        Sprite* s = room.slots[size_t(c.slot)];
        if (!s) continue;
        if (c.image) s->setTexture(c.image);
        if (c.at) s->setPosition(*c.at);
        if (c.rotation) s->setRotation(*c.rotation);
        // A negative opacity means unchanged, since 0 is a real value that hides the piece. A null
        // image and an empty place or turn likewise leave the piece as it was.
        if (c.opacity >= 0) s->setOpacity(uint8_t(c.opacity));
    }
}

void addRoomTools(BathRoom& room, std::span<const RoomToolPiece> tools) {
    for (const RoomToolPiece& t : tools) {
        Vec2 home{iDiffX + kToolHomeX, kToolHomeY};
        // The home is recorded without the offstage shift, and even when the sprite cannot be
        // made.
        room.toolHome[size_t(t.tool)] = home;
        Sprite* s = createTouchable(&room, t.image, {home.x + kToolOffstage, home.y}, t.area);
        room.slots[size_t(BathRoom::kToolSlot + t.tool)] = s;
        if (!s) continue;
        s->setAnchorPoint(t.anchor);
        s->setFlippedX(t.flipX);
        if (t.raised) s->setGlobalZOrder(kRaisedToolZ);
        if (t.pulses) pulseRoomTool(s);
    }
}

void addPieces(BathRoom& room, std::span<const SceneryPiece> pieces) {
    for (const SceneryPiece& p : pieces) addPiece(room, p);
}

} // namespace

// The scales are absolute, so a tool given another scale beforehand would lose it to the pulse.
void pulseRoomTool(Node* tool) {
    if (tool) tool->run(repeatForever(seq(scaleTo(0.8, 0.9f), scaleTo(0.8, 1.0f))));
}

void buildScenery(BathRoom& room, int level, bool clean) {
    const RoomScenery& scenery = sceneryOf(level);
    for (std::span<const SceneryPiece> run : scenery.pieces) addPieces(room, run);
    if (clean) {
        applyChanges(room, scenery.cleanChanges);
    } else {
        // Made before the changes are applied, so dirtyChanges may also name slots that these rows
        // fill.
        addPieces(room, scenery.dirtyPieces);
        applyChanges(room, scenery.dirtyChanges);
        if (scenery.closeUpDirt) room.setDirtPoint();
        if (scenery.afterDirt) scenery.afterDirt(room, clean);
    }
    room.nextTool = rulesOf(level).roomTools.tools[0];
    addRoomTools(room, scenery.tools);
    if (scenery.extras) scenery.extras(room, clean);
}
