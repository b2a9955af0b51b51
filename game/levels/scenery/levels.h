#pragma once
// The scenery of each room level, one file per level next to this one.
#include "game/levels/scenery/scenery_piece.h"

extern const RoomScenery kRoom1;
