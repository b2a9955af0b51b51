/*
 * Scans alpha row by row into two records, a tight box and a grid of flags for squares of kSquare
 * texels, then derives the rectangles to draw from them. take() and takeAll() only ever widen
 * these records, so bands may come in any order and across several calls. bounds() and parts()
 * read them without changing anything, and both depend on any_ to tell an empty picture apart.
 */
#include "engine/core/shown_parts.h"

#include <algorithm>

namespace eng {

namespace {

// Squares are drawn instead of the box only where they leave out this much of it.
constexpr double kSquaresAtMost = 0.7;

} // namespace

// The box starts inside out so that the first run's min and max set it. Partial squares count: a
// width of 33 gives 2 columns.
ShownParts::ShownParts(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), columns_((width_ + kSquare - 1) / kSquare),
      squareRows_((height_ + kSquare - 1) / kSquare), bounds_{width_, height_, 0, 0},
      squares_(size_t(columns_) * size_t(squareRows_), 0) {}

void ShownParts::take(const uint8_t* rgba, int firstRow, int rows) {
    for (int r = 0; r < rows; ++r) {
        const int y = firstRow + r;
        if (y < 0 || y >= height_) continue;
        const uint8_t* row = rgba + size_t(r) * size_t(width_) * 4;
        for (int x = 0; x < width_;) {
            if (row[size_t(x) * 4 + 3] == 0) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < width_ && row[size_t(x) * 4 + 3] != 0) ++x;
            bounds_ = {std::min(bounds_.x0, first), std::min(bounds_.y0, y), std::max(bounds_.x1, x),
                       std::max(bounds_.y1, y + 1)};
            any_ = true;
            // The run is [first, x), while markSquares() expects its last texel included.
            markSquares(y, first, x - 1);
        }
    }
}

void ShownParts::takeAll() {
    if (width_ == 0 || height_ == 0) return;
    bounds_ = {0, 0, width_, height_};
    any_ = true;
    std::fill(squares_.begin(), squares_.end(), 1);
}

void ShownParts::markSquares(int row, int first, int last) {
    // Every square within a texel of the run, on the rows around it too.
    const int c0 = std::max(first - 1, 0) / kSquare, c1 = std::min(last + 1, width_ - 1) / kSquare;
    // A run ending at texel 31 also flags column 1, because filtering there can reach it.
    const int r0 = std::max(row - 1, 0) / kSquare, r1 = std::min(row + 1, height_ - 1) / kSquare;
    for (int sr = r0; sr <= r1; ++sr)
        std::fill(squares_.begin() + long(sr * columns_ + c0),
                  squares_.begin() + long(sr * columns_ + c1 + 1), 1);
}

TexelBox ShownParts::bounds() const {
    return any_ ? bounds_ : TexelBox{};
}

std::vector<TexelBox> ShownParts::parts() const {
    if (!any_) return {};
    const TexelBox box{std::max(bounds_.x0 - 1, 0), std::max(bounds_.y0 - 1, 0),
                       std::min(bounds_.x1 + 1, width_), std::min(bounds_.y1 + 1, height_)};
    std::vector<TexelBox> squares;
    long area = 0;
    for (int sr = 0; sr < squareRows_; ++sr)
        for (int c = 0; c < columns_; ++c) {
            if (!squares_[size_t(sr * columns_ + c)]) continue;
            const TexelBox s{std::max(c * kSquare, box.x0), std::max(sr * kSquare, box.y0),
                             std::min((c + 1) * kSquare, box.x1), std::min((sr + 1) * kSquare, box.y1)};
            if (s.empty()) continue;
            squares.push_back(s);
            area += s.area();
        }
    // A 256x256 picture with only its outermost texels showing flags 28 of 64 squares: 28672
    // texels against a limit of 45875.2, so the squares are returned.
    if (squares.size() <= size_t(kMostParts) && double(area) <= kSquaresAtMost * double(box.area()))
        return squares;
    return {box};
}

} // namespace eng
