#pragma once
// Which parts of a picture show anything (alpha above 0), found as its rows are read, so that a sprite
// draws only those. Filtering reads one texel past a pixel's own, so a pixel left out must lie a texel
// away from everything that shows: the parts are the box around what shows with a texel more on each
// side or, where that box is mostly clear (a ring of stars around a button), the squares of it that hold
// anything within a texel. Squares side by side share their whole edge, so they tile without seams.
#include "engine/core/geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

// Texels of a picture, rows top down.
using TexelBox = PixelBox;

class ShownParts {
public:
    // The side of the squares, in texels, and the most parts a picture is drawn in: each is a quad of its
    // own for the renderer to set up.
    static constexpr int kSquare = 32;
    static constexpr int kMostParts = 64;

    ShownParts(int width, int height);
    // Rows of straight-alpha RGBA, `rows` of them from `firstRow` down.
    void take(const uint8_t* rgba, int firstRow, int rows);
    // Everything shows: pixels that cannot be looked at are drawn whole.
    void takeAll();
    // The texels that show, exactly; empty when none do.
    TexelBox bounds() const;
    // What to draw: one box, or squares where they leave out much; none when nothing shows.
    std::vector<TexelBox> parts() const;

private:
    void markSquares(int row, int first, int last);

    int width_, height_, columns_, squareRows_;
    TexelBox bounds_;
    bool any_ = false;
    std::vector<uint8_t> squares_; // squares that hold something within a texel, row by row
};

} // namespace eng
