/*
 * Answers what comes next in a level by scanning a constant table for the level's row.
 * panelToolAfter then takes the first listed tool with a number above the one just done, so each
 * panelTools list must ascend.
 */
#include "game/levels/level_rules.h"

namespace {

using enum AfterPanelTools;

// Has to stay above the highest tool number, 5, to be told apart from a tool.
constexpr int kAllDone = 6;

// A row without panelTools keeps the default 1 to 5. A shorter list such as {2, 4, 5} is filled up
// with zeros.
constexpr LevelRules kLevelRules[] = {
    {.level = 1, .afterPanelTools = RoomTools, .roomTools = {.count = 3, .tools = {2, 2, 3}}},
    {.level = 2, .afterPanelTools = LevelDone},
    {.level = 3, .afterPanelTools = RoomTools, .roomTools = {.count = 1, .tools = {2}}},
    {.level = 4, .afterPanelTools = RoomTools, .roomTools = {.count = 1, .tools = {2}}},
    {.level = 5, .afterPanelTools = ItemTasks},
    {.level = 6, .afterPanelTools = LevelDone},
    {.level = 7, .afterPanelTools = RoomTools, .roomTools = {.count = 2, .tools = {2, 1}}},
    {.level = 8, .afterPanelTools = RoomTools, .roomTools = {.count = 1, .tools = {2}}},
    {.level = 9, .afterPanelTools = RoomTools, .binComesBack = true, .roomTools = {.count = 1, .tools = {0}}},
    {.level = 10,
     .afterPanelTools = RoomTools,
     .binComesBack = true,
     .roomTools = {.count = 5, .tools = {0, 1, 2, 3, 4}}},
    {.level = 11, .afterPanelTools = RoomTools, .roomTools = {.count = 4, .tools = {1, 2, 3, 4}}},
    {.level = 12, .afterPanelTools = ItemTasks},
    {.level = 13, .afterPanelTools = LevelDone},
    {.level = 14, .afterPanelTools = LevelDone},
    {.level = 15, .afterPanelTools = ItemTasks},
    {.level = 16, .afterPanelTools = ItemTasks},
    {.level = 17, .afterPanelTools = LevelDone},
    // The water spots of the seaside rooms and the dressing room lie out of sight, so nothing is sprayed;
    // the seaside rooms have no webs either.
    {.level = 18, .panelTools = {2, 4, 5}, .afterPanelTools = ItemTasks},
    {.level = 19, .panelTools = {2, 4, 5}, .afterPanelTools = ItemTasks},
    {.level = 20, .panelTools = {1, 2, 4, 5}, .afterPanelTools = ItemTasks},
};

constexpr LevelRules kNoRules{};

} // namespace

// Rows are matched by their level field, not by position, so their order is free.
const LevelRules& rulesOf(int level) {
    for (const LevelRules& rules : kLevelRules)
        if (rules.level == level) return rules;
    return kNoRules;
}

// Level 18 goes 0 to 2, 2 to 4, 4 to 5 and 5 to 6; the filling zeros are never greater than the
// tool, so they are passed over.
int panelToolAfter(int level, int tool) {
    for (int next : rulesOf(level).panelTools)
        if (next > tool) return next;
    return kAllDone;
}
