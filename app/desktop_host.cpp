#include "app/desktop_host.h"

#include "app/game_setup.h"
#include "app/window_fit.h"
#include "engine/backend/desktop_ads_view.h"
#include "engine/backend/desktop_alert.h"
#include "engine/backend/desktop_url.h"
#include "engine/backend/frame_clock.h"
#include "engine/backend/memory_policy.h"
#include "engine/backend/sdl_audio.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/software_graphics.h"
#include "engine/backend/window_canvas.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/drawn_changes.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/texture.h"
#include "engine/platform/ads.h"
#include "engine/platform/event_log.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/settings_store.h"
#include "game/glimmer_game.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// The user's data folder: $XDG_DATA_HOME/glimmer-home, else ~/.local/share/glimmer-home.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/glimmer-home";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/glimmer-home";
    return {};
}

// The window and its SDL renderer, made together and freed together.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    bool open(int w, int h, bool fullscreen, std::string& error) {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window =
            SDL_CreateWindow("Glimmer Home", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window) {
            error = SDL_GetError();
            return false;
        }
        renderer = eng::createWindowRenderer(window);
        if (!renderer) {
            error = SDL_GetError();
            return false;
        }
        if (fullscreen) awaitFullscreen();
        return true;
    }
    // The game fits itself to the screen it starts on: a fullscreen start waits (a second at most) for the
    // window manager to make the window as large as the screen.
    void awaitFullscreen() {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) != 0) return;
        for (int waited = 0; waited < 1000; waited += 10) {
            SDL_PumpEvents();
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (w == mode.w && h == mode.h) return;
            SDL_Delay(10);
        }
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    // The window's size in pixels: what the game fits itself to.
    eng::Size pixels() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {float(w), float(h)};
    }
    bool minimised() const {
        return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    }
};

// One run of the game in the window: input to touches and keys, frames at the game's interval, the
// app's background and foreground, and the settings flushed at the end.
class DesktopRun {
public:
    DesktopRun(Window& window, eng::Engine& engine, eng::Application& game)
        : window_(window), engine_(engine), game_(game), renderer_(window.renderer),
          fit_(window.window, window.renderer, window.pixels()), canvas_(renderer_) {}

    void loop() {
        eng::FrameClock clock(engine_.director().getAnimationInterval());
        while (!quit_ && !engine_.director().hasEnded()) {
            handleEvents();
            followWindowState();
            followWindowSize();
            if (background_) {
                SDL_WaitEventTimeout(nullptr, 100);
                clock.restart();
                continue;
            }
            const int steps = clock.stepsDue();
            for (int i = 0; i < steps; ++i) frame(engine_.director().getAnimationInterval());
            if (steps > 0)
                draw();
            else
                clock.waitForNextStep();
        }
        finish();
    }

private:
    eng::InputDispatcher& input() { return engine_.director().input(); }

    void frame(double dt) {
        engine_.ads().tick(dt);
        engine_.director().mainLoop(dt);
        // The log is for tests and the headless host; a window session keeps no history.
        engine_.log().clear();
    }

    // The frame is drawn into the canvas's record; the canvas draws and shows only what changed.
    void draw() {
        // The game draws on its launch screen's pixels; the letterbox places that screen in the window.
        eng::Size px = fit_.launchScreen();
        int w = fit_.picture().width, h = fit_.picture().height;
        eng::GLView* view = engine_.director().getOpenGLView();
        if (!mayHaveChanged()) return;
        // The record is in the picture's own pixels; the canvas draws it in the letterbox's place.
        eng::Renderer& frame = canvas_.frame();
        if (eng::Scene* scene = engine_.director().getRunningScene()) {
            const eng::Affine toPicture{w / px.width, 0, 0, h / px.height, 0, 0};
            eng::drawTree(scene, frame, view ? toPicture * view->designToFrame() : toPicture);
        }
        eng::drawAdPlaceholders(frame, engine_.ads(), w, h);
        eng::Size window = window_.pixels();
        fit_.aimRenderer();
        canvas_.setPlace(fit_.picture().x, fit_.picture().y, int(window.width), int(window.height));
        canvas_.show(w, h);
        freedMemory_.afterDraw(engine_.director().scenesSwapped());
    }

    // Nothing ran that could change the picture (no mark, no action, the ads as they were): the frame
    // is not even recorded.
    bool mayHaveChanged() {
        const eng::AdsService& ads = engine_.ads();
        const int adsNow = int(ads.isShowing("home")) | int(ads.isShowing("top_banner")) << 1 |
                           int(eng::fullScreenAdOpen(ads)) << 2;
        const bool adsChanged = adsNow != adsShown_;
        adsShown_ = adsNow;
        const bool marked = eng::DrawnChanges::take();
        return marked || adsChanged || engine_.director().hasRunningActions() || canvas_.redrawPending();
    }

    eng::Size designSize() const {
        eng::GLView* view = engine_.director().getOpenGLView();
        return view && view->hasDesignResolution() ? view->getDesignResolutionSize() : fit_.launchScreen();
    }

    // Read every turn of the loop as well as on SDL's size events, which do not report every step of a
    // switch to or from fullscreen.
    void followWindowSize() {
        if (fit_.followWindow()) windowChanged();
    }

    // The window was resized or switched to or from fullscreen: the picture moved and is drawn anew.
    void windowChanged() {
        canvas_.redrawEverythingNextFrame();
        if (!background_) draw();
    }

    void handleEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || background_) break;
                if (eng::fullScreenAdOpen(engine_.ads())) {
                    closeFullScreenAd(); // the placeholder card takes the click
                    break;
                }
                if (auto at = fit_.touchAt(e.button.x, e.button.y, designSize())) {
                    fingerDown_ = true;
                    input().touchBegan(kFinger, *at);
                }
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown_)
                    input().touchMoved(kFinger, fit_.dragAt(e.motion.x, e.motion.y, designSize()));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
                fingerDown_ = false;
                input().touchEnded(kFinger, fit_.dragAt(e.button.x, e.button.y, designSize()));
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    fit_.toggleFullscreen();
                    followWindowSize();
                }
                if (e.key.repeat || !isBackKey(e.key.keysym.sym)) break;
                // Back closes an open full-screen ad, as it does on a phone, before the game sees it.
                backForAd_ = eng::fullScreenAdOpen(engine_.ads());
                if (backForAd_)
                    closeFullScreenAd();
                else
                    input().keyPressed(eng::KeyCode::Back);
                break;
            case SDL_KEYUP:
                if (!isBackKey(e.key.keysym.sym)) break;
                if (!backForAd_) input().keyReleased(eng::KeyCode::Back);
                backForAd_ = false;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // The GPU's copies of the pictures are gone: they are decoded and uploaded again.
                renderer_.forgetUploads();
                canvas_.driverLostPictures();
                break;
            case SDL_RENDER_TARGETS_RESET:
                canvas_.driverLostPictures();
                break;
            case SDL_WINDOWEVENT:
                // A finger cannot stay down on a window that lost the pointer's focus.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) liftFinger();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followWindowSize();
                if (losesPicture(e.window.event)) canvas_.redrawEverythingNextFrame();
                break;
            default:
                break;
            }
        }
    }

    void closeFullScreenAd() {
        if (auto* ads = dynamic_cast<eng::DesktopAds*>(&engine_.ads())) ads->dismissFullScreen();
    }

    // The window's shown picture is gone or no longer fits it.
    static bool losesPicture(Uint8 event) {
        return event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SIZE_CHANGED ||
               event == SDL_WINDOWEVENT_RESIZED || event == SDL_WINDOWEVENT_SHOWN ||
               event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED;
    }

    static bool isBackKey(SDL_Keycode k) {
        return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
    }

    void liftFinger() {
        if (!fingerDown_) return;
        fingerDown_ = false;
        input().cancelAllTouches();
    }

    // Minimising is the app going to the background; restoring brings it back.
    void followWindowState() {
        bool hidden = window_.minimised();
        if (hidden == background_) return;
        background_ = hidden;
        if (hidden) {
            liftFinger();
            game_.applicationDidEnterBackground();
        } else {
            game_.applicationWillEnterForeground();
        }
    }

    void finish() {
        liftFinger();
        if (engine_.hasSettings() && !engine_.settings().flush())
            std::cerr << "glimmer: the settings could not be saved\n";
    }

    static constexpr int kFinger = 0;
    Window& window_;
    eng::Engine& engine_;
    eng::Application& game_;
    eng::SdlRenderer renderer_;
    WindowFit fit_;
    eng::WindowCanvas canvas_;
    eng::FreedMemoryReturner freedMemory_;
    bool quit_ = false;
    bool background_ = false;
    bool fingerDown_ = false;
    int adsShown_ = -1;      // the ads' placeholders last drawn, one bit each
    bool backForAd_ = false; // the back key now held down closed an ad: its release is not the game's
};

int play(const HostOptions& options, const char* argv0) {
    const std::string writable = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    if (writable.empty()) {
        std::cerr << "glimmer: no home folder to keep the game in; pass --data DIR\n";
        return 2;
    }
    std::string error;
    eng::FolderLock lock;
    if (!lock.take(writable, error)) {
        std::cerr << "glimmer: " << error << "\n";
        return 1;
    }
    const std::string resources =
        options.resourcesDir.empty() ? defaultResourcesDir(argv0) : options.resourcesDir;

    eng::keepFreedMemoryForReuse();
    Window window;
    if (!window.open(options.screenW, options.screenH, options.fullscreen, error)) {
        std::cerr << "glimmer: cannot open a window (" << error << "); try --headless\n";
        return 1;
    }
    eng::Engine engine;
    // The services go in before the app methods are defined, which keep the URL opener they are given.
    engine.setAlert(std::make_unique<eng::DesktopAlert>(window.window));
    engine.setUrlOpener(std::make_unique<eng::DesktopUrlOpener>());
    engine.setAds(std::make_unique<eng::DesktopAds>(options.ads));
    engine.setAudio(std::make_unique<eng::SdlAudio>());
    if (!prepareEngine(engine, options, resources, writable, error)) {
        std::cerr << "glimmer: " << error << "\n";
        return 2;
    }
    eng::installSoftwareGraphics(engine);
    engine.textures().setUnusedBudget(eng::TextureCache::kWindowUnusedBudget);
    engine.director().getOpenGLView()->setFrameSize(window.pixels());

    std::unique_ptr<eng::Application> game = createGlimmerGame();
    game->initGLContextAttrs();
    if (!game->applicationDidFinishLaunching()) {
        std::cerr << "glimmer: the game did not start\n";
        return 1;
    }
    DesktopRun run(window, engine, *game);
    run.loop();
    return 0;
}

} // namespace

// SDL falls back to drivers that show nothing when there is no display; only a driver asked for by
// name in SDL_VIDEODRIVER may be one of those.
bool onRealDisplay() {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && driver == asked) return true;
    return driver != "offscreen" && driver != "dummy" && driver != "evdev" && !driver.empty();
}

bool hasDisplayVariable() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

int runDesktop(const HostOptions& options, const char* argv0) {
    // Without a display named anywhere SDL is not even asked: its probes would print their own errors.
    bool started = hasDisplayVariable() && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!started || !onRealDisplay()) {
        std::cerr << "glimmer: no display to open a window on; run with --headless to play without one\n";
        if (started) SDL_Quit();
        return 1;
    }
    int status;
    try {
        status = play(options, argv0);
    } catch (const std::exception& e) {
        std::cerr << "glimmer: the game crashed: " << e.what() << "\n";
        status = 1;
    }
    SDL_Quit();
    return status;
}
