/*
 * Shrinks the one axis on which the screen is relatively longer than 4:3, leaves the other at 1,
 * and derives the edge offset and background width from the horizontal scale.
 */
#include "game/shell/screen_fit.h"

#include <cmath>
#include <cstdio>

ScreenFit computeScreenFit(float width, float height) {
    ScreenFit fit;
    // Written as negated comparisons so that NaN is turned away too.
    if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width) || !std::isfinite(height)) {
        std::fprintf(stderr, "screen size %gx%g is not usable; fitting as 4:3\n", width, height);
        return fit;
    }
    // The screen's aspect ratio over 4:3.
    float r = (kDesignHeight * width) / (kDesignWidth * height);
    fit.iSy = r;
    if (r > 1.0f) {
        // For 1920 by 1080, r is 1.333, so iSx is 0.75, iDiffX about 170.7 and bgS 1.333.
        fit.iSx = 1.0f / r;
        fit.iSy = 1.0f;
    }
    fit.iDiffX = kDesignWidth * (1.0f / fit.iSx - 1.0f) * 0.5f;
    fit.bgS = 2.0f * fit.iDiffX >= 0.0f ? (kDesignWidth + 2.0f * fit.iDiffX) / kDesignWidth : 1.0f;
    return fit;
}
