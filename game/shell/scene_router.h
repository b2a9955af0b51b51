#pragma once
// The scene router. A screen that leaves sets NextNo (and ViewNo for a level) and calls
// goThroughLoading(); the loading screen then calls NextScene1, which builds the scene NextNo names:
//   0 home (Home)           1 room level (BathRoom)       2 rescue level (SaveLife)
//   100 level map (LevelScreen)   101 Halloween sub-map (HalloweenLevelScreen)   111 word game (PlayArea)
// Any other code builds nothing and the running scene stays.
#include "engine/core/layer.h"

#include <memory>

using SceneFactory = std::unique_ptr<eng::Scene> (*)();

// Connects a routing code to its screen's scene factory (the game's entry point does this at start).
// False for a code the router does not know.
bool setRoute(int code, SceneFactory make);
// Disconnects every code (a new launch connects its screens afresh).
void clearRoutes();
// The screen class a code opens, or null for an unknown code.
const char* routeScreenName(int code);

// Builds the scene for NextNo and replaces the running scene with it (a fade of 0 s).
void NextScene1();

// Replaces the running scene with a new loading screen (a fade of 0 s).
void goThroughLoading();
