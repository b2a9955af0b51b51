/*
 * Finds a level's dirt by its number, giving null for zero, negatives and numbers past the table.
 */
#include "game/levels/dirt_layout.h"

#include "game/levels/layouts/level_layouts.h"

#include <iterator>

const DirtLayout* dirtLayoutOf(int level) {
    const DirtLayout* const kLevels[] = {
        &kLevel01Dirt,
    };
    if (level < 1 || level > static_cast<int>(std::size(kLevels))) return nullptr;
    return kLevels[level - 1];
}
