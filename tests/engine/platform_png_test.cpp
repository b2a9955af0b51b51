// Every kind of PNG comes out as the same straight-alpha RGBA, whole or a band of rows at a time, and a
// damaged one is refused with its reason.
#include "engine/platform/image.h"

#include "scratch_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Seven rows do not divide evenly into bands of three, so the banded read also meets a short last
// band. The size also keeps every value of colourAt() between 0 and 255; a taller or wider picture
// could wrap a channel.
constexpr int kW = 5, kH = 7;

struct Rgba {
    uint8_t r, g, b, a;
};

// The test picture: every pixel differs, in every channel.
Rgba colourAt(int x, int y) {
    // The far corner (4, 6) gives 200, 180, 130 and 55. Red alone tells the column and green alone
    // the row, so a swapped or shifted pixel shows as a mismatch.
    return {uint8_t(x * 50), uint8_t(y * 30), uint8_t(200 - x * 10 - y * 5), uint8_t(255 - 20 * (x + y))};
}

const png_color kPalette[4] = {{10, 20, 30}, {200, 100, 50}, {0, 255, 0}, {255, 255, 255}};
// PNG lets the alpha list be shorter than the palette; the entries past its end, here 2 and 3, are
// opaque.
const png_byte kPaletteAlpha[2] = {0, 128};

struct Kind {
    const char* name;
    int colourType, depth;
    bool interlaced = false;
    // A palette kind does not need this set: encode() writes kPaletteAlpha for it in any case, and
    // expected() counts on that.
    bool transparentColour = false; // a tRNS colour key (or palette alphas)
};

// One row of the picture as the kind stores it.
Bytes sourceRow(const Kind& k, int y) {
    Bytes row;
    for (int x = 0; x < kW; ++x) {
        const Rgba c = colourAt(x, y);
        switch (k.colourType) {
        case PNG_COLOR_TYPE_RGBA:
            row.insert(row.end(), {c.r, c.g, c.b, c.a});
            break;
        case PNG_COLOR_TYPE_RGB:
            // PNG stores a 16-bit sample high byte first, so the colour is the high byte and 0x5a
            // the low one. Decoding to 8 bits must give the colour back unchanged by that low
            // byte.
            if (k.depth == 16)
                row.insert(row.end(), {c.r, 0x5a, c.g, 0x5a, c.b, 0x5a});
            else
                row.insert(row.end(), {c.r, c.g, c.b});
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            row.insert(row.end(), {c.r, c.a});
            break;
        case PNG_COLOR_TYPE_GRAY:
            if (k.depth == 1) {
                // One-bit pixels are packed from the top bit down, and a new byte must be pushed
                // before row.back() can be written. Row 0 sets x = 1 and 3, giving 0x50; row 1
                // sets x = 0, 2 and 4, giving 0xa8.
                if (x % 8 == 0) row.push_back(0);
                if ((x + y) % 2) row.back() |= uint8_t(0x80 >> (x % 8));
            } else {
                row.push_back(c.r);
            }
            break;
        case PNG_COLOR_TYPE_PALETTE:
            row.push_back(uint8_t((x + y) % 4));
            break;
        }
    }
    return row;
}

// What every kind must decode to.
Rgba expected(const Kind& k, int x, int y) {
    const Rgba c = colourAt(x, y);
    switch (k.colourType) {
    case PNG_COLOR_TYPE_RGBA:
        return c;
    case PNG_COLOR_TYPE_RGB:
        // The key is the colour of pixel (0, 0), which is 0, 0, 200. No other pixel has both red
        // and green at 0, so exactly one pixel turns transparent, and it keeps its colour.
        return {c.r, c.g, c.b, uint8_t(k.transparentColour && x == 0 && y == 0 ? 0 : 255)};
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return {c.r, c.r, c.r, c.a};
    case PNG_COLOR_TYPE_GRAY:
        if (k.depth == 1) {
            // The single bit is stretched to the full range, so a set bit must come out as 255 and
            // not as 1.
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            return {v, v, v, 255};
        }
        return {c.r, c.r, c.r, 255};
    default: {
        const int i = (x + y) % 4;
        const png_color p = kPalette[i];
        return {p.red, p.green, p.blue, i < 2 ? kPaletteAlpha[i] : uint8_t(255)};
    }
    }
}

// libpng calls this with each piece of output. The io pointer is the buffer that encode() gave to
// png_set_write_fn, so the pieces line up there in order.
void appendToBytes(png_structp png, png_bytep data, size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// The picture written by libpng as the kind says.
Bytes encode(const Kind& k) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, with setjmp then returning non-zero. The empty
    // result is what the test's check on file.empty() catches.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendToBytes, nullptr);
    png_set_IHDR(png, info, kW, kH, k.depth, k.colourType,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (k.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, kPalette, 4);
        png_set_tRNS(png, info, kPaletteAlpha, 2, nullptr);
    } else if (k.transparentColour) {
        // The key in the file's own depth: a 16-bit sample is the colour and the low byte beside it.
        const Rgba c = colourAt(0, 0);
        // For the blue of pixel (0, 0) this gives 200 * 256 + 90 = 51290 at 16 bits, and plain 200
        // at 8 bits.
        auto sample = [&](uint8_t v) { return png_uint_16(k.depth == 16 ? v * 256 + 0x5a : v); };
        png_color_16 key{};
        key.red = sample(c.r), key.green = sample(c.g), key.blue = sample(c.b);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    std::vector<Bytes> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < kH; ++y) rows.push_back(sourceRow(k, y));
    // png_set_rows keeps these pointers and copies no pixels, so rows and pointers must both live
    // until png_write_png returns.
    for (Bytes& r : rows) pointers.push_back(r.data());
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void expectPicture(const Kind& k, const Bytes& rgba) {
    // 5 * 7 * 4 = 140 bytes. Checking this first keeps the pixel offsets below inside the buffer;
    // a failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(rgba.size(), size_t(kW) * kH * 4) << k.name;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgba want = expected(k, x, y);
            // Rows follow each other without padding: pixel (1, 2) starts at byte (2 * 5 + 1) * 4
            // = 44.
            const uint8_t* got = &rgba[(size_t(y) * kW + size_t(x)) * 4];
            ASSERT_TRUE(got[0] == want.r && got[1] == want.g && got[2] == want.b && got[3] == want.a)
                << k.name << " at " << x << "," << y << ": " << int(got[0]) << " " << int(got[1]) << " "
                << int(got[2]) << " " << int(got[3]) << ", want " << int(want.r) << " " << int(want.g) << " "
                << int(want.b) << " " << int(want.a);
        }
}

TEST(Png, EveryKindDecodesToTheSameRgbaWholeAndInBands) {
    const Kind kinds[] = {
        {.name = "rgba", .colourType = PNG_COLOR_TYPE_RGBA, .depth = 8},
        {.name = "rgb", .colourType = PNG_COLOR_TYPE_RGB, .depth = 8},
        {.name = "rgb-key", .colourType = PNG_COLOR_TYPE_RGB, .depth = 8, .transparentColour = true},
        {.name = "rgb16", .colourType = PNG_COLOR_TYPE_RGB, .depth = 16},
        {.name = "rgb16-key", .colourType = PNG_COLOR_TYPE_RGB, .depth = 16, .transparentColour = true},
        {.name = "gray", .colourType = PNG_COLOR_TYPE_GRAY, .depth = 8},
        {.name = "gray1", .colourType = PNG_COLOR_TYPE_GRAY, .depth = 1},
        {.name = "gray-alpha", .colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .depth = 8},
        {.name = "palette", .colourType = PNG_COLOR_TYPE_PALETTE, .depth = 8},
        {.name = "interlaced", .colourType = PNG_COLOR_TYPE_RGBA, .depth = 8, .interlaced = true},
    };
    for (const Kind& k : kinds) {
        const Bytes file = encode(k);
        ASSERT_FALSE(file.empty()) << k.name;
        std::string error;
        std::optional<eng::Image> whole = eng::decodeImageBytes(file.data(), file.size(), error);
        ASSERT_TRUE(whole) << k.name << ": " << error;
        EXPECT_EQ(whole->width, kW);
        expectPicture(k, whole->rgba);

        // From the file, three rows at a time; an interlaced picture comes whole.
        const std::string path = scratch::writeFile(std::string(k.name) + ".png", file);
        Bytes assembled;
        std::vector<int> bandRows;
        const bool read = eng::decodeImageFileInBands(
            path, 3, [](int w, int h) { return w == kW && h == kH; },
            [&](const uint8_t* rgba, int firstRow, int rows) {
                // Bands must arrive in order, without gaps or overlaps. The second band starts at
                // row 3, when 3 * 5 * 4 = 60 bytes have been gathered.
                EXPECT_EQ(size_t(firstRow) * kW * 4, assembled.size()) << k.name;
                assembled.insert(assembled.end(), rgba, rgba + size_t(rows) * kW * 4);
                bandRows.push_back(rows);
            },
            error);
        // Removed before the assertion, so that a failed read leaves no file behind.
        std::filesystem::remove(path);
        ASSERT_TRUE(read) << k.name << ": " << error;
        expectPicture(k, assembled);
        // Adam7 spreads the picture over several passes and its rows are complete only near the
        // end, so the one band holds all 7 rows whatever height was asked for.
        const std::vector<int> wantBands = k.interlaced ? std::vector<int>{kH} : std::vector<int>{3, 3, 1};
        EXPECT_EQ(bandRows, wantBands) << k.name;
    }
}

TEST(Png, ADamagedPictureIsRefusedWithItsReasonAfterTheBandsBeforeTheDamage) {
    const Kind rgba{.name = "rgba", .colourType = PNG_COLOR_TYPE_RGBA, .depth = 8};
    const Bytes good = encode(rgba);
    Bytes badCrc = good;
    // The 8-byte signature, 4 bytes of length, 4 of type and 13 of header data put the checksum at
    // offset 29. Flipping all bits of a byte is certain to change it.
    badCrc[29] ^= 0xff; // the header chunk's checksum
    // The cut of 30 bytes takes the 12-byte end chunk, the 4-byte checksum of the pixel chunk and
    // the last 14 bytes of its compressed data.
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"cut in its pixels", Bytes(good.begin(), good.end() - 30), "the pixels cannot be decoded"},
        {"a wrong checksum", badCrc, "the pixels cannot be decoded"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::decodeImageBytes(c.bytes.data(), c.bytes.size(), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;

        const std::string path = scratch::writeFile("damaged.png", c.bytes);
        // Cleared so that the reason checked below must come from the banded read and not from the
        // whole decode above.
        error.clear();
        int rowsSeen = 0;
        // With bands of one row, rowsSeen counts the rows delivered before the failure. Some rows
        // may already have reached the callback, so a caller has to look at the return value
        // before it trusts them.
        EXPECT_FALSE(eng::decodeImageFileInBands(
            path, 1, [](int, int) { return true; }, [&](const uint8_t*, int, int rows) { rowsSeen += rows; },
            error))
            << c.name;
        std::filesystem::remove(path);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_LT(rowsSeen, kH) << c.name;
    }
}

} // namespace
