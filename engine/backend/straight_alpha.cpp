/*
 * Turns colour bytes multiplied by coverage back into straight ones, in place.
 */
#include "engine/backend/straight_alpha.h"

#include <algorithm>

namespace eng {

void toStraightAlpha(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        // Adding half of a rounds to nearest: 64 at alpha 128 gives 128.
        for (size_t k = 0; k < 3; ++k)
            image.rgba[i + k] = uint8_t(std::min(255u, (image.rgba[i + k] * 255u + a / 2) / a));
    }
}

} // namespace eng
