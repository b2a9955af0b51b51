#pragma once
// The dirt of each room level, one table per file, gathered by dirtLayoutOf.
#include "game/levels/dirt_layout.h"

extern const DirtLayout kLevel01Dirt;
