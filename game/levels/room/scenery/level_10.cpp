// Level 10, the stable: the mop first, then the horse comes out for the blower, the brush, the soap and
// the towel.
#include "engine/core/sprite.h"
#include "engine/gfx/particle_system.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"

namespace {

// Sets up a room with an animal, its closed eyes and five tools, then hangs particle effects on
// two of those tools. The tables place the sprites; addToolEffects finds the tools again through
// the room's slots and stores the effects in the room. The tools must therefore exist before it
// runs.
constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "10Horse.png", .x = 540, .y = 330},
    {.slot = 2, .image = "10HorseEb.png", .x = 280, .y = 220, .parent = 1, .hidden = true, .winks = true},
};

// Tools 1 and 3 must stay the blower and the soap, because addToolEffects looks them up by number.
constexpr RoomToolPiece kTools[] = {
    {.tool = 0, .image = "10Supdi.png", .anchor = {0.95f, 0.95f}, .area = {180, 130}},
    {.tool = 1, .image = "11Blower.png", .anchor = {0.75f, 0.25f}, .raised = false, .area = {310, 160}},
    {.tool = 2, .image = "10Brush.png", .anchor = {0.4f, 0.0f}, .raised = false, .area = {130, 140}},
    {.tool = 3, .image = "11CarSoap.png", .anchor = {0.4f, 0.0f}, .raised = false, .area = {130, 110}},
    {.tool = 4, .image = "PanelTool4.png", .anchor = {0.5f, 0.0f}, .raised = false, .area = {140, 150}},
};

} // namespace

// The blower's air and the soap's bubbles, hidden until the tool rubs.
void addToolEffects(BathRoom& room, bool) {
    // A tool sits at kToolSlot plus its number; with an empty slot the effect is skipped and
    // blowerParticle is left as it was.
    if (eng::Node* blower = room.slots[BathRoom::kToolSlot + 1]) {
        room.blowerParticle = blower->addChild(eng::ParticleSystem::create("blower.plist"), -1);
        if (room.blowerParticle) {
            room.blowerParticle->setPosition(28, 132);
            room.blowerParticle->setRotation(5);
            room.blowerParticle->setVisible(false);
        }
    }
    if (eng::Node* soap = room.slots[BathRoom::kToolSlot + 3]) {
        room.bubbleParticle = soap->addChild(eng::ParticleSystem::create("bubble.plist"), -1);
        if (room.bubbleParticle) {
            eng::Size size = soap->getContentSize();
            // As a child of the soap, the effect is placed in the soap's own coordinates, so half
            // its size is its middle.
            room.bubbleParticle->setPosition(size.width / 2, size.height / 2);
            room.bubbleParticle->setVisible(false);
        }
    }
}

const RoomScenery kRoom10{
    .pieces = {kPieces},
    .closeUpDirt = true,
    .tools = kTools,
    .extras = &addToolEffects,
};
