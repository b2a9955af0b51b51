#pragma once
// What each panel tool cleans and when a piece of it is clean, one row per tool (1 web brush, 2 mop,
// 3 spray, 4 towel, 5 broom). The spray is the odd one: it works on a stain but fills the stain's water
// spot, which is clean once fully wet; every other piece is clean once it has faded out.
#include "game/levels/cleaning/dustbin.h"

#include <cstdint>
#include <vector>

struct PanelToolDirt {
    std::vector<eng::Sprite*> Dustbin::*pieces = nullptr;   // whose opacity tells how far the work has got
    std::vector<eng::Sprite*> Dustbin::*workedOn = nullptr; // what the tool's working end must touch
    int Dustbin::*left = nullptr;                           // pieces still to clean
    uint8_t cleanOpacity = 0;
    // A rubbed piece found past this opacity is finished with that rub.
    int finishedBelow = -1;
    int finishedAbove = 256;

    bool clean(const eng::Sprite& piece) const;
    bool nearlyClean(int opacity) const { return opacity < finishedBelow || opacity > finishedAbove; }
};

// The row of panel tool `tool`; any other number has the broom's.
const PanelToolDirt& dirtOfTool(int tool);
