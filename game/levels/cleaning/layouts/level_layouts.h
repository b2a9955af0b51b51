/*
 * Gives the twenty level layouts external linkage, so that each can be defined in its own file and
 * still be reached by name from another; a definition that does not see its declaration here would
 * stay private to its file and fail to link.
 */
#pragma once
// The dirt of each room level, one table per file, gathered by dirtLayoutOf.
#include "game/levels/cleaning/dirt_layout.h"

extern const DirtLayout kLevel01Dirt;
extern const DirtLayout kLevel02Dirt;
extern const DirtLayout kLevel03Dirt;
extern const DirtLayout kLevel04Dirt;
extern const DirtLayout kLevel05Dirt;
extern const DirtLayout kLevel06Dirt;
extern const DirtLayout kLevel07Dirt;
extern const DirtLayout kLevel08Dirt;
extern const DirtLayout kLevel09Dirt;
extern const DirtLayout kLevel10Dirt;
extern const DirtLayout kLevel11Dirt;
extern const DirtLayout kLevel12Dirt;
extern const DirtLayout kLevel13Dirt;
extern const DirtLayout kLevel14Dirt;
extern const DirtLayout kLevel15Dirt;
extern const DirtLayout kLevel16Dirt;
extern const DirtLayout kLevel17Dirt;
extern const DirtLayout kLevel18Dirt;
extern const DirtLayout kLevel19Dirt;
extern const DirtLayout kLevel20Dirt;
