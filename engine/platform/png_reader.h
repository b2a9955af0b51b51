#pragma once
// A PNG read row by row into straight-alpha RGBA, from a file or from bytes in memory, so that the
// picture can go on to the GPU a band of rows at a time and is never whole in memory on its way there.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace eng {

// `rows` rows of the picture from `firstRow` down, each `width` * 4 bytes, one after another.
using ImageBand = std::function<void(const uint8_t* rgba, int firstRow, int rows)>;

bool hasPngSignature(const uint8_t* bytes, size_t size);

class PngReader {
public:
    // Reads from an open file (which stays the caller's) or from bytes that outlive the reader.
    explicit PngReader(std::FILE* file);
    PngReader(const uint8_t* bytes, size_t size);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the header: false with error() set when the file is not a readable PNG.
    bool start();
    int width() const { return width_; }
    int height() const { return height_; }
    // An interlaced picture comes in seven passes over the whole picture, not in bands.
    bool interlaced() const { return interlaced_; }
    // After start(): the rows in bands of `bandRows` (the last may be shorter); for an interlaced
    // picture, the whole picture as one band. False with error() set when the pixels are damaged.
    bool readBands(int bandRows, const ImageBand& band);
    // After start(): the whole picture into `rgba`, width() * height() * 4 bytes.
    bool readAll(uint8_t* rgba) { return readRows(rgba, height_); }
    const std::string& error() const { return error_; }

    struct Source; // where libpng's reads come from

private:
    bool readRows(uint8_t* rows, int count);

    std::unique_ptr<Source> source_;
    void* png_ = nullptr;
    void* info_ = nullptr;
    int width_ = 0, height_ = 0;
    bool interlaced_ = false;
    std::string error_;
};

} // namespace eng
