#pragma once
// The scenery of each room level, one file per level next to this one.
#include "game/levels/room/scenery/scenery_piece.h"

extern const RoomScenery kRoom1, kRoom2, kRoom3, kRoom4, kRoom5, kRoom6, kRoom7, kRoom8, kRoom9, kRoom10,
    kRoom11, kRoom12, kRoom15, kRoom16, kRoom17, kRoom18, kRoom19, kRoom20;

// The blower's air and the soap's bubbles of levels 10 and 11, hidden until their tools work.
void addToolEffects(BathRoom& room, bool clean);

// Slots 6, 4, 5, 7, 2, 3 and 1 of the sea-side house as levels 19 and 20 arrange them.
extern const SceneryPiece kSeaHouse[7];
