#pragma once
// Drawing tests render small scenes off screen through the software backend and probe the pixels.
#include "engine/backend/software_graphics.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/gfx/graphics_backend.h"
#include "engine/gfx/offscreen_target.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace drawtest {

using namespace eng;

struct Rgba {
    int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// The pixel under a design point of a picture whose design area spans it one unit per pixel (y up).
inline Rgba at(const Image& img, float x, float y) {
    int px = int(x), py = img.height - 1 - int(y);
    if (px < 0 || py < 0 || px >= img.width || py >= img.height) return {-1, -1, -1, -1};
    const uint8_t* p = &img.rgba[(size_t(py) * size_t(img.width) + size_t(px)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A picture whose texel at (x, y), rows top down, is `colourAt(x, y)`.
inline std::shared_ptr<Texture> painted(const std::string& name, int w, int h,
                                        const std::function<Rgba(int x, int y)>& colourAt) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colourAt(x, y);
            px.insert(px.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)});
        }
    return std::make_shared<Texture>(name, w, h, std::move(px));
}

// A picture of one colour, or of four coloured quarters (top-left, top-right, bottom-left, bottom-right)
// so that turns and flips show.
inline std::shared_ptr<Texture> solid(int w, int h, Rgba c, const std::string& name = "solid") {
    return painted(name, w, h, [c](int, int) { return c; });
}

inline std::shared_ptr<Texture> quarters(int w, int h, Rgba tl, Rgba tr, Rgba bl, Rgba br) {
    return painted("quarters", w, h,
                   [=](int x, int y) { return y < h / 2 ? (x < w / 2 ? tl : tr) : (x < w / 2 ? bl : br); });
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255};

// 40 x 20 texels, clear but coloured (as a painting program leaves them) except a block of four quarters
// at [10, 30) x [5, 15); with `faintCorners` each corner texel shows a little, so all of it is drawn.
inline std::shared_ptr<Texture> marginedPicture(bool faintCorners) {
    constexpr int w = 40, h = 20;
    return painted("margined", w, h, [=](int x, int y) {
        if (faintCorners && (x == 0 || x == w - 1) && (y == 0 || y == h - 1)) return Rgba{0, 0, 0, 1};
        if (x < 10 || x >= 30 || y < 5 || y >= 15) return Rgba{255, 0, 255, 0};
        return y < 10 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
    });
}

// Placements of that picture on a 120 x 100 target.
struct MarginCase {
    const char* name;
    float scale, rotation;
    bool flipX, flipY;
};
inline constexpr MarginCase kMarginCases[] = {
    {"as it is", 1, 0, false, false},
    {"scaled up", 2.5f, 0, false, false},
    {"flipped across", 1, 0, true, false},
    {"flipped up and down", 1, 0, false, true},
    {"flipped both ways, scaled and turned", 1.5f, 30, true, true},
};

// 96 x 96 texels, clear but for a block of 8 x 8 near each corner (red, green, blue, white from the top
// left): a sparse picture, drawn in the squares that hold the blocks. With `faintSpots`, a texel in the
// middle of every square shows a little, so it is drawn as one box.
inline std::shared_ptr<Texture> sparsePicture(bool faintSpots) {
    return painted("sparse", 96, 96, [=](int x, int y) {
        const bool left = x >= 10 && x < 18, right = x >= 78 && x < 86;
        const bool top = y >= 10 && y < 18, bottom = y >= 78 && y < 86;
        if ((left || right) && (top || bottom)) return top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
        if (faintSpots && x % 32 == 24 && y % 32 == 24) return Rgba{0, 0, 0, 1};
        return Rgba{255, 0, 255, 0};
    });
}

// The picture placed on a 120 x 100 target as the case says, at (60, 50).
inline std::unique_ptr<Node> placePicture(const MarginCase& c, std::shared_ptr<Texture> picture) {
    auto root = Node::create();
    Sprite* s = root->addChild(Sprite::createWithTexture(std::move(picture)));
    s->setPosition(60, 50);
    s->setScale(c.scale);
    s->setRotation(c.rotation);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    return root;
}

// Pixels of two pictures of one size that differ by more than rounding.
inline int differentPixels(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += !near(at(a, float(x), float(y)), at(b, float(x), float(y)));
    return n;
}

// An engine with the software backend and a folder of its own for files the test writes.
struct DrawStage {
    Engine engine;
    std::string dir;

    DrawStage() {
        installSoftwareGraphics(engine);
        dir = (std::filesystem::temp_directory_path() / ("glimmer-draw-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(reinterpret_cast<uintptr_t>(this))))
                  .string() +
              "/";
        std::filesystem::create_directories(dir);
        engine.files().setResourceRoot(dir);
        engine.files().addSearchPath(dir);
        engine.files().setWritablePath(dir);
    }
    ~DrawStage() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The tree drawn into a target of w × h pixels over `background`, one design unit per pixel.
    Image render(Node* root, int w, int h, Color4B background = {0, 0, 0, 0}) {
        std::string error;
        std::unique_ptr<OffscreenTarget> target = engine.graphics()->createOffscreen(w, h, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        target->setDesignSize({float(w), float(h)});
        target->clear(background);
        drawTree(root, target->renderer());
        return target->readPixels();
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        FILE* f = std::fopen((dir + name).c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    void writePicture(const std::string& name, int w, int h, Rgba c) {
        const auto tex = solid(w, h, c);
        ASSERT_TRUE(writePng(dir + name, Image{w, h, tex->pixels()}));
    }
};

} // namespace drawtest
