// The size a picture file claims, read before it is decoded, and what is said when the claim is
// impossible or the header is damaged.
#include "engine/platform/image_header.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Builds picture files that are little more than a header and checks the size, or the error, that
// readImageHeader gives for them. png() and jpeg() write the bytes by hand with any size claimed,
// and cut() shortens the result. One table then pairs each set of bytes with its expected message,
// where an empty message means that the size must match too.
Bytes png(uint32_t w, uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

// Start of image, an application block of `appBytes`, then a baseline frame header.
Bytes jpeg(uint16_t w, uint16_t h, size_t appBytes = 14) {
    // The block's length counts its own two bytes: 14 bytes of content are written as 16, and
    // 60000 as 60002, which is 0xEA 0x62.
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, uint8_t((appBytes + 2) >> 8), uint8_t(appBytes + 2)};
    b.insert(b.end(), appBytes, 0);
    // A JPEG frame gives the height before the width, each in two bytes, high byte first.
    b.insert(b.end(), {0xFF, 0xC0, 0, 17, 8, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 3});
    return b;
}

// Cutting at 20 leaves a PNG its whole width, bytes 16 to 19, but no height. In the default JPEG,
// 6 + 14 = 20 is exactly where the frame header would begin.
Bytes cut(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

TEST(ImageHeader, SizesAreReadAndImpossibleOnesNamed) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
        int w = 0, h = 0;
    };
    Bytes wrongChunk = png(4, 4);
    // Byte 12 is the first letter of the chunk's name, so the chunk reads CHDR while its length
    // and contents stay as they were.
    wrongChunk[12] = 'C';
    const Case cases[] = {
        {"png", png(220, 120), "", 220, 120},
        {"png at the largest side", png(16384, 1), "", 16384, 1},
        {"png of 70000x70000", png(70000, 70000), "size 70000x70000 is not possible"},
        {"png of no width", png(0, 5), "size 0x5 is not possible"},
        {"png with a side beyond 32 bits signed", png(0x80000000u, 1), "size 2147483648x1 is not possible"},
        {"png cut in its header", cut(png(4, 4), 20), "the PNG header is cut short"},
        {"png without IHDR first", wrongChunk, "the PNG header does not start with its size"},
        {"jpeg", jpeg(640, 480), "", 640, 480},
        {"jpeg after a large block", jpeg(64, 32, 60000), "", 64, 32},
        {"jpeg of 65535x65535", jpeg(65535, 65535), "size 65535x65535 is not possible"},
        {"jpeg cut before its frame", cut(jpeg(8, 8), 20), "the JPEG header is cut short"},
        {"jpeg with its pixels before a size",
         {0xFF, 0xD8, 0xFF, 0xDA, 0, 2},
         "the JPEG file has no size before its pixels"},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG file"},
        {"empty", {}, "the file is empty"},
    };
    for (const Case& c : cases) {
        // Neither value is a possible size, so a reader that reports success without setting them
        // is caught.
        int w = -1, h = -1;
        EXPECT_EQ(eng::readImageHeader(c.bytes.data(), c.bytes.size(), w, h), c.error) << c.name;
        if (*c.error == 0) {
            EXPECT_EQ(w, c.w) << c.name;
            EXPECT_EQ(h, c.h) << c.name;
        }
    }
}

} // namespace
