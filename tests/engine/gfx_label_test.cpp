// Labels: text in a TTF font with outline, shadow and alignment, measured and drawn through SDL2_ttf.
// The outline facts of the text library are measured again here, since they have changed between
// versions before.
#include "draw_test_fixture.h"
#include "engine/backend/text_raster_sdl.h"
#include "engine/gfx/label.h"

#include <climits>
#include <functional>

namespace {

using namespace drawtest;

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN; // inclusive, pixels, y down
    bool empty() const { return x0 > x1; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

// The box of the pixels that pass the test.
Box inkBox(const Image& img, const std::function<bool(Rgba)>& ink) {
    Box b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
            if (!ink({p[0], p[1], p[2], p[3]})) continue;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
    return b;
}

bool opaque(Rgba c) {
    return c.a >= 128;
}

bool within(const Box& got, const Box& want, int slack) {
    return std::abs(got.x0 - want.x0) <= slack && std::abs(got.x1 - want.x1) <= slack &&
           std::abs(got.y0 - want.y0) <= slack && std::abs(got.y1 - want.y1) <= slack;
}

Box grown(Box b, int n) {
    return {b.x0 - n, b.y0 - n, b.x1 + n, b.y1 + n};
}
Box shifted(Box b, int dx, int dy) {
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

// An outline of N pixels makes the picture (w + 2N) × (h + 2N), the measure says so too, and the plain
// text sits at (N, N) inside the outlined one.
TEST(GfxTextRaster, OutlineGrowsThePictureByItsWidthOnEverySide) {
    SdlTextRasterizer text;
    ASSERT_TRUE(text.ready());
    const std::string sample = "Hello, W\xC3\xB6rld";
    std::string error;
    Image plain;
    ASSERT_TRUE(text.render({kFont, 32, 0}, sample, {255, 255, 255, 255}, TextHAlignment::Left, plain, error))
        << error;
    Box plainInk = inkBox(plain, opaque);
    ASSERT_FALSE(plainInk.empty());
    for (int n : {1, 3, 5, 8}) {
        Image outlined;
        ASSERT_TRUE(
            text.render({kFont, 32, n}, sample, {255, 255, 255, 255}, TextHAlignment::Left, outlined, error));
        EXPECT_EQ(outlined.width, plain.width + 2 * n) << "outline " << n;
        EXPECT_EQ(outlined.height, plain.height + 2 * n) << "outline " << n;
        int w = 0, h = 0;
        ASSERT_TRUE(text.measure({kFont, 32, n}, sample, w, h, error));
        EXPECT_EQ(w, outlined.width) << "outline " << n;
        EXPECT_EQ(h, outlined.height) << "outline " << n;
        Box ink = inkBox(outlined, opaque);
        EXPECT_TRUE(within(ink, grown(shifted(plainInk, n, n), n), 1))
            << "outline " << n << ": ink " << ink << ", plain ink at (N, N) grown by N "
            << grown(shifted(plainInk, n, n), n);
    }
}

TEST(GfxTextRaster, EmptyTextIsNothingWideAndOneLineHigh) {
    SdlTextRasterizer text;
    std::string error;
    int w = -1, h = -1, lineW = 0, lineH = 0;
    ASSERT_TRUE(text.measure({kFont, 32, 0}, "", w, h, error)) << error;
    ASSERT_TRUE(text.measure({kFont, 32, 0}, "Ag", lineW, lineH, error));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, lineH);
    Image img;
    EXPECT_TRUE(text.render({kFont, 32, 0}, "", {255, 255, 255, 255}, TextHAlignment::Left, img, error));
    EXPECT_EQ(img.width, 0);
}

struct LabelStage : DrawStage {
    LabelStage() {
        std::filesystem::copy_file(kFont, dir + "DroidSans-Bold.ttf");
        writeFile("Broken.ttf", "this is no font at all");
    }
    std::unique_ptr<Label> make(const std::string& text, float size = 40) {
        return Label::createWithTTF(text, "DroidSans-Bold.ttf", size);
    }
};

TEST(GfxLabel, SettingTheTextUpdatesTheContentSize) {
    LabelStage stage;
    auto label = stage.make("Loading.");
    ASSERT_TRUE(label);
    EXPECT_STREQ(label->typeName(), "Label");
    ASSERT_TRUE(label->textValue());
    EXPECT_EQ(*label->textValue(), "Loading.");
    Size one = label->getContentSize();
    label->setString("Loading...");
    Size three = label->getContentSize();
    EXPECT_EQ(*label->textValue(), "Loading...");
    EXPECT_GT(three.width, one.width);
    EXPECT_EQ(three.height, one.height);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
    EXPECT_EQ(label->getContentSize().height, one.height);
}

// The content size is the union of the layers: the fill's measure grown by the outline on each side and
// by the shadow's offset.
TEST(GfxLabel, ContentSizeIsTheUnionOfShadowOutlineAndFill) {
    LabelStage stage;
    SdlTextRasterizer text;
    std::string error;
    int w = 0, h = 0;
    ASSERT_TRUE(text.measure({kFont, 40, 0}, "Hi", w, h, error));
    struct Case {
        int outline;
        Vec2 shadow;
        bool withShadow;
    };
    for (const Case c :
         {Case{0, {}, false}, Case{5, {}, false}, Case{5, {2, -2}, true}, Case{0, {-3, 4}, true}}) {
        auto label = stage.make("Hi");
        ASSERT_TRUE(label);
        if (c.outline) label->enableOutline({255, 0, 0, 255}, c.outline);
        if (c.withShadow) label->enableShadow({0, 0, 0, 255}, c.shadow);
        Size s = label->getContentSize();
        EXPECT_EQ(s.width, float(w + 2 * c.outline + int(std::abs(c.shadow.x)))) << "outline " << c.outline;
        EXPECT_EQ(s.height, float(h + 2 * c.outline + int(std::abs(c.shadow.y)))) << "outline " << c.outline;
    }
}

// A white "H" with a red outline of 3: the red ink surrounds the white ink by 3 pixels, and a scan
// across the middle meets red before white.
TEST(GfxLabel, OutlineColoursTheBorderPixels) {
    LabelStage stage;
    auto root = Node::create();
    Label* label = root->addChild(stage.make("H"));
    ASSERT_TRUE(label);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({255, 0, 0, 255}, 3);
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 10);
    Image img = stage.render(root.get(), 100, 100, {0, 0, 0, 255});
    auto white = [](Rgba c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto red = [](Rgba c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    Box fill = inkBox(img, white), border = inkBox(img, red);
    ASSERT_FALSE(fill.empty());
    ASSERT_FALSE(border.empty());
    EXPECT_TRUE(within(border, grown(fill, 3), 1)) << "border " << border << " fill " << fill;
    int row = (fill.y0 + fill.y1) / 2;
    Rgba first{};
    for (int x = 0; x < img.width; ++x) {
        Rgba c = at(img, float(x), float(img.height - 1 - row));
        if (c.r > 128 || c.g > 128) {
            first = c;
            break;
        }
    }
    EXPECT_TRUE(red(first)) << "first ink across the middle row " << first;
}

TEST(GfxLabel, ShadowFallsAtItsOffsetBelowTheText) {
    LabelStage stage;
    auto root = Node::create();
    Label* label = root->addChild(stage.make("H"));
    ASSERT_TRUE(label);
    label->enableShadow({0, 0, 0, 255}, {4, -4});
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 10);
    Image img = stage.render(root.get(), 100, 100, {0, 0, 255, 255});
    Box fill = inkBox(img, [](Rgba c) { return c.r > 200 && c.g > 200; });
    Box shadow = inkBox(img, [](Rgba c) { return c.b < 60; });
    ASSERT_FALSE(fill.empty());
    // The fill covers the shadow where they overlap, so only the shadow's far corner is exact.
    EXPECT_NEAR(shadow.x1, fill.x1 + 4, 1);
    EXPECT_NEAR(shadow.y1, fill.y1 + 4, 1);
}

TEST(GfxLabel, AlignmentPlacesEachLineInTheBlock) {
    LabelStage stage;
    struct Case {
        TextHAlignment align;
        float expectCentre; // of the short line's ink, as a fraction of the label's width
    };
    for (Case c : {Case{TextHAlignment::Left, 0.1f}, Case{TextHAlignment::Center, 0.5f},
                   Case{TextHAlignment::Right, 0.9f}}) {
        auto root = Node::create();
        Label* label = root->addChild(Label::createWithTTF("WWWWWW\nI", "DroidSans-Bold.ttf", 30, c.align));
        ASSERT_TRUE(label);
        label->setAnchorPoint({0, 0});
        Size s = label->getContentSize();
        Image img = stage.render(root.get(), int(s.width), int(s.height));
        // The second line is the lower half of the picture (y down).
        Box low = inkBox(img, [&](Rgba p) { return p.a > 128; });
        Box line2;
        for (int y = img.height / 2 + 2; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4 + 3] > 128)
                    line2.x0 = std::min(line2.x0, x), line2.x1 = std::max(line2.x1, x);
        ASSERT_FALSE(low.empty());
        ASSERT_FALSE(line2.empty());
        float centre = (float(line2.x0 + line2.x1) / 2) / s.width;
        EXPECT_NEAR(centre, c.expectCentre, 0.1f) << "alignment " << int(c.align);
    }
}

// A new text is drawn, not the picture of the old one, by a renderer that has drawn the label before.
TEST(GfxLabel, ChangedTextIsDrawnAgain) {
    LabelStage stage;
    auto root = Node::create();
    Label* label = root->addChild(stage.make("I"));
    ASSERT_TRUE(label);
    label->setAnchorPoint({0, 0});
    std::string error;
    auto target = stage.engine.graphics()->createOffscreen(200, 60, error);
    ASSERT_TRUE(target) << error;
    target->setDesignSize({200, 60});
    auto inkWidth = [&] {
        target->clear({0, 0, 0, 0});
        drawTree(root.get(), target->renderer());
        Box b = inkBox(target->readPixels(), opaque);
        return b.empty() ? 0 : b.x1 - b.x0 + 1;
    };
    int narrow = inkWidth();
    label->setString("WWW");
    int wide = inkWidth();
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 3 * narrow);
}

TEST(GfxLabel, MissingOrBrokenFontGivesNoLabel) {
    LabelStage stage;
    EXPECT_FALSE(Label::createWithTTF("x", "NoSuchFont.ttf", 20));
    const auto& missing = stage.engine.missing().names();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "NoSuchFont.ttf"), missing.end());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Label::createWithTTF("x", "Broken.ttf", 20));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Broken.ttf"), std::string::npos) << said;
}

} // namespace
