/*
 * Builds an engine, a game and a runner for one test and drives them in process, by script lines,
 * frames and touches. launch must come first, since the helpers work on the engine and runner it
 * makes. Answers come back through the callback that launch gives the runner: it fills answers_,
 * which run empties before a command and reads after it. TearDown looks at the missing resources
 * while the engine still exists.
 */
#include "support/game_fixture.h"

#include "app/game_setup.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"
#include "game/glimmer_game.h"

#include <sstream>

void GameFixture::TearDown() {
    if (engine && !allowMissing_) {
        std::string names;
        for (const std::string& n : engine->missing().names()) names += " " + n;
        EXPECT_TRUE(names.empty()) << "looked for and not found:" << names;
    }
    shutDown();
}

void GameFixture::shutDown() {
    // The runner was built on the engine and the game, so it goes first and the engine last.
    runner.reset();
    game.reset();
    engine.reset();
}

void GameFixture::launch(int screenW, int screenH, const std::string& date, uint32_t seed) {
    shutDown();
    screenW_ = screenW, screenH_ = screenH, seed_ = seed;
    HostOptions options;
    options.headless = true;
    options.screenW = screenW;
    options.screenH = screenH;
    options.date = date;
    options.seed = seed;
    engine = std::make_unique<eng::Engine>();
    std::string error;
    // A failed ASSERT leaves only this method: game and runner stay null and the test body goes
    // on.
    ASSERT_TRUE(prepareEngine(*engine, options, resources_, data.path, error)) << error;
    game = createGlimmerGame();
    game->applicationDidFinishLaunching();
    runner = std::make_unique<eng::Runner>(*engine, *game,
                                           [this](const std::string& s) { answers_.push_back(s); });
}

void GameFixture::relaunch(const std::string& date) {
    launch(screenW_, screenH_, date, seed_);
}

std::string GameFixture::run(const std::string& line) {
    std::string error;
    auto command = eng::parseScriptLine(line, 1, error);
    EXPECT_TRUE(error.empty()) << line << ": " << error;
    // Without this, a command that answers nothing would return the answer of the line before.
    answers_.clear();
    if (command) runner->execute(*command);
    return answers_.empty() ? std::string() : answers_.back();
}

std::vector<std::string> GameFixture::runAll(const std::string& script) {
    std::vector<std::string> all;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::string answer = run(line);
        // Silent lines leave no gap: three lines of which the second answers nothing give two
        // entries.
        if (!answer.empty()) all.push_back(answer);
    }
    return all;
}

bool GameFixture::reach(const std::string& screenName, float seconds) {
    // Sixty frames count as a second, so the default 15 allows 900 steps; a screen reached by the
    // last one is caught after the loop.
    for (long i = 0; i < long(seconds * 60) && !runner->over(); ++i) {
        if (screen() == screenName) return true;
        runner->stepFrame();
    }
    return screen() == screenName;
}

std::vector<const eng::Node*> GameFixture::find(const std::string& selector) const {
    eng::Selector s;
    std::string error;
    EXPECT_TRUE(eng::parseSelector(selector, s, error)) << error;
    std::vector<const eng::Node*> out;
    if (const eng::Scene* scene = engine->director().getRunningScene())
        for (const eng::FoundNode& f : eng::findNodes(*scene, s)) out.push_back(f.node);
    return out;
}

eng::Vec2 GameFixture::centre(const eng::Node* node) {
    if (!node) {
        ADD_FAILURE() << "no node to touch";
        return {-100, -100};
    }
    return node->getWorldBoundingBox().center();
}

void GameFixture::tapNode(const eng::Node* node) {
    // Taken once, so the release lands where the press did even if the frame between them moves
    // the node.
    const eng::Vec2 at = centre(node);
    runner->touchDown(at.x, at.y);
    runner->stepFrame();
    runner->touchUp(at.x, at.y);
}

std::vector<eng::RecordedEvent> GameFixture::takeEvents(const std::string& kind) {
    std::vector<eng::RecordedEvent> out;
    for (eng::RecordedEvent& e : engine->log().take())
        if (kind.empty() || e.kind == kind) out.push_back(std::move(e));
    return out;
}
