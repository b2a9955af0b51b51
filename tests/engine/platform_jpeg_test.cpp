// A JPEG comes out as opaque RGBA, whole or a band of rows at a time, and a damaged one is refused with
// its reason, where libjpeg would only warn too.
#include "engine/platform/image.h"

#include "scratch_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Makes small JPEG files in memory with libjpeg and checks what the engine's decoder returns for
// them. channel() defines the picture by formula, so encode() can write it and the test can
// compare decoded pixels with the same formula. Each file goes through both ways of decoding, from
// memory in one piece and from a scratch file in bands. Damaged copies of a good file must fail
// both ways.
constexpr int kW = 24, kH = 40;

// Smooth ramps, which a JPEG keeps within a few levels (its colour is kept at half the resolution).
uint8_t channel(int x, int y, int c) {
    // Nothing wraps at this size: with x up to 23 and y up to 39, red ends at 230, green at 234,
    // and blue goes no lower than 62.
    return uint8_t(c == 0 ? x * 10 : c == 1 ? y * 6 : 255 - x * 5 - y * 2);
}

// The picture written by libjpeg, in colour or in grey, at its best quality.
Bytes encode(bool grey) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer, libjpeg allocates the buffer itself and leaves it to the
    // caller to free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kW, info.image_height = kH;
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row;
    for (int y = 0; y < kH; ++y) {
        row.clear();
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < info.input_components; ++c) row.push_back(channel(x, y, c));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // The buffer pointer and its size are final only after this call, so they are read below and
    // not earlier.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

TEST(Jpeg, ColourAndGreyDecodeToOpaqueRgbaWholeAndInBands) {
    for (bool grey : {false, true}) {
        const char* name = grey ? "grey" : "colour";
        const Bytes file = encode(grey);
        std::string error;
        std::optional<eng::Image> whole = eng::decodeImageBytes(file.data(), file.size(), error);
        ASSERT_TRUE(whole) << name << ": " << error;
        ASSERT_EQ(whole->width, kW);
        ASSERT_EQ(whole->rgba.size(), size_t(kW) * kH * 4);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Rows follow each other without padding, four bytes a pixel: x 5, y 2 starts at
                // (2 * 24 + 5) * 4 = 212.
                const uint8_t* p = &whole->rgba[(size_t(y) * kW + size_t(x)) * 4];
                // A grey file holds channel 0 alone, and the decoder must repeat it in red, green
                // and blue.
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(p[c], channel(x, y, grey ? 0 : c), 12) << name << " at " << x << "," << y;
                ASSERT_EQ(p[3], 255);
            }

        const std::string path = scratch::writeFile(std::string(name) + ".jpg", file);
        Bytes banded;
        int bands = 0;
        const bool read = eng::decodeImageFileInBands(
            path, 16, [](int w, int h) { return w == kW && h == kH; },
            [&](const uint8_t* rgba, int, int rows) {
                // The bands are joined without gaps, so the result can be compared byte for byte
                // with the whole picture.
                banded.insert(banded.end(), rgba, rgba + size_t(rows) * kW * 4);
                ++bands;
            },
            error);
        // Removed before the check, which leaves the test at once if the reading failed.
        std::filesystem::remove(path);
        ASSERT_TRUE(read) << name << ": " << error;
        // 40 rows in bands of 16 come as 16, 16 and 8.
        EXPECT_EQ(bands, 3) << name;
        EXPECT_TRUE(banded == whole->rgba) << name << ": the bands differ from the whole picture";
    }
}

TEST(Jpeg, ADamagedPictureIsRefusedWithItsReason) {
    const Bytes good = encode(false);
    // A Huffman table that claims more codes than a table holds.
    Bytes tooManyCodes = good;
    // The search starts after the two start-of-image bytes, and the bound keeps all the bytes
    // changed below inside the file.
    for (size_t i = 2; i + 21 < tooManyCodes.size(); ++i)
        if (tooManyCodes[i] == 0xFF && tooManyCodes[i + 1] == 0xC4) {
            // The marker, the length and the table's number take five bytes, then come 16 counts,
            // one for each code length. At 0x40 each they claim 1024 codes, where a table holds
            // 256 at most.
            for (size_t k = 0; k < 16; ++k) tooManyCodes[i + 5 + k] = 0x40;
            break;
        }
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"cut in its pixels", Bytes(good.begin(), good.end() - 200)},
        {"a table of too many codes", tooManyCodes},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::decodeImageBytes(c.bytes.data(), c.bytes.size(), error)) << c.name;
        EXPECT_NE(error.find("the pixels cannot be decoded"), std::string::npos) << c.name << ": " << error;

        const std::string path = scratch::writeFile("damaged.jpg", c.bytes);
        // Emptied so that the message from the first decoding cannot pass for one from the second.
        error.clear();
        // Any size is accepted here, so the refusal has to come from decoding the pixels.
        EXPECT_FALSE(eng::decodeImageFileInBands(
            path, 8, [](int, int) { return true; }, [](const uint8_t*, int, int) {}, error))
            << c.name;
        std::filesystem::remove(path);
        EXPECT_NE(error.find("the pixels cannot be decoded"), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
