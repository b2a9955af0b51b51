#pragma once
// A JPEG read scanline by scanline by libjpeg into RGBA (every pixel opaque), from an open file. A
// damaged file is refused with its reason, even where libjpeg would only warn.
#include "engine/platform/picture_rows.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace eng {

bool hasJpegSignature(const uint8_t* bytes, size_t size);

class JpegReader : public PictureRows {
public:
    // Reads from an open file, which stays the caller's.
    explicit JpegReader(std::FILE* file);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    bool start() override;

    struct State; // libjpeg's structures and where its errors go

private:
    bool readRows(uint8_t* rows, int count) override;

    std::unique_ptr<State> state_;
};

} // namespace eng
