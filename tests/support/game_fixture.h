#pragma once
// The game launched in process, as `glimmer --headless` launches it, driven by script lines. A second
// launch on the same data is a new engine and a new game over the same writable folder.
#include "support/program.h"

#include "engine/backend/headless/runner.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/platform/event_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GameFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Launches the game: the splash is the running scene afterwards.
    void launch(int screenW = 1024, int screenH = 768, const std::string& date = "2026-12-23",
                uint32_t seed = 1);
    // The next launches read their resources from `dir` (a copy with a damaged file, say).
    void useResources(const std::string& dir) { resources_ = dir; }
    // Every scenario ends with nothing the game looked for missing, unless the test takes files away.
    void allowMissingResources() { allowMissing_ = true; }
    // Ends the running game and launches it again on the same data.
    void relaunch(const std::string& date = "2026-12-23");

    // Runs one script line; returns its answer (empty for commands that answer nothing).
    std::string run(const std::string& line);
    // Runs every line; returns the answers in order.
    std::vector<std::string> runAll(const std::string& script);

    // Advances until the running scene's layer is of `screen` (at most `seconds`).
    bool reach(const std::string& screen, float seconds = 15);
    std::string screen() const { return runner->sceneClass(); }

    // The nodes of the running scene that the selector matches, in tree order.
    std::vector<const eng::Node*> find(const std::string& selector) const;
    // The centre of a node's box on the design screen.
    static eng::Vec2 centre(const eng::Node* node);
    void tapNode(const eng::Node* node);

    // The recorded platform calls since the last take, of one kind (all when empty).
    std::vector<eng::RecordedEvent> takeEvents(const std::string& kind = {});

    ScratchFolder data;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::Application> game;
    std::unique_ptr<eng::Runner> runner;

private:
    void shutDown();
    std::string resources_ = GLIMMER_RESOURCES;
    bool allowMissing_ = false;
    int screenW_ = 1024, screenH_ = 768;
    uint32_t seed_ = 1;
    std::vector<std::string> answers_;
};
