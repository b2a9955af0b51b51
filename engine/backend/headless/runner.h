#pragma once
// Runs headless script commands against a launched game on virtual time: input between frames, frames
// of exactly 1/60 s, one JSON line per query.
#include "engine/backend/headless/script.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace eng {

class Application;
class Engine;
class Node;

class Runner {
public:
    using Output = std::function<void(const std::string& line)>;
    // Draws the running scene into a PNG of the device size; false with a reason when it cannot.
    using Screenshot = std::function<bool(Node& scene, const std::string& file, std::string& error)>;

    Runner(Engine& engine, Application& app, Output out);
    void setScreenshot(Screenshot s) { screenshot_ = std::move(s); }

    // Carries out one command. False once the run is over (quit, or the game ended itself).
    bool execute(const ScriptCommand& c);
    // Reads and runs a whole script. Returns the exit status: 0 when done, 2 for a bad line (named on
    // standard error; the lines before it have run).
    int run(std::istream& in);

    // One frame of the game: schedulers, actions, the scene swap, the ads network.
    void stepFrame();
    bool over() const { return over_; }
    double time() const;

    // Input as the device would deliver it, in design-screen units; fingers are told apart by number.
    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);
    void backKey();
    void goBackground();
    void goForeground();

    // The answers to queries, as one line of JSON each.
    std::string sceneAnswer() const;
    std::string treeAnswer() const;
    std::string findAnswer(const Selector& s) const;
    std::string settingsAnswer() const;
    std::string globalsAnswer() const;
    std::string eventsAnswer();
    std::string missingAnswer() const;
    bool holds(const Condition& c) const;
    // The class name of the running scene's layer, or empty.
    std::string sceneClass() const;

private:
    std::string tapOn(const Selector& s);
    std::string until(const Condition& c, float seconds);
    void drag(const ScriptCommand& c);
    void reportAds(const std::string& event, const std::string& placement);
    void storeSet(const ScriptCommand& c);
    void takeScreenshot(const std::string& file);
    void advanceFrames(long n);

    Engine& engine_;
    Application& app_;
    Output out_;
    Screenshot screenshot_;
    bool over_ = false;
    bool inBackground_ = false;
};

} // namespace eng
