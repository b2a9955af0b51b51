// Level 11, the garage: the car's leaves blown away, then brushed, soaped and dried.
#include "game/levels/room/scenery/levels.h"

namespace {

// Places two fixed pieces and four tools, and borrows the particle effects of level 10 through the
// shared addToolEffects.
constexpr SceneryPiece kPieces[] = {
    {.slot = 1, .image = "11BgItem1.png", .x = 530, .y = 270},
    {.slot = 2, .image = "11BgItem2.png", .x = 860, .y = 600, .edge = 0.4f},
};

// The numbers match level 10's: addToolEffects expects the blower as 1 and the soap as 3, so
// renumbering would put the effects on other tools.
constexpr RoomToolPiece kTools[] = {
    {.tool = 1, .image = "11Blower.png", .anchor = {0.75f, 0.25f}, .raised = false, .area = {310, 160}},
    {.tool = 2, .image = "11CarBrush.png", .anchor = {0.4f, 0.0f}, .raised = false, .area = {130, 140}},
    {.tool = 3, .image = "11CarSoap.png", .anchor = {0.4f, 0.0f}, .raised = false, .area = {130, 110}},
    {.tool = 4, .image = "PanelTool4.png", .anchor = {0.5f, 0.0f}, .raised = false, .area = {140, 150}},
};

} // namespace

const RoomScenery kRoom11{
    .pieces = {kPieces},
    .closeUpDirt = true,
    .tools = kTools,
    .extras = &addToolEffects,
};
