#include "engine/backend/window_canvas.h"

#include "engine/backend/sdl_renderer.h"
#include "engine/backend/still_underlay.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace eng {

namespace {

// Pixels a join of two shown boxes may add and still cost less than showing them apart: a square of
// 256 pixels, measured under Xvfb with Mesa's software OpenGL.
constexpr long kCheapShowJoin = 256 * 256;
// Changed frames after a swap before the back buffer is drawn whole again.
constexpr int kSettledAfterSwap = 30;

} // namespace

// Shows a box of the back buffer on the window without swapping, through the GLX extension that
// Mesa's drivers offer; the back buffer keeps its picture. Found at run time, so that a build needs
// no OpenGL headers and a driver without it simply draws changed frames whole.
struct PartShower {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryExtensions = const char* (*)(void*, int);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    using DefaultScreen = int (*)(void*);

    void* display = nullptr;
    unsigned long drawable = 0;
    CopySubBuffer copy = nullptr;

    static std::unique_ptr<PartShower> find(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
            return nullptr;
        if (std::strcmp(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "", "x11") != 0 ||
            !SDL_GL_GetCurrentContext())
            return nullptr;
        auto currentDisplay = CurrentDisplay(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        auto currentDrawable = CurrentDrawable(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        auto queryExtensions = QueryExtensions(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        auto copy = CopySubBuffer(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        if (!currentDisplay || !currentDrawable || !queryExtensions || !copy) return nullptr;
        auto shower = std::make_unique<PartShower>();
        shower->display = currentDisplay();
        shower->drawable = currentDrawable();
        shower->copy = copy;
        if (!shower->display || !shower->drawable) return nullptr;
        const char* extensions = queryExtensions(shower->display, screenOf(shower->display));
        if (!extensions || !hasWord(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
        return shower;
    }

    static int screenOf(void* display) {
        void* x11 = SDL_LoadObject("libX11.so.6");
        auto screen = x11 ? DefaultScreen(SDL_LoadFunction(x11, "XDefaultScreen")) : nullptr;
        int n = screen ? screen(display) : 0;
        if (x11) SDL_UnloadObject(x11);
        return n;
    }

    static bool hasWord(const char* list, const char* word) {
        const size_t n = std::strlen(word);
        for (const char* p = std::strstr(list, word); p; p = std::strstr(p + 1, word))
            if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
        return false;
    }

    // GL counts rows from the bottom of the window.
    void show(const PixelBox& b, int windowHeightPx) const {
        copy(display, drawable, b.x0, windowHeightPx - b.y1, b.x1 - b.x0, b.y1 - b.y0);
    }
};

WindowCanvas::WindowCanvas(SdlRenderer& renderer)
    : renderer_(renderer), shower_(PartShower::find(renderer.sdl())),
      still_(std::make_unique<StillUnderlay>(renderer)) {
    renderer_.releasePixelsAfterUpload(true);
}

void WindowCanvas::driverLostPictures() {
    still_->forget();
    whole_ = true;
}

WindowCanvas::~WindowCanvas() = default;

Renderer& WindowCanvas::frame() {
    next_.clear();
    return next_;
}

void WindowCanvas::setPlace(int x, int y, int windowWidthPx, int windowHeightPx) {
    if (x != placeX_ || y != placeY_ || windowWidthPx != windowWidth_ || windowHeightPx != windowHeight_)
        whole_ = true;
    placeX_ = x, placeY_ = y, windowWidth_ = windowWidthPx, windowHeight_ = windowHeightPx;
}

bool WindowCanvas::show(int widthPx, int heightPx) {
    if (widthPx != width_ || heightPx != height_) whole_ = true;
    width_ = widthPx, height_ = heightPx;
    if (!whole_ && next_.sameAs(onScreen_)) return false;
    renderer_.setView({float(widthPx), float(heightPx)}, widthPx, heightPx);
    bool drawn = true;
    if (whole_ || !shower_) {
        drawWhole(widthPx, heightPx);
    } else {
        // What changed may lie wholly off the window.
        std::vector<PixelBox> boxes = next_.changedSince(onScreen_, widthPx, heightPx);
        // Half a second after a swap (a resize has reached the driver's buffers by then), one changed
        // frame is drawn whole into the back buffer, so that it holds the picture again.
        if (!boxes.empty() && !backHoldsPicture_ && ++changedSinceSwap_ > kSettledAfterSwap)
            boxes = {PixelBox{0, 0, widthPx, heightPx}};
        drawn = !boxes.empty();
        if (drawn) {
            still_->follow(next_, onScreen_, widthPx, heightPx);
            drawBoxes(boxes, widthPx, heightPx);
        }
    }
    onScreen_.swap(next_);
    whole_ = false;
    if (drawn) ++shown_;
    return drawn;
}

void WindowCanvas::drawWhole(int widthPx, int heightPx) {
    SDL_Renderer* r = renderer_.sdl();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    next_.replay(renderer_);
    pixels_ += uint64_t(widthPx) * uint64_t(heightPx);
    // A whole frame is swapped in as usual: a swap knows the window's size even while a resize is still
    // on its way to the driver's buffers, where showing a part of them could reach past their edge. What
    // a swap leaves in the back buffer is not known: until a frame is drawn whole into it again, only the
    // boxes drawn are shown.
    SDL_RenderPresent(r);
    backHoldsPicture_ = false;
    changedSinceSwap_ = 0;
}

void WindowCanvas::drawBoxes(const std::vector<PixelBox>& boxes, int widthPx, int heightPx) {
    still_->drawBoxes(next_, boxes, widthPx, heightPx);
    for (const PixelBox& b : boxes) pixels_ += uint64_t(b.area());
    SDL_RenderFlush(renderer_.sdl());
    const int windowH = windowHeight_ ? windowHeight_ : heightPx;
    // Each showing costs the driver a flush and the X server a request of its own: boxes close together
    // are shown as one, the few pixels between them shown again as they are, once the back buffer is
    // known to hold them (a swap may have left it holding an older frame).
    if (boxes.size() == 1 && boxes[0] == PixelBox{0, 0, widthPx, heightPx}) backHoldsPicture_ = true;
    std::vector<PixelBox> shown = boxes;
    if (backHoldsPicture_) joinBoxes(shown, SIZE_MAX, kCheapShowJoin);
    for (const PixelBox& b : shown)
        shower_->show({b.x0 + placeX_, b.y0 + placeY_, b.x1 + placeX_, b.y1 + placeY_}, windowH);
}

} // namespace eng
