#pragma once
// The real game launched in process as `glimmer --headless` launches it, for the benchmarks and the
// memory run: the built resources, a fresh writable folder, a fixed date, the software drawing path.
#include "engine/backend/headless/runner.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"

#include <memory>
#include <string>

namespace eng {
class SdlOffscreen;
}

namespace bench {

class GameSession {
public:
    // Launches the game; `ok()` says whether the resources were there.
    explicit GameSession(const std::string& resourcesDir);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Steps frames until the running scene's layer is `screen`; false after `seconds` of game time.
    bool reach(const std::string& screen, double seconds = 10);
    void wait(double seconds);
    // Opens a screen the way a leaving screen does: through the loading screen to the route's scene.
    bool route(int code, const std::string& screen);
    // Taps the centre of the one node showing `image`; false when there is not exactly one.
    bool tapImage(const std::string& image);
    std::string screen() const { return runner_->sceneClass(); }
    // Draws the running scene once into 1024 x 768 pixels off screen, as the device draws every frame;
    // the pictures it shows are decoded then.
    bool draw(std::string& error);

    const std::string& dataDir() const { return data_; }
    eng::Engine& engine() { return engine_; }
    eng::Runner& runner() { return *runner_; }

private:
    std::string data_;
    eng::Engine engine_;
    std::unique_ptr<eng::Application> game_;
    std::unique_ptr<eng::Runner> runner_;
    std::unique_ptr<eng::SdlOffscreen> target_;
    bool ok_ = false;
    std::string error_;
};

// The resources folder: GLIMMER_RESOURCES in the environment, else the build's own.
std::string resourcesDir();

// Resident and peak resident memory of this process, in KiB (from /proc/self/status).
long residentKiB();
// Of the resident size, the pages of the shared libraries whose path holds `part` (from /proc/self/smaps).
long residentOfLibrariesKiB(const std::string& part);
// The resident size once the allocator has handed its free pages back: what the game itself holds,
// steady from one moment to the next where the plain figure swings with the allocator's caching.
long settledResidentKiB();
long peakResidentKiB();

} // namespace bench
