/*
 * Drives the game without a window for benchmarks and reads the process's memory figures from
 * /proc. The constructor sets up engine, game and runner over a temporary data folder. From then
 * on frames advance when a method steps the runner, counted at 60 to the second, while draw
 * renders the current scene off-screen without stepping.
 */
#include "game_session.h"

#include "app/game_setup.h"
#include "app/options.h"
#include "engine/backend/headless/selector.h"
#include "engine/backend/sdl_offscreen.h"
#include "engine/backend/software_graphics.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "game/glimmer_game.h"
#include "game/shell/game_state.h"
#include "game/shell/scene_router.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>

namespace bench {

namespace {

std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern is the new folder's path;
    // failure gives an empty string.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// The name must carry its colon, as in "VmRSS:", because words are split at whitespace. The result
// is -1 when the field is not found.
long statusField(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = -1;
    while (in >> key) {
        if (key == name) {
            in >> value;
            return value;
        }
        in.ignore(1 << 12, '\n');
    }
    return -1;
}

} // namespace

GameSession::GameSession(const std::string& resourcesDir) : data_(freshFolder()) {
    HostOptions options;
    options.headless = true;
    options.date = "2026-12-23";
    // A failure leaves runner_ and game_ null, so methods that step frames need a session that
    // started.
    if (!prepareEngine(engine_, options, resourcesDir, data_, error_)) return;
    eng::installSoftwareGraphics(engine_);
    game_ = createGlimmerGame();
    game_->initGLContextAttrs();
    game_->applicationDidFinishLaunching();
    runner_ = std::make_unique<eng::Runner>(engine_, *game_, [](const std::string&) {});
    ok_ = true;
}

GameSession::~GameSession() {
    // The runner was built on the game and the engine, so it goes first. The error code below
    // keeps a failed removal from throwing out of the destructor.
    runner_.reset();
    game_.reset();
    std::error_code ec;
    if (!data_.empty()) std::filesystem::remove_all(data_, ec);
}

bool GameSession::reach(const std::string& screen, double seconds) {
    // One second allows 60 steps and 61 checks: the last pass, at i = 0, only looks. Zero seconds
    // tests just the current scene.
    for (long i = std::lround(seconds * 60); i >= 0; --i) {
        if (runner_->sceneClass() == screen) return true;
        if (i > 0) runner_->stepFrame();
    }
    return false;
}

void GameSession::wait(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0 && !runner_->over(); --i) runner_->stepFrame();
}

bool GameSession::route(int code, const std::string& screen) {
    NextNo = code;
    goThroughLoading();
    // The loading screen first, so that a room opened from a room is the new one.
    return reach("Loading", 1) && reach(screen, 15);
}

bool GameSession::tapImage(const std::string& image) {
    eng::Selector selector;
    std::string error;
    const eng::Scene* scene = engine_.director().getRunningScene();
    if (!scene || !eng::parseSelector("image=" + image, selector, error)) return false;
    std::vector<eng::FoundNode> found = eng::findNodes(*scene, selector);
    // No match and several matches both fail, so a tap never lands on an arbitrary one of them.
    if (found.size() != 1) return false;
    const eng::Node& n = *found[0].node;
    const eng::Vec2 at = n.getWorldBoundingBox().center();
    runner_->touchDown(at.x, at.y);
    // Puts one frame between press and release. None follows the release, so the caller steps on
    // with wait or reach.
    runner_->stepFrame();
    runner_->touchUp(at.x, at.y);
    return true;
}

bool GameSession::draw(std::string& error) {
    eng::Scene* scene = engine_.director().getRunningScene();
    if (!scene) {
        error = "there is no scene to draw";
        return false;
    }
    // Created at the first draw and reused by later ones.
    if (!target_) target_ = eng::SdlOffscreen::create(1024, 768, error);
    if (!target_) return false;
    target_->setDesignSize({1024, 768});
    target_->clear({0, 0, 0, 255});
    eng::drawTree(scene, target_->renderer());
    return true;
}

std::string resourcesDir() {
    const char* env = std::getenv("GLIMMER_RESOURCES");
    return env && *env ? env : GLIMMER_BUILD_RESOURCES;
}

long residentKiB() {
    return statusField("VmRSS:");
}

long residentOfLibrariesKiB(const std::string& part) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool counted = false;
    long kib = 0;
    while (std::getline(smaps, line)) {
        // A mapping's line starts with its address range and ends with its path; its fields follow, one
        // a line ("Rss: 12 kB").
        const std::string first = line.substr(0, line.find(' '));
        // A range such as "7f00-7f10" has a hyphen and no closing colon, unlike a field name such
        // as "Rss:". Every matching mapping adds to the sum.
        if (first.find('-') != std::string::npos && first.back() != ':') {
            counted = line.find(part) != std::string::npos;
        } else if (counted && line.rfind("Rss:", 0) == 0) {
            kib += std::atol(line.c_str() + 4);
        }
    }
    return kib;
}

long settledResidentKiB() {
    // Hands free heap pages back to the system first, so memory already freed weighs less in the
    // figure.
    malloc_trim(0);
    return statusField("VmRSS:");
}

long peakResidentKiB() {
    // The peak covers the whole process so far, not one session.
    return statusField("VmHWM:");
}

} // namespace bench
