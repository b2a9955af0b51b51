/*
 * Looks up a room level's dirt in a table of pointers to layouts that live elsewhere, so the
 * caller owns nothing.
 */
#include "game/levels/cleaning/dirt_layout.h"

#include "game/levels/cleaning/layouts/level_layouts.h"

#include <iterator>

const DirtLayout* dirtLayoutOf(int level) {
    const DirtLayout* const kLevels[] = {
        &kLevel01Dirt, &kLevel02Dirt, &kLevel03Dirt, &kLevel04Dirt, &kLevel05Dirt,
        &kLevel06Dirt, &kLevel07Dirt, &kLevel08Dirt, &kLevel09Dirt, &kLevel10Dirt,
        &kLevel11Dirt, &kLevel12Dirt, &kLevel13Dirt, &kLevel14Dirt, &kLevel15Dirt,
        &kLevel16Dirt, &kLevel17Dirt, &kLevel18Dirt, &kLevel19Dirt, &kLevel20Dirt,
    };
    // Level n sits in slot n - 1; 0 and 21 give null.
    if (level < 1 || level > static_cast<int>(std::size(kLevels))) return nullptr;
    return kLevels[level - 1];
}
