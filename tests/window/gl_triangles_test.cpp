// Triangles handed to OpenGL by index must come out as SDL draws them, on the window and on a picture
// drawn into, and leave SDL's drawing after them as it would be: its lines take the colour SDL believes
// is current, its copies the picture and blending it sets.
#include "engine/backend/gl_triangles.h"
#include "engine/backend/sdl_renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 64;

// A picture of four coloured quarters, half see-through at the bottom.
SDL_Texture* quarters(SDL_Renderer* r) {
    constexpr int kPicture = 8;
    std::vector<uint32_t> px(kPicture * kPicture);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const bool right = x >= kPicture / 2, bottom = y >= kPicture / 2;
            px[size_t(y * kPicture + x)] = (bottom ? 0x80000000u : 0xff000000u) |
                                           (right ? 0x00ff2000u : 0x000040ffu) | (bottom ? 0x00800000u : 0);
        }
    SDL_Texture* t =
        eng::createTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPicture, kPicture);
    if (t) SDL_UpdateTexture(t, nullptr, px.data(), kPicture * 4);
    return t;
}

// Two quads side by side in row `row`, tinted, their corners shared by index.
void twoQuads(int row, SDL_Color tint, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    v.clear(), idx.clear();
    for (int q = 0; q < 2; ++q) {
        const float x0 = 4.0f + float(q) * 28, y0 = 4.0f + float(row) * 12, x1 = x0 + 26, y1 = y0 + 10;
        const int base = int(v.size());
        v.push_back({{x0, y0}, tint, {0, 0}});
        v.push_back({{x1, y0}, tint, {1, 0}});
        v.push_back({{x1, y1}, tint, {1, 1}});
        v.push_back({{x0, y1}, tint, {0, 1}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
}

// One frame of every kind of draw the game makes, the triangles through `gl` or, without it, through SDL;
// on the window or on a picture drawn into and then shown.
std::vector<uint8_t> drawFrame(SDL_Renderer* r, const eng::GlTriangles* gl, bool intoPicture) {
    SDL_Texture* picture = quarters(r);
    SDL_Texture* target =
        intoPicture ? eng::createTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide)
                    : nullptr;
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 40, 40, 40, 255);
    SDL_RenderClear(r);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto triangles = [&](SDL_Texture* t) {
        if (!gl || !gl->draw(r, t, v.data(), int(v.size()), idx.data(), int(idx.size())))
            SDL_RenderGeometry(r, t, v.data(), int(v.size()), idx.data(), int(idx.size()));
    };
    // A line in the draw colour first, so that SDL takes that colour as current from now on.
    SDL_SetRenderDrawColor(r, 250, 250, 0, 255);
    SDL_RenderDrawLine(r, 0, 62, 63, 62);
    const SDL_BlendMode modes[] = {
        SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD)};
    for (int row = 0; row < 3; ++row) {
        SDL_SetTextureBlendMode(picture, modes[row]);
        twoQuads(row, {255, Uint8(255 - row * 60), 255, Uint8(220 - row * 30)}, v, idx);
        triangles(picture);
    }
    // Plain triangles, clipped to the left half.
    const SDL_Rect left{0, 0, kSide / 2, kSide};
    SDL_RenderSetClipRect(r, &left);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    twoQuads(3, {0, 200, 120, 160}, v, idx);
    triangles(nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    // Triangles with a corner past their vertices, which SDL refuses whole.
    twoQuads(4, {255, 255, 255, 255}, v, idx);
    idx[4] = int(v.size()) + 1000;
    triangles(picture);
    // SDL's own drawing after them: a line in the colour it thinks current, and a copy.
    SDL_RenderDrawLine(r, 0, 60, 63, 60);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    const SDL_Rect corner{48, 48, 12, 8};
    SDL_RenderCopy(r, picture, nullptr, &corner);
    if (target) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, target, nullptr, nullptr);
    }
    std::vector<uint8_t> out(size_t(kSide) * kSide * 4);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(), kSide * 4);
    SDL_RenderPresent(r);
    if (target) SDL_DestroyTexture(target);
    SDL_DestroyTexture(picture);
    return out;
}

uint32_t pixel(const std::vector<uint8_t>& img, int x, int y) {
    const uint8_t* p = &img[size_t(y * kSide + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

TEST(GlTriangles, DrawAsSdlDoesAndLeaveSdlsDrawingAsItWas) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("triangles test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kSide, kSide, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* r = eng::createWindowRenderer(window);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    std::unique_ptr<eng::GlTriangles> gl = eng::GlTriangles::find(r);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    if (!gl) {
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no OpenGL renderer here (" << info.name << ")";
    }
    for (bool intoPicture : {false, true}) {
        SCOPED_TRACE(intoPicture ? "drawn into a picture" : "drawn on the window");
        const std::vector<uint8_t> bySdl = drawFrame(r, nullptr, intoPicture);
        const std::vector<uint8_t> byIndex = drawFrame(r, gl.get(), intoPicture);
        // The frame shows its pictures and lines at all: the first quad's top-left quarter is blue.
        EXPECT_NE(pixel(bySdl, 8, 6), pixel(bySdl, 1, 1));
        EXPECT_EQ(pixel(bySdl, 10, 60), 0xfafa00ffu);
        EXPECT_EQ(pixel(bySdl, 10, 54), pixel(bySdl, 1, 1)) << "the triangles with a bad corner were drawn";
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                ASSERT_EQ(pixel(byIndex, x, y), pixel(bySdl, x, y))
                    << "first difference at " << x << "," << y;
    }
    gl.reset();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
