/*
 * Drives a launched game from script commands: run parses a line, and execute turns it into input,
 * an app or settings change, a stretch of frames, or an answer handed to the output callback. Game
 * time passes only through stepFrame, so the order of commands fixes exactly which frame sees
 * which input. Queries fetch the running scene afresh, because a frame may have swapped it. The
 * over_ flag, set by quit or when the director has ended, stops the frame loops and turns later
 * commands away.
 */
#include "engine/backend/headless/runner.h"

#include "engine/backend/headless/json_writer.h"
#include "engine/backend/headless/node_json.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/platform/ads.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"

#include <cmath>
#include <iostream>

namespace eng {

namespace {

// Seconds per frame. The conversions below multiply seconds by 60 and rely on this value, so the
// two must change together.
constexpr double kFrame = 1.0 / 60.0;

// The visitor is compiled once for each type the field can hold. The null type is picked out at
// compile time because it is written by null() and not by value().
void writeField(JsonWriter& w, const EventField& f) {
    w.key(f.key);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                w.null();
            else
                w.value(v);
        },
        f.value);
}

} // namespace

Runner::Runner(Engine& engine, Application& app, Output out)
    : engine_(engine), app_(app), out_(std::move(out)) {}

double Runner::time() const {
    return engine_.director().time();
}

// The ads service is ticked before the main loop, so it has moved on by the time the game's own
// frame runs. The end of the game is looked for after the loop; from then on a call does nothing.
void Runner::stepFrame() {
    if (over_) return;
    engine_.ads().tick(kFrame);
    engine_.director().mainLoop(kFrame);
    if (engine_.director().hasEnded()) over_ = true;
}

void Runner::advanceFrames(long n) {
    for (long i = 0; i < n && !over_; ++i) stepFrame();
}

void Runner::touchDown(float x, float y, int finger) {
    engine_.director().input().touchBegan(finger, {x, y});
}
void Runner::touchMove(float x, float y, int finger) {
    engine_.director().input().touchMoved(finger, {x, y});
}
void Runner::touchUp(float x, float y, int finger) {
    engine_.director().input().touchEnded(finger, {x, y});
}

// Press and release are delivered back to back, with no frame between them.
void Runner::backKey() {
    engine_.director().input().keyPressed(KeyCode::Back);
    engine_.director().input().keyReleased(KeyCode::Back);
}

// The flag pairs the two trips: a second background without a foreground between them does not
// reach the app again, and a foreground without a background is dropped.
void Runner::goBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    // A finger on the glass when the app leaves is lost, as on a phone.
    engine_.director().input().cancelAllTouches();
    app_.applicationDidEnterBackground();
}

void Runner::goForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    app_.applicationWillEnterForeground();
}

// A scene with no class name of its own is named after its first direct child that has one; deeper
// nodes are not looked at.
std::string Runner::sceneClass() const {
    const Scene* scene = engine_.director().getRunningScene();
    if (!scene) return {};
    if (scene->className()) return scene->className();
    for (const auto& child : scene->children())
        if (child->className()) return child->className();
    return {};
}

std::string Runner::sceneAnswer() const {
    JsonWriter w;
    std::string c = sceneClass();
    w.beginObject().key("class");
    c.empty() ? w.null() : w.value(c);
    w.key("time").value(time()).endObject();
    return w.str();
}

std::string Runner::treeAnswer() const {
    const Scene* scene = engine_.director().getRunningScene();
    // The bare word is valid JSON, so the query still gets its one line when no scene is running.
    if (!scene) return "null";
    JsonWriter w;
    writeNode(w, *scene, "", true);
    return w.str();
}

std::string Runner::findAnswer(const Selector& s) const {
    JsonWriter w;
    w.beginArray();
    // Without a running scene the answer is an empty array, the same as for no match.
    if (const Scene* scene = engine_.director().getRunningScene())
        for (const FoundNode& f : findNodes(*scene, s)) writeNode(w, *f.node, f.path, false);
    w.endArray();
    return w.str();
}

std::string Runner::settingsAnswer() const {
    JsonWriter w;
    w.beginObject();
    // A host without a settings store answers with an empty object.
    if (engine_.hasSettings())
        for (const auto& [key, value] : engine_.settings().all()) {
            w.key(key);
            // Anything that is not a bool is taken to be an int32_t, and std::get throws if it is
            // not, so a further type of setting needs its own branch here.
            if (const bool* b = std::get_if<bool>(&value))
                w.value(*b);
            else
                w.value(int64_t(std::get<int32_t>(value)));
        }
    w.endObject();
    return w.str();
}

std::string Runner::globalsAnswer() const {
    JsonWriter w;
    w.beginObject();
    for (const NamedValue& g : app_.globals()) {
        w.key(g.name);
        std::visit([&](const auto& v) { w.value(v); }, g.value);
    }
    w.endObject();
    return w.str();
}

std::string Runner::eventsAnswer() {
    JsonWriter w;
    w.beginArray();
    for (const RecordedEvent& e : engine_.log().take()) {
        w.beginObject().key("t").value(e.t).key("kind").value(e.kind);
        // The fields go into the same object as t and kind, not into a nested one.
        for (const EventField& f : e.fields) writeField(w, f);
        w.endObject();
    }
    w.endArray();
    return w.str();
}

std::string Runner::missingAnswer() const {
    JsonWriter w;
    w.beginArray();
    for (const std::string& name : engine_.missing().names()) w.value(name);
    w.endArray();
    return w.str();
}

// With no running scene nothing can be found, so Any fails and None holds. That lets a script
// waiting for something to vanish succeed between scenes.
bool Runner::holds(const Condition& c) const {
    if (c.kind == Condition::Kind::Scene) return sceneClass() == c.sceneClass;
    const Scene* scene = engine_.director().getRunningScene();
    bool any = scene && !findNodes(*scene, c.selector).empty();
    return c.kind == Condition::Kind::Any ? any : !any;
}

// Taps only when the selector picks exactly one node. With none or several it sends no touch and
// runs no frame, and lists the paths of several matches so that the selector can be narrowed. The
// tap is an ordinary touch at the middle of the node's world box; it is not addressed to the node,
// so another node there may take it.
std::string Runner::tapOn(const Selector& s) {
    JsonWriter w;
    const Scene* scene = engine_.director().getRunningScene();
    std::vector<FoundNode> found = scene ? findNodes(*scene, s) : std::vector<FoundNode>{};
    w.beginObject();
    if (found.size() != 1) {
        w.key("ok").value(false);
        w.key("error").value(found.empty() ? std::string("no match")
                                           : std::to_string(found.size()) + " matches");
        if (!found.empty()) {
            w.key("paths").beginArray();
            for (const FoundNode& f : found) w.value(f.path);
            w.endArray();
        }
        w.endObject();
        return w.str();
    }
    const Node& n = *found[0].node;
    const Vec2 at = n.getWorldBoundingBox().center();
    // The point and the path are copied before the frame runs, because the game may remove the
    // node during it. Nothing after stepFrame may read the node again.
    std::string path = found[0].path;
    touchDown(at.x, at.y);
    stepFrame();
    touchUp(at.x, at.y);
    w.key("ok").value(true);
    w.key("at").beginArray().value(at.x).value(at.y).endArray();
    w.key("path").value(path).endObject();
    return w.str();
}

// The condition is tested before the first frame, so one that already holds costs no game time,
// and again after each frame. A limit of 2.5 seconds allows 150 frames; a limit of 0 makes a
// single test. If the game ends first, the last test decides the answer.
std::string Runner::until(const Condition& c, float seconds) {
    const long frames = std::lround(double(seconds) * 60);
    bool ok = holds(c);
    for (long i = 0; i < frames && !ok && !over_; ++i) {
        stepFrame();
        ok = holds(c);
    }
    JsonWriter w;
    w.beginObject().key("ok").value(ok).key("time").value(time()).endObject();
    return w.str();
}

// Each move follows a frame, and one more frame runs before the release, so 10 steps take 11
// frames. Going from x 100 to 200 in 10 steps, the first move lands on 110 and the tenth on 200.
// The release is sent even when the game ends on the way.
void Runner::drag(const ScriptCommand& c) {
    const float x1 = c.numbers[0], y1 = c.numbers[1], x2 = c.numbers[2], y2 = c.numbers[3];
    touchDown(x1, y1);
    for (long i = 1; i <= c.count && !over_; ++i) {
        stepFrame();
        const float t = float(i) / float(c.count);
        touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    stepFrame();
    touchUp(x2, y2);
}

// The script parser lets only these five words through; another word from a different caller would
// be ignored without a message.
void Runner::reportAds(const std::string& event, const std::string& placement) {
    AdsService& ads = engine_.ads();
    if (event == "loaded")
        ads.reportLoaded(placement);
    else if (event == "failed")
        ads.reportFailed(placement, "failed by the script");
    else if (event == "closing")
        ads.reportClosing(placement);
    else if (event == "closed")
        ads.reportClosed(placement);
    else if (event == "reward")
        ads.reportReward(placement, "coins", 1);
}

void Runner::storeSet(const ScriptCommand& c) {
    SettingsStore& store = engine_.settings();
    // The parser keeps a bool as 0 or 1 in the same int field that whole numbers use.
    if (c.isBool)
        store.setBool(c.name, c.value != 0);
    else
        store.setInt(c.name, c.value);
    store.flush();
}

void Runner::takeScreenshot(const std::string& file) {
    Scene* scene = engine_.director().getRunningScene();
    // The drawing callback is optional, and calling an empty std::function would throw, so its
    // absence becomes a message. A failed screenshot is reported on standard error only; the
    // script goes on.
    std::string error = !scene ? "there is no scene to draw" : !screenshot_ ? "this host cannot draw" : "";
    if (error.empty() && screenshot_(*scene, file, error)) return;
    std::cerr << "screenshot " << file << ": " << error << "\n";
}

bool Runner::execute(const ScriptCommand& c) {
    if (over_) return false;
    switch (c.op) {
    case ScriptOp::Wait:
        // Rounded to the nearest frame: 0.02 seconds is 1.2 frames and runs one, while 0.001
        // seconds runs none.
        advanceFrames(std::lround(double(c.numbers[0]) * 60));
        break;
    case ScriptOp::Frames:
        advanceFrames(c.count);
        break;
    case ScriptOp::Down:
        // For touches the count field carries the finger number, which stays 0 when the line names
        // none.
        touchDown(c.numbers[0], c.numbers[1], int(c.count));
        break;
    case ScriptOp::Move:
        touchMove(c.numbers[0], c.numbers[1], int(c.count));
        break;
    case ScriptOp::Up:
        touchUp(c.numbers[0], c.numbers[1], int(c.count));
        break;
    case ScriptOp::Tap:
        touchDown(c.numbers[0], c.numbers[1]);
        // One frame runs with the finger down, so the game sees the touch held before it is
        // lifted.
        stepFrame();
        touchUp(c.numbers[0], c.numbers[1]);
        break;
    case ScriptOp::Drag:
        drag(c);
        break;
    case ScriptOp::TapOn:
        out_(tapOn(c.selector));
        break;
    case ScriptOp::Until:
        out_(until(c.condition, c.numbers[0]));
        break;
    case ScriptOp::KeyBack:
        backKey();
        break;
    case ScriptOp::Background:
        goBackground();
        break;
    case ScriptOp::Foreground:
        goForeground();
        break;
    case ScriptOp::Ads:
        reportAds(c.name, c.placement);
        break;
    case ScriptOp::StoreSet:
        storeSet(c);
        break;
    case ScriptOp::Scene:
        out_(sceneAnswer());
        break;
    case ScriptOp::Tree:
        out_(treeAnswer());
        break;
    case ScriptOp::Find:
        out_(findAnswer(c.selector));
        break;
    case ScriptOp::Settings:
        out_(settingsAnswer());
        break;
    case ScriptOp::Globals:
        out_(globalsAnswer());
        break;
    case ScriptOp::Events:
        out_(eventsAnswer());
        break;
    case ScriptOp::Missing:
        out_(missingAnswer());
        break;
    case ScriptOp::Screenshot:
        takeScreenshot(c.name);
        break;
    case ScriptOp::Quit:
        over_ = true;
        break;
    }
    return !over_;
}

int Runner::run(std::istream& in) {
    std::string text, error;
    int number = 0;
    while (!over_ && std::getline(in, text)) {
        ++number;
        std::optional<ScriptCommand> c = parseScriptLine(text, number, error);
        // An empty result alone is no failure, since blank and comment lines give one too; the
        // error text tells them apart.
        if (!error.empty()) {
            std::cerr << "glimmer: script " << error << "\n";
            return 2;
        }
        // The result can be dropped because the loop tests over_ itself before reading on.
        if (c) execute(*c);
    }
    return 0;
}

} // namespace eng
