#pragma once
// A picture file read row by row into straight-alpha RGBA, so that it can go on to the GPU a band of
// rows at a time and is never whole in memory on its way there. PngReader and JpegReader read so.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// `rows` rows of the picture from `firstRow` down, each `width` * 4 bytes, one after another.
using ImageBand = std::function<void(const uint8_t* rgba, int firstRow, int rows)>;

class PictureRows {
public:
    virtual ~PictureRows() = default;
    // Reads the header: false with error() set when the file cannot be read as its kind.
    virtual bool start() = 0;
    int width() const { return width_; }
    int height() const { return height_; }
    // After start(): the rows in bands of `bandRows` (the last may be shorter; a reader that must have
    // the whole picture first gives it as one band). False with error() set when the pixels are damaged.
    bool readBands(int bandRows, const ImageBand& band);
    const std::string& error() const { return error_; }

protected:
    // The next `count` rows into `rows`; false with error_ set when they cannot be read.
    virtual bool readRows(uint8_t* rows, int count) = 0;
    // Whether the rows come only all at once (an interlaced PNG's passes run over the whole picture).
    virtual bool wholeAtOnce() const { return false; }

    int width_ = 0, height_ = 0;
    std::string error_;
};

} // namespace eng
