#include "engine/platform/picture_rows.h"

#include <algorithm>
#include <memory>

namespace eng {

bool PictureRows::readBands(int bandRows, const ImageBand& band) {
    if (width_ <= 0 || height_ <= 0) return false;
    if (wholeAtOnce()) bandRows = height_;
    bandRows = std::max(1, std::min(bandRows, height_));
    // Not cleared first: rows of a damaged file's claimed size take memory only as they are read.
    std::unique_ptr<uint8_t[]> rows(new uint8_t[size_t(bandRows) * size_t(width_) * 4]);
    for (int first = 0; first < height_; first += bandRows) {
        const int count = std::min(bandRows, height_ - first);
        if (!readRows(rows.get(), count)) return false;
        band(rows.get(), first, count);
    }
    return true;
}

} // namespace eng
