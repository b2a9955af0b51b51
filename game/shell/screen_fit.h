#pragma once
// Fitting the 1024 by 768 design area to the device screen. The view stretches the design area to the
// whole screen (exact fit); every full-screen layer then undoes the distortion with the scale (iSx, iSy),
// and things that hug a screen edge move by iDiffX, the extra half-width a wide screen shows.

struct ScreenFit {
    float iSx = 1.0f;
    float iSy = 1.0f;
    float iDiffX = 0.0f;
    float bgS = 1.0f;
};

inline constexpr float kDesignWidth = 1024.0f;
inline constexpr float kDesignHeight = 768.0f;

// The fit for a screen of width by height pixels, in single precision as the layouts were made with it.
// A screen without a positive size (a broken report) is taken as 4:3.
ScreenFit computeScreenFit(float width, float height);
