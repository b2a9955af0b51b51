#pragma once
// One launch of the game in this process, as the headless host makes it: built resources, a writable
// folder, the settings store, a fixed date and a screen size; driven through the headless runner.
#include "engine/backend/headless/runner.h"
#include "engine/backend/headless/script.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/platform/bridge.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "game/glimmer_game.h"
#include "game/shell/layer_scene.h"
#include "game/shell/scene_router.h"
#include "game/shell/screen_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

// A writable folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-shell-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct LaunchOptions {
    int width = 1024;
    int height = 768;
    eng::LocalDate date{2026, 12, 23};
    // A folder of test files looked up before the game's own folders.
    const char* extraFolder = nullptr;
    // Where the resource folders are; the built resources unless a test says otherwise.
    const char* resources = GLIMMER_RESOURCES;
    // Runs on the engine just before the launch, to swap in a service of the test's own.
    void (*prepare)(eng::Engine&) = nullptr;
};

// A screen that the shell routes to, standing in for the real one with the same class name: it wears
// the screen frame as every full-screen layer does.
template <const char* Name> class StandInScreen : public eng::Layer {
public:
    const char* className() const override { return Name; }
    bool init() override {
        addScreenStrip(this);
        fitLayerToScreen(this);
        return true;
    }
};

inline constexpr char kHome[] = "Home";
inline constexpr char kLevelScreen[] = "LevelScreen";

class Game {
public:
    Game(const std::string& dataFolder, LaunchOptions o = {}) {
        engine_.files().setResourceRoot(o.resources);
        if (o.extraFolder) engine_.files().addSearchPath(o.extraFolder);
        engine_.files().setWritablePath(dataFolder);
        engine_.openSettings();
        engine_.setClock(std::make_unique<eng::FixedClock>(o.date));
        engine_.director().setOpenGLView(
            std::make_unique<eng::GLView>("test", eng::Size{float(o.width), float(o.height)}));
        eng::defineDesktopAppMethods(engine_.bridge(), glimmerAppLinks(), engine_.url(),
                                     engine_.files().getWritablePath());
        if (o.prepare) o.prepare(engine_);
        app_ = createGlimmerGame();
        setRoute(0, &sceneWithLayer<StandInScreen<kHome>>);
        setRoute(100, &sceneWithLayer<StandInScreen<kLevelScreen>>);
        app_->applicationDidFinishLaunching();
        runner_ = std::make_unique<eng::Runner>(engine_, *app_,
                                                [this](const std::string& l) { answers_.push_back(l); });
    }

    // Runs one script line of the headless protocol; returns its answer line, if it gives one.
    std::string run(const std::string& line) {
        std::string error;
        auto command = eng::parseScriptLine(line, 1, error);
        EXPECT_TRUE(command) << line << ": " << error;
        if (!command) return {};
        size_t before = answers_.size();
        runner_->execute(*command);
        return answers_.size() > before ? answers_.back() : std::string();
    }
    void frames(int n) { run("frames " + std::to_string(n)); }

    std::string scene() const { return runner_->sceneClass(); }
    double time() { return engine_.director().time(); }
    eng::Engine& engine() { return engine_; }
    eng::SettingsStore& store() { return engine_.settings(); }
    eng::Application& app() { return *app_; }
    eng::Runner& runner() { return *runner_; }
    // The running scene's one layer.
    eng::Node* layer() {
        eng::Scene* s = engine_.director().getRunningScene();
        return s && !s->children().empty() ? s->children().front().get() : nullptr;
    }
    // The platform calls since the last look, of one kind.
    std::vector<eng::RecordedEvent> take(const std::string& kind) {
        std::vector<eng::RecordedEvent> out;
        for (eng::RecordedEvent& e : engine_.log().take())
            if (e.kind == kind) out.push_back(std::move(e));
        return out;
    }

private:
    eng::Engine engine_;
    std::unique_ptr<eng::Application> app_;
    std::unique_ptr<eng::Runner> runner_;
    std::vector<std::string> answers_;
};

} // namespace shelltest
