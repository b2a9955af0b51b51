/*
 * Turns a tool number into the row that tells which Dustbin lists it works on and which opacity
 * ends the work. The rows hold pointers to members, so one constant table serves any Dustbin.
 */
#include "game/levels/cleaning/panel_tool_dirt.h"

#include "engine/core/sprite.h"

namespace {

// A fading piece is finished once found below 51; a water spot once found above 199.
constexpr PanelToolDirt kPanelToolDirt[] = {
    {},
    {.pieces = &Dustbin::webs, .workedOn = &Dustbin::webs, .left = &Dustbin::websLeft, .finishedBelow = 51},
    {.pieces = &Dustbin::floorDust,
     .workedOn = &Dustbin::floorDust,
     .left = &Dustbin::floorDustLeft,
     .finishedBelow = 51},
    {.pieces = &Dustbin::waterSpots,
     .workedOn = &Dustbin::wallDirt,
     .left = &Dustbin::waterSpotsLeft,
     .cleanOpacity = 255,
     .finishedAbove = 199},
    {.pieces = &Dustbin::wallDirt,
     .workedOn = &Dustbin::wallDirt,
     .left = &Dustbin::wallDirtLeft,
     .finishedBelow = 51},
    {.pieces = &Dustbin::floorDirt,
     .workedOn = &Dustbin::floorDirt,
     .left = &Dustbin::floorDirtLeft,
     .finishedBelow = 51},
};
constexpr int kBroom = 5;

} // namespace

// Stricter than nearlyClean: a web at opacity 50 is nearly clean, but clean only at exactly 0.
bool PanelToolDirt::clean(const eng::Sprite& piece) const {
    return piece.getOpacity() == cleanOpacity;
}

const PanelToolDirt& dirtOfTool(int tool) {
    // Tools 0 and 9 both get row 5, so the empty row 0 is never returned.
    return kPanelToolDirt[tool >= 1 && tool <= kBroom ? tool : kBroom];
}
