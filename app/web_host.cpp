// `glimmer.html`: the game in a web page (web/build.sh). The canvas fills the browser's viewport, whose
// size at load is the device screen the game fits itself to; touches, the mouse and the back keys come
// from the browser's own events; progress lives in IndexedDB, written through at every flush of the
// store; `window.glimmerQuery(line)` answers the headless protocol's query commands.
#include "app/game_setup.h"
#include "engine/backend/headless/runner.h"
#include "engine/backend/headless/script.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/step_debt.h"
#include "engine/backend/web/gl_renderer.h"
#include "engine/backend/web/web_audio.h"
#include "engine/backend/web/web_graphics.h"
#include "engine/backend/web/web_services.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/platform/ads.h"
#include "engine/platform/event_log.h"
#include "engine/platform/settings_store.h"
#include "game/glimmer_game.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" {
// web/glimmer_page.js
void glimmer_page_sync_store();
void glimmer_page_alert(const char* title, const char* message);
void glimmer_page_closed();
void glimmer_page_mount_store(const char* folder, void (*ready)());
}

namespace {

constexpr const char* kCanvas = "#canvas";
// What the page keeps of the sound and platform calls until a test asks for them with `events`.
constexpr size_t kKeptEvents = 20000;

// Touch identifiers and the mouse mapped to the engine's finger numbers, lowest free first.
class Fingers {
public:
    static constexpr long kMouse = -1;
    int press(long id) {
        for (int i = 0; i < int(slots_.size()); ++i)
            if (!slots_[size_t(i)].down) {
                slots_[size_t(i)] = {true, id};
                return i;
            }
        return -1;
    }
    int find(long id) const {
        for (int i = 0; i < int(slots_.size()); ++i)
            if (slots_[size_t(i)].down && slots_[size_t(i)].id == id) return i;
        return -1;
    }
    void lift(int finger) { slots_[size_t(finger)].down = false; }
    void liftAll() {
        for (auto& s : slots_) s.down = false;
    }

private:
    struct Slot {
        bool down = false;
        long id = 0;
    };
    std::array<Slot, 10> slots_{};
};

class WebPage {
public:
    bool launch(std::string& error);
    void tick();
    const char* query(const char* line);

    EM_BOOL touch(int type, const EmscriptenTouchEvent& e);
    EM_BOOL mouse(int type, const EmscriptenMouseEvent& e);
    EM_BOOL key(int type, const EmscriptenKeyboardEvent& e);
    void visibility(bool hidden);
    void lostFocus();
    void graphicsRestored() { renderer_->restore(); }

private:
    eng::InputDispatcher& input() { return engine_.director().input(); }
    void frame(double dt);
    void draw();
    void fitCanvas();
    eng::Vec2 design(double clientX, double clientY);
    void liftFingers();

    eng::Engine engine_;
    std::unique_ptr<eng::Application> game_;
    std::unique_ptr<eng::GlRenderer> renderer_;
    std::unique_ptr<eng::Runner> queries_;
    eng::Size launch_;
    int canvasW_ = 0, canvasH_ = 0;
    double cssW_ = 1, cssH_ = 1;
    eng::Letterbox picture_;
    Fingers fingers_;
    double last_ = 0;
    eng::StepDebt debt_{1.0 / 60};
    bool background_ = false;
    std::string answer_;
};

WebPage* page = nullptr;

// The canvas's size in device pixels: its CSS size (the viewport) times the screen's pixel density.
void canvasPixels(double& cssW, double& cssH, int& w, int& h) {
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    double ratio = emscripten_get_device_pixel_ratio();
    w = std::max(1, int(std::lround(cssW * ratio)));
    h = std::max(1, int(std::lround(cssH * ratio)));
}

bool WebPage::launch(std::string& error) {
    canvasPixels(cssW_, cssH_, canvasW_, canvasH_);
    emscripten_set_canvas_element_size(kCanvas, canvasW_, canvasH_);
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.majorVersion = 1;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context(kCanvas, &attrs);
    if (gl <= 0 || emscripten_webgl_make_context_current(gl) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "This browser cannot draw the game: WebGL is switched off or missing.";
        return false;
    }
    renderer_ = std::make_unique<eng::GlRenderer>();
    if (!renderer_->ready()) {
        error = "This browser cannot draw the game: its WebGL refused the game's shaders.";
        return false;
    }
    // The viewport at load is the device's screen: the game fits itself to it once, as at a launch.
    launch_ = {float(canvasW_), float(canvasH_)};
    picture_ = eng::fitLetterbox({float(canvasW_), float(canvasH_)}, launch_);
    HostOptions options;
    options.screenW = canvasW_;
    options.screenH = canvasH_;
    // The services go in before the app methods are defined, which keep the URL opener they are given.
    engine_.setAlert(std::make_unique<eng::WebAlert>());
    engine_.setUrlOpener(std::make_unique<eng::WebUrlOpener>());
    engine_.setAudio(std::make_unique<eng::WebAudio>());
    // The ads service stays the recording one: the page loads and shows no advertising.
    if (!prepareEngine(engine_, options, "/resources", "/data", error)) return false;
    engine_.settings().setFlushListener([] { glimmer_page_sync_store(); });
    if (!engine_.settings().loadMessage().empty())
        std::fprintf(stderr, "%s\n", engine_.settings().loadMessage().c_str());
    engine_.setGraphics(std::make_shared<eng::WebGraphics>(*renderer_));
    game_ = createGlimmerGame();
    game_->initGLContextAttrs();
    if (!game_->applicationDidFinishLaunching()) {
        error = "The game did not start.";
        return false;
    }
    queries_ = std::make_unique<eng::Runner>(engine_, *game_, [](const std::string&) {});
    debt_ = eng::StepDebt(engine_.director().getAnimationInterval());
    last_ = emscripten_get_now() / 1000;
    return true;
}

void WebPage::frame(double dt) {
    engine_.ads().tick(dt);
    engine_.director().mainLoop(dt);
    if (engine_.log().events().size() > kKeptEvents) engine_.log().clear();
}

// Frames at the game's interval whatever the display's rate; a stall (a hidden tab, a slow frame) is
// not made up in a rush.
void WebPage::tick() {
    double now = emscripten_get_now() / 1000;
    if (background_) {
        last_ = now;
        return;
    }
    const double interval = engine_.director().getAnimationInterval();
    const int steps = debt_.take(now - last_);
    last_ = now;
    for (int i = 0; i < steps && !engine_.director().hasEnded(); ++i) frame(interval);
    if (steps > 0) draw();
    if (engine_.director().hasEnded()) {
        emscripten_cancel_main_loop();
        glimmer_page_closed();
    }
}

void WebPage::fitCanvas() {
    double cssW = 0, cssH = 0;
    int w = 0, h = 0;
    canvasPixels(cssW, cssH, w, h);
    cssW_ = cssW > 0 ? cssW : 1;
    cssH_ = cssH > 0 ? cssH : 1;
    if (w == canvasW_ && h == canvasH_) return;
    canvasW_ = w;
    canvasH_ = h;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    picture_ = eng::fitLetterbox({float(w), float(h)}, launch_);
}

void WebPage::draw() {
    fitCanvas();
    renderer_->begin(0, launch_, 0, 0, canvasW_, canvasH_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The picture keeps the launch screen's proportions; GL counts rows from the bottom.
    renderer_->begin(0, launch_, picture_.x, canvasH_ - picture_.y - picture_.height, picture_.width,
                     picture_.height);
    if (eng::Scene* scene = engine_.director().getRunningScene()) {
        eng::GLView* view = engine_.director().getOpenGLView();
        eng::drawTree(scene, *renderer_, view ? view->designToFrame() : eng::Affine{});
    }
    renderer_->flush();
}

eng::Vec2 WebPage::design(double clientX, double clientY) {
    eng::Vec2 px{float(clientX * canvasW_ / cssW_), float(clientY * canvasH_ / cssH_)};
    eng::Vec2 screen = eng::windowToScreen(picture_, launch_, px);
    eng::GLView* view = engine_.director().getOpenGLView();
    return view ? view->pixelsToDesign(screen) : screen;
}

EM_BOOL WebPage::touch(int type, const EmscriptenTouchEvent& e) {
    if (background_) return EM_TRUE;
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged) continue;
        eng::Vec2 at = design(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            int finger = fingers_.press(t.identifier);
            if (finger >= 0) input().touchBegan(finger, at);
            continue;
        }
        int finger = fingers_.find(t.identifier);
        if (finger < 0) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            input().touchMoved(finger, at);
        } else {
            fingers_.lift(finger);
            if (type == EMSCRIPTEN_EVENT_TOUCHEND)
                input().touchEnded(finger, at);
            else
                input().touchCancelled(finger, at);
        }
    }
    // Taken: the browser starts no scroll, zoom or navigation from it, and makes no mouse events of it.
    return EM_TRUE;
}

EM_BOOL WebPage::mouse(int type, const EmscriptenMouseEvent& e) {
    if (background_ || e.button != 0) return EM_FALSE;
    eng::Vec2 at = design(e.clientX, e.clientY);
    int finger = fingers_.find(Fingers::kMouse);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (finger < 0 && (finger = fingers_.press(Fingers::kMouse)) >= 0) input().touchBegan(finger, at);
    } else if (finger >= 0 && type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input().touchMoved(finger, at);
    } else if (finger >= 0 && type == EMSCRIPTEN_EVENT_MOUSEUP) {
        fingers_.lift(finger);
        input().touchEnded(finger, at);
    }
    return EM_TRUE;
}

bool isBackKey(const EmscriptenKeyboardEvent& e) {
    return std::strcmp(e.key, "Escape") == 0 || std::strcmp(e.key, "Backspace") == 0 ||
           std::strcmp(e.key, "BrowserBack") == 0;
}

EM_BOOL WebPage::key(int type, const EmscriptenKeyboardEvent& e) {
    if (!isBackKey(e)) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e.repeat && !background_)
        input().keyPressed(eng::KeyCode::Back);
    else if (type == EMSCRIPTEN_EVENT_KEYUP && !background_)
        input().keyReleased(eng::KeyCode::Back);
    return EM_TRUE; // Backspace must not take the browser back a page
}

void WebPage::liftFingers() {
    fingers_.liftAll();
    input().cancelAllTouches();
}

// A hidden page is the app in the background: the game pauses, and a finger on the glass is lost.
void WebPage::visibility(bool hidden) {
    if (hidden == background_) return;
    background_ = hidden;
    if (hidden) {
        liftFingers();
        game_->applicationDidEnterBackground();
    } else {
        game_->applicationWillEnterForeground();
        last_ = emscripten_get_now() / 1000;
        debt_.clear();
    }
}

void WebPage::lostFocus() {
    liftFingers();
}

const char* WebPage::query(const char* line) {
    std::string error;
    std::optional<eng::ScriptCommand> c = eng::parseScriptLine(line ? line : "", 1, error);
    if (!error.empty() || !c) {
        answer_ = R"({"ok": false, "error": "not a query"})";
        return answer_.c_str();
    }
    switch (c->op) {
    case eng::ScriptOp::Scene:
        answer_ = queries_->sceneAnswer();
        break;
    case eng::ScriptOp::Tree:
        answer_ = queries_->treeAnswer();
        break;
    case eng::ScriptOp::Find:
        answer_ = queries_->findAnswer(c->selector);
        break;
    case eng::ScriptOp::Settings:
        answer_ = queries_->settingsAnswer();
        break;
    case eng::ScriptOp::Globals:
        answer_ = queries_->globalsAnswer();
        break;
    case eng::ScriptOp::Events:
        answer_ = queries_->eventsAnswer();
        break;
    case eng::ScriptOp::Missing:
        answer_ = queries_->missingAnswer();
        break;
    default:
        // The page only reads: input comes through the browser's own events.
        answer_ =
            R"({"ok": false, "error": "only scene, find, tree, settings, globals, events and missing"})";
        break;
    }
    return answer_.c_str();
}

void stop(const char* what) {
    std::fprintf(stderr, "glimmer: the game crashed: %s\n", what);
    glimmer_page_alert("The game stopped", what);
    emscripten_cancel_main_loop();
}

void tickPage() {
    try {
        page->tick();
    } catch (const std::exception& e) {
        stop(e.what());
    }
}

void listen() {
    auto onTouch = [](int type, const EmscriptenTouchEvent* e, void*) { return page->touch(type, *e); };
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    auto onMouse = [](int type, const EmscriptenMouseEvent* e, void*) { return page->mouse(type, *e); };
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, onMouse);
    // Moves and the release are followed over the whole page, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onMouse);
    auto onKey = [](int type, const EmscriptenKeyboardEvent* e, void*) { return page->key(type, *e); };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE,
                                             [](int, const EmscriptenVisibilityChangeEvent* e, void*) {
                                                 page->visibility(e->hidden);
                                                 return EM_FALSE;
                                             });
    // Taking the loss (EM_TRUE) is what lets the browser give the context back later.
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE,
                                             [](int, const void*, void*) { return EM_BOOL(EM_TRUE); });
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, [](int, const void*, void*) {
        page->graphicsRestored();
        return EM_BOOL(EM_TRUE);
    });
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE,
                                 [](int, const EmscriptenFocusEvent*, void*) {
                                     page->lostFocus();
                                     return EM_FALSE;
                                 });
}

} // namespace

extern "C" {

// Called once the browser's storage has been read into /data.
void glimmer_launch() {
    page = new WebPage();
    std::string error;
    bool started = false;
    try {
        started = page->launch(error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!started) {
        std::fprintf(stderr, "glimmer: %s\n", error.c_str());
        glimmer_page_alert("Glimmer Home", error.c_str());
        return;
    }
    listen();
    emscripten_set_main_loop(tickPage, 0, false);
}

// `window.glimmerQuery(line)`: one query command, answered with the headless host's JSON text.
EMSCRIPTEN_KEEPALIVE const char* glimmer_query(const char* line) {
    return page ? page->query(line) : "";
}

} // extern "C"

int main() {
    glimmer_page_mount_store("/data", glimmer_launch);
    return 0;
}
