#pragma once
// A PNG read row by row by libpng from an open file; every kind of PNG comes out as 8-bit RGBA with the
// values as they stand in the file (no gamma applied).
#include "engine/platform/picture_rows.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace eng {

bool hasPngSignature(const uint8_t* bytes, size_t size);

class PngReader : public PictureRows {
public:
    // Reads from an open file, which stays the caller's.
    explicit PngReader(std::FILE* file) : file_(file) {}
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool start() override;

private:
    bool readRows(uint8_t* rows, int count) override;
    bool wholeAtOnce() const override { return interlaced_; }

    std::FILE* file_;
    void* png_ = nullptr;
    void* info_ = nullptr;
    bool interlaced_ = false;
};

} // namespace eng
