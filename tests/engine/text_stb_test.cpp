// Text through stb_truetype (the web page's) against SDL2_ttf (the desktop's): the same strings in the
// same font come out the same size, so a label lays out alike on every host, and the ink sits where
// the desktop puts it.
#include "engine/backend/stb_text_raster.h"
#include "engine/backend/text_raster_sdl.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace eng;

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Ink {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    long coverage = 0;
};

Ink inkOf(const Image& img) {
    Ink b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            int a = img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4 + 3];
            b.coverage += a;
            if (a < 128) continue;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
    return b;
}

struct Case {
    const char* text;
    int size, outline;
};
const Case kCases[] = {
    {"25", 50, 0},
    {"25", 50, 3},
    {"Level 12", 32, 0},
    {"You have not enough", 24, 2},
    {"Two\nlines", 40, 0},
    {"AVATAR Wo", 36, 0},
    {"Privacy", 28, 1},
    {"", 30, 0},
    {"\xc3\xa9t\xc3\xa9", 30, 0},
};

TEST(StbText, MeasuresAndInksAsTheDesktopTextDoes) {
    SdlTextRasterizer sdl;
    ASSERT_TRUE(sdl.ready());
    StbTextRasterizer stb;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" at " + std::to_string(c.size) + " outline " +
                     std::to_string(c.outline));
        TextFont font{kFont, c.size, c.outline};
        int sw = 0, sh = 0, tw = 0, th = 0;
        std::string error;
        ASSERT_TRUE(sdl.measure(font, c.text, sw, sh, error)) << error;
        ASSERT_TRUE(stb.measure(font, c.text, tw, th, error)) << error;
        // Hinting moves single glyph edges by a pixel; a line of text stays within a few.
        EXPECT_NEAR(tw, sw, 2 + sw / 40);
        EXPECT_NEAR(th, sh, 1);
        Image a, b;
        ASSERT_TRUE(sdl.render(font, c.text, {255, 255, 255, 255}, TextHAlignment::Center, a, error));
        ASSERT_TRUE(stb.render(font, c.text, {255, 255, 255, 255}, TextHAlignment::Center, b, error));
        if (*c.text) {
            EXPECT_EQ(b.width, tw);
            EXPECT_EQ(b.height, th);
        }
        Ink ia = inkOf(a), ib = inkOf(b);
        if (ia.coverage == 0) {
            EXPECT_EQ(ib.coverage, 0);
            continue;
        }
        EXPECT_NEAR(ib.x0, ia.x0, 3);
        EXPECT_NEAR(ib.y0, ia.y0, 2);
        EXPECT_NEAR(ib.x1, ia.x1, 3);
        EXPECT_NEAR(ib.y1, ia.y1, 2);
        // The desktop strokes an outline hollow, this one fills it: the label draws its fill over both.
        if (c.outline == 0) {
            EXPECT_NEAR(double(ib.coverage), double(ia.coverage), 0.12 * double(ia.coverage));
        }
    }
}

TEST(StbText, TheColourIsStraightAndCoverageIsAlpha) {
    StbTextRasterizer stb;
    Image img;
    std::string error;
    ASSERT_TRUE(stb.render({kFont, 40, 0}, "O", {10, 200, 30, 128}, TextHAlignment::Left, img, error));
    int most = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        EXPECT_EQ(img.rgba[i], 10);
        EXPECT_EQ(img.rgba[i + 1], 200);
        EXPECT_EQ(img.rgba[i + 2], 30);
        most = std::max(most, int(img.rgba[i + 3]));
    }
    EXPECT_EQ(most, 128);
}

TEST(StbText, AFontThatIsMissingOrNoFontIsRefusedWithAReason) {
    StbTextRasterizer stb;
    int w = 0, h = 0;
    std::string error;
    EXPECT_FALSE(stb.measure({"/nonexistent/font.ttf", 20, 0}, "a", w, h, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    error.clear();
    EXPECT_FALSE(stb.measure({"/etc/hostname", 20, 0}, "a", w, h, error));
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
}

} // namespace
