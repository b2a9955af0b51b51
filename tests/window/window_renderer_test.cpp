// The window's renderer in a real window (under Xvfb in CI): drawn by OpenGL's fixed pipeline, each
// frame must come out as SDL's shader pipeline draws it, pictures first uploaded in the middle of a
// frame included.
#include "engine/draw_test_fixture.h"

#include "engine/backend/sdl_renderer.h"

#include <SDL.h>

namespace {

using namespace drawtest;

constexpr int kSide = 64;

struct WindowFrames {
    Image last;
    std::string renderer;
};

// Two frames: a picture alone, then the same picture and one that is uploaded while the frame is
// drawn, after a frame has left the renderer drawing with textures.
WindowFrames drawTwoFrames(bool shaders) {
    SDL_ResetHint(SDL_HINT_RENDER_OPENGL_SHADERS);
    if (shaders) SDL_SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "1", SDL_HINT_OVERRIDE);
    WindowFrames out;
    SDL_Window* window = SDL_CreateWindow("window test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kSide, kSide, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? eng::createWindowRenderer(window) : nullptr;
    if (sdl) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        out.renderer = info.name;
        auto renderer = std::make_unique<SdlRenderer>(sdl);
        renderer->setView({float(kSide), float(kSide)}, kSide, kSide);
        auto first = Sprite::createWithTexture(quarters(16, 16, kRed, kGreen, kBlue, kWhite));
        first->setPosition(16, 32);
        auto second = Sprite::createWithTexture(quarters(16, 16, kWhite, kBlue, kGreen, kRed));
        second->setPosition(48, 32);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        drawTree(first.get(), *renderer);
        SDL_RenderPresent(sdl);
        SDL_RenderClear(sdl);
        drawTree(first.get(), *renderer);
        drawTree(second.get(), *renderer);
        out.last = Image{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4)};
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, out.last.rgba.data(), kSide * 4);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_ResetHint(SDL_HINT_RENDER_OPENGL_SHADERS);
    return out;
}

TEST(WindowRenderer, TheFixedPipelineDrawsAsTheShadersDoWithPicturesUploadedMidFrame) {
    DrawStage stage;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const WindowFrames fixed = drawTwoFrames(false), shaded = drawTwoFrames(true);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (fixed.renderer != "opengl") GTEST_SKIP() << "no OpenGL renderer here (" << fixed.renderer << ")";
    ASSERT_EQ(shaded.renderer, "opengl");
    // Rows of the read picture run top down; the probes take design points, y up.
    EXPECT_TRUE(near(at(fixed.last, 12, 36), kRed)) << at(fixed.last, 12, 36);
    EXPECT_TRUE(near(at(fixed.last, 20, 28), kWhite)) << at(fixed.last, 20, 28);
    EXPECT_TRUE(near(at(fixed.last, 44, 36), kWhite)) << at(fixed.last, 44, 36);
    EXPECT_TRUE(near(at(fixed.last, 52, 28), kRed)) << at(fixed.last, 52, 28);
    EXPECT_TRUE(fixed.last.rgba == shaded.last.rgba) << "the two pipelines drew different pixels";
}

} // namespace

namespace {

using namespace drawtest;

// What the window's renderer draws of a tree on a cleared window of 120 x 100.
Image drawnInWindow(SDL_Renderer* sdl, SdlRenderer& renderer, Node* root) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    drawTree(root, renderer);
    Image out{120, 100, std::vector<uint8_t>(size_t(120) * 100 * 4)};
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), 120 * 4);
    return out;
}

// A sprite leaves its picture's clear margins out, and on the window it looks as when all of the picture
// is drawn, scaled, turned and flipped too.
TEST(WindowRenderer, ClearMarginsLeftOutLookTheSameAtEveryPlacement) {
    DrawStage stage;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("window test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          120, 100, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* sdl = eng::createWindowRenderer(window);
    ASSERT_TRUE(sdl) << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    {
        SdlRenderer renderer(sdl);
        renderer.setView({120, 100}, 120, 100);
        for (const MarginCase& c : kMarginCases) {
            SCOPED_TRACE(c.name);
            auto trimmed = placePicture(c, marginedPicture(false)),
                 whole = placePicture(c, marginedPicture(true));
            const Image a = drawnInWindow(sdl, renderer, trimmed.get());
            EXPECT_EQ(differentPixels(a, drawnInWindow(sdl, renderer, whole.get())), 0);
            // Something is drawn: the block's top-left quarter, as the flips show it.
            const Rgba topLeft = c.flipY ? (c.flipX ? kWhite : kBlue) : (c.flipX ? kGreen : kRed);
            if (c.rotation == 0) {
                EXPECT_TRUE(near(at(a, 55, 52), topLeft)) << at(a, 55, 52);
            }
            auto squares = placePicture(c, sparsePicture(false)),
                 sparseWhole = placePicture(c, sparsePicture(true));
            EXPECT_EQ(differentPixels(drawnInWindow(sdl, renderer, squares.get()),
                                      drawnInWindow(sdl, renderer, sparseWhole.get())),
                      0)
                << "a sparse picture in squares";
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (std::string(info.name) != "opengl") GTEST_SKIP() << "no OpenGL renderer here (" << info.name << ")";
}

} // namespace
