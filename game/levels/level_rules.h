#pragma once
// What each room level's flow does between its parts, one row per level: which panel tools come in and
// in which order, what follows once the last of them is done, and the order of the room's own tools.
// The cleaning layer and the room both read the row of the level being played.
#include <array>

enum class AfterPanelTools {
    ItemTasks, // the room's item tasks (puzzles, straightening, placing, dressing), or nothing more
    RoomTools, // the room's own tools, one turn after another
    LevelDone, // the cleaning layer finishes the level itself, a second later
};

struct RoomToolTurns {
    int count = 0;
    std::array<int, 5> tools{}; // room tool k (0 mop, 1 blower or jar, 2 brush or paint, 3 soap, 4 towel)
};

struct LevelRules {
    int level = 0;
    // Panel tools 1 web brush, 2 mop, 3 spray, 4 towel, 5 broom, in the order of their stages; 0 after
    // the last.
    std::array<int, 5> panelTools{1, 2, 3, 4, 5};
    AfterPanelTools afterPanelTools = AfterPanelTools::ItemTasks;
    // The bin comes back on the left for the room's mop to be rinsed in.
    bool binComesBack = false;
    // A tool may have two turns (level 1's brush comes back for the dirt under the rim).
    RoomToolTurns roomTools{};
};

// The row of `level`; a level without one has the five panel tools and nothing after them.
const LevelRules& rulesOf(int level);

// The panel tool whose stage follows the stage of `tool` in `level` (the first one for 0), or 6 once
// all are done.
int panelToolAfter(int level, int tool);
