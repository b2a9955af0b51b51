/*
 * Plays a running game at random until it stops or a check fails. exercise works on one launched
 * engine and repeats gesture, which draws a kind by weight; the kinds send touches, keys,
 * background trips and ad reports, each noted before it goes out and followed by a check of
 * listeners, timers and the node tree. The report, the growth watch and the random stream carry
 * over between calls of exercise, while engine, runner, scene and placements are set anew.
 */
#include "engine/backend/headless/monkey.h"

#include "engine/backend/headless/json_writer.h"
#include "engine/backend/headless/runner.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/platform/ads.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"

#include <algorithm>
#include <ostream>

namespace eng {

namespace {

// The placements the game is known to use; others join when the game asks the network for them.
constexpr const char* kPlacements[] = {"home", "top_banner", "gameover", "rewarded"};
// These names must match the branches in adsReport, whose last branch takes anything else for a
// reward.
constexpr const char* kAdsEvents[] = {"loaded", "failed", "closing", "closed", "reward"};

struct Kind {
    int weight;
    void (Monkey::*play)();
};

bool showsSomething(const Node& n) {
    const Size s = n.getContentSize();
    return n.isVisible() && s.width > 0 && s.height > 0 && n.getScaleX() != 0 && n.getScaleY() != 0;
}

} // namespace

Monkey::Monkey(uint32_t seed, long events) : random_(seed ^ 0x6d6f6e6bu), target_(events) {}

// Both ends are included: between(0, 3) takes the draw modulo 4. Needs lo <= hi, since hi - lo + 1
// is the divisor.
int Monkey::between(int lo, int hi) {
    return lo + int(random_.next() % uint32_t(hi - lo + 1));
}

bool Monkey::chance(double p) {
    return random_.uniform() < p;
}

bool Monkey::stopped() const {
    return finished() || runner_->over();
}

Monkey::Point Monkey::anyPoint() {
    const Size win = engine_->director().getWinSize();
    return {between(0, int(win.width)), between(0, int(win.height))};
}

Monkey::Point Monkey::near(Point p, int reach) {
    const Size win = engine_->director().getWinSize();
    // Braces evaluate left to right, so x is drawn before y and a seed repeats the same points.
    // With p.x at 3 and an offset of -6, x clamps to 0.
    return {std::clamp(p.x + between(-reach, reach), 0, int(win.width)),
            std::clamp(p.y + between(-reach, reach), 0, int(win.height))};
}

// A quarter of the picks fall anywhere; the rest choose among the visible nodes with equal odds
// whatever their size, so a small button is aimed at as often as a full-screen background. Overlap
// is ignored: the point may lie under another node.
Monkey::Point Monkey::target() {
    const Scene* scene = engine_->director().getRunningScene();
    if (!scene || chance(0.25)) return anyPoint();
    const Size win = engine_->director().getWinSize();
    const Rect screen{0, 0, win.width, win.height};
    std::vector<Rect> boxes;
    std::vector<const Node*> stack{scene};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // A hidden node's children are not walked, while a visible node without a size is no
        // target itself but its children may be.
        if (!n->isVisible()) continue;
        if (n != scene && showsSomething(*n)) {
            const Rect box = n->getWorldBoundingBox();
            const float x0 = std::max(box.minX(), 0.0f), y0 = std::max(box.minY(), 0.0f);
            const float x1 = std::min(box.maxX(), win.width), y1 = std::min(box.maxY(), win.height);
            if (x1 > x0 && y1 > y0 && box.intersectsRect(screen)) boxes.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        for (const auto& c : n->children()) stack.push_back(c.get());
    }
    if (boxes.empty()) return anyPoint();
    const Rect& b = boxes[random_.next() % boxes.size()];
    return {int(b.minX() + float(random_.uniform()) * b.size.width),
            int(b.minY() + float(random_.uniform()) * b.size.height)};
}

// --- What is sent, recorded first.

void Monkey::note(const std::string& line) {
    if (!record_) return;
    *record_ << line << '\n';
    // Flushed before the event goes out, so that the line of an event that crashes the game is
    // already handed on.
    record_->flush();
}

void Monkey::delivered() {
    ++report_.events;
    check();
}

void Monkey::down(Point p, int finger) {
    // Once stopped, the senders neither record nor deliver, so a gesture can run to its end
    // without testing after each touch.
    if (stopped()) return;
    note("down " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(finger));
    runner_->touchDown(float(p.x), float(p.y), finger);
    delivered();
}

void Monkey::move(Point p, int finger) {
    if (stopped()) return;
    note("move " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(finger));
    runner_->touchMove(float(p.x), float(p.y), finger);
    delivered();
}

void Monkey::up(Point p, int finger) {
    if (stopped()) return;
    note("up " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(finger));
    runner_->touchUp(float(p.x), float(p.y), finger);
    delivered();
}

void Monkey::frames(int n) {
    if (n <= 0 || stopped()) return;
    // The line gives the frames asked for; the loop may end sooner when the game is over or a
    // check fails. Frames do not count as events.
    note("frames " + std::to_string(n));
    for (int i = 0; i < n && !runner_->over() && report_.failure.empty(); ++i) {
        runner_->stepFrame();
        lookAtScene();
        check();
    }
}

// --- The checks.

bool Monkey::check() {
    if (!report_.failure.empty()) return false;
    Director& d = engine_->director();
    std::string why;
    if (!d.input().listenersConsistent())
        why = "a touch or key listener is still registered for a removed node";
    else if (!d.scheduler().targetsAlive())
        why = "a timer is still scheduled for a removed node";
    // The walk ends at its first fault, which leaves a partial count; a listener or timer fault
    // skips it and leaves 0.
    size_t nodes = 0;
    if (const Scene* scene = d.getRunningScene()) {
        std::vector<const Node*> stack{scene};
        while (!stack.empty() && why.empty()) {
            const Node* n = stack.back();
            stack.pop_back();
            ++nodes;
            if (!n->alive()) why = "a removed node is still in the running scene";
            for (const auto& c : n->children()) {
                if (c->parent() != n) why = "a node's parent does not hold it";
                stack.push_back(c.get());
            }
        }
    }
    nodes_ = nodes;
    report_.maxNodes = std::max(report_.maxNodes, nodes);
    if (why.empty()) return true;
    report_.failure = why + " (" + runner_->sceneClass() + ", after " + std::to_string(report_.events) +
                      " events, frame " + std::to_string(d.frames()) + ")";
    return false;
}

void Monkey::lookAtScene() {
    const Scene* scene = engine_->director().getRunningScene();
    // The pointer decides, not the class: a fresh instance of the same class is a new visit, with
    // its counters restarted.
    if (scene == scene_) return;
    scene_ = scene;
    onScene_ = untouchable_ = 0;
    const std::string name = runner_->sceneClass();
    if (report_.visits[name]++ == 0) report_.scenes.push_back(name);
    growth_.enterScene(name);
}

// --- Gestures.

void Monkey::tap() {
    const Point p = target();
    const int finger = between(0, 9);
    down(p, finger);
    frames(chance(0.8) ? 1 : between(2, 8));
    Point at = p;
    if (chance(0.3)) {
        at = near(p, 6);
        move(at, finger);
    }
    up(at, finger);
}

void Monkey::longPress() {
    const int finger = between(0, 9);
    Point at = target();
    down(at, finger);
    // hold is a minimum: with hold at 30, two steps of 25 keep the finger down for 50 frames. Each
    // small move starts from the last one, so the finger can drift.
    for (int held = 0, hold = between(30, 150); held < hold && !stopped();) {
        const int step = between(5, 30);
        frames(step);
        held += step;
        if (chance(0.3)) move(at = near(at, 4), finger);
    }
    up(at, finger);
}

void Monkey::drag() {
    const int finger = between(0, 9);
    const Point from = target();
    const Point to = chance(0.5) ? target() : near(from, 300);
    const int steps = between(2, 24);
    down(from, finger);
    Point at = from;
    for (int i = 1; i <= steps && !stopped(); ++i) {
        frames(between(1, 2));
        // Multiplying before dividing makes the last step land exactly on the end point: from 100
        // to 200 in 3 steps gives 133, 166, 200.
        at = {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        move(at, finger);
    }
    frames(1);
    up(at, finger);
}

void Monkey::severalFingers() {
    const int count = between(2, 4);
    std::vector<int> fingers;
    std::vector<Point> at;
    while (int(fingers.size()) < count) {
        const int f = between(0, 9);
        // Fingers down together need different ids. The loop ends even when stopped, since it
        // counts picked ids and not delivered touches.
        if (std::find(fingers.begin(), fingers.end(), f) != fingers.end()) continue;
        fingers.push_back(f);
        at.push_back(target());
        down(at.back(), f);
        frames(between(0, 3));
    }
    for (int round = between(0, 6); round > 0 && !stopped(); --round) {
        for (size_t i = 0; i < fingers.size(); ++i)
            if (chance(0.7)) move(at[i] = near(at[i], 40), fingers[i]);
        frames(between(1, 3));
    }
    while (!fingers.empty() && !stopped()) {
        const size_t i = random_.next() % fingers.size();
        up(at[i], fingers[i]);
        // Both lists lose the same index, so that each finger left keeps its own position.
        fingers.erase(fingers.begin() + long(i));
        at.erase(at.begin() + long(i));
        frames(between(0, 4));
    }
}

// A thumb rests on the glass while one or two other fingers drag about; it lifts before, between or
// after them.
void Monkey::restingThumb() {
    const int thumb = between(0, 9);
    const Point rest = target();
    down(rest, thumb);
    frames(between(0, 4));
    const bool liftsEarly = chance(0.2);
    for (int strokes = between(1, 3); strokes > 0 && !stopped(); --strokes) {
        const int pair = chance(0.3) ? 2 : 1;
        std::vector<int> fingers;
        std::vector<Point> at;
        while (int(fingers.size()) < pair) {
            const int f = between(0, 9);
            // The thumb is still down under its id, so a stroke must not reuse it.
            if (f == thumb || std::find(fingers.begin(), fingers.end(), f) != fingers.end()) continue;
            fingers.push_back(f);
            at.push_back(target());
            down(at.back(), f);
        }
        for (int step = between(3, 20); step > 0 && !stopped(); --step) {
            frames(1);
            for (size_t i = 0; i < fingers.size(); ++i) move(at[i] = near(at[i], 25), fingers[i]);
        }
        // An early thumb lifts in the last stroke, while the dragging fingers are still down;
        // otherwise it lifts after the loop, so it is never lifted twice.
        if (liftsEarly && strokes == 1) up(rest, thumb);
        for (size_t i = 0; i < fingers.size(); ++i) up(at[i], fingers[i]);
        frames(between(0, 6));
    }
    if (!liftsEarly) up(rest, thumb);
}

void Monkey::backKeys() {
    for (int n = chance(0.8) ? 1 : between(2, 4); n > 0 && !stopped(); --n) {
        note("key back");
        runner_->backKey();
        delivered();
        frames(between(0, 10));
    }
}

void Monkey::backgroundTrip() {
    if (stopped()) return;
    note("background");
    runner_->goBackground();
    delivered();
    frames(between(0, 120));
    // If the run ends in the background, no return is recorded or sent.
    if (stopped()) return;
    note("foreground");
    runner_->goForeground();
    delivered();
}

void Monkey::backgroundMidDrag() {
    const int finger = between(0, 9);
    Point at = target();
    down(at, finger);
    for (int i = between(1, 6); i > 0 && !stopped(); --i) {
        frames(1);
        move(at = near(at, 30), finger);
    }
    backgroundTrip();
    // The finger that went with the app may still lift, or move first, after it is back.
    if (chance(0.5)) move(at = near(at, 30), finger);
    up(at, finger);
}

void Monkey::adsReport() {
    // Learns placements from the game's own requests before one is picked below. A known name is
    // not added again, which would raise its odds.
    for (RecordedEvent& e : engine_->log().take()) {
        const std::string name = e.kind == "ads" ? e.text("placement") : std::string();
        if (!name.empty() && std::find(placements_.begin(), placements_.end(), name) == placements_.end())
            placements_.push_back(name);
    }
    const std::vector<std::string> showing = engine_->ads().showing();
    std::string name, event;
    if (!showing.empty() && chance(0.7)) {
        // Mostly what a network does to an ad on screen: it closes, or pays out.
        name = showing[random_.next() % showing.size()];
        event = chance(0.3) ? "reward" : chance(0.5) ? "closing" : "closed";
    } else {
        name = placements_[random_.next() % placements_.size()];
        // Works out at 56% loaded and 24% failed, with the last 20% spread over the five names at
        // 4% each, so an ad that is not showing can also be reported closed or rewarded.
        event = chance(0.8) ? (chance(0.7) ? "loaded" : "failed")
                            : kAdsEvents[random_.next() % std::size(kAdsEvents)];
    }
    if (stopped()) return;
    note("ads " + event + " " + name);
    AdsService& ads = engine_->ads();
    if (event == "loaded")
        ads.reportLoaded(name);
    else if (event == "failed")
        ads.reportFailed(name, "failed by the script");
    else if (event == "closing")
        ads.reportClosing(name);
    else if (event == "closed")
        ads.reportClosed(name);
    else
        ads.reportReward(name, "coins", 1);
    delivered();
}

void Monkey::idle() {
    frames(between(30, 600));
}

void Monkey::gesture() {
    static constexpr Kind kKinds[] = {
        {40, &Monkey::tap},           {14, &Monkey::drag},
        {6, &Monkey::longPress},      {8, &Monkey::severalFingers},
        {6, &Monkey::restingThumb},   {8, &Monkey::backKeys},
        {4, &Monkey::backgroundTrip}, {2, &Monkey::backgroundMidDrag},
        {8, &Monkey::adsReport},      {5, &Monkey::idle},
    };
    int total = 0;
    for (const Kind& k : kKinds) total += k.weight;
    // The weights add up to 101 and are only relative. A pick of 45 passes tap, becomes 5, and
    // falls within drag's 14.
    int pick = between(0, total - 1);
    for (const Kind& k : kKinds) {
        if (pick < k.weight) {
            (this->*k.play)();
            break;
        }
        pick -= k.weight;
    }
    ++report_.gestures;
    // A pause before the next, mostly short: the screen's animations run between the touches.
    const double r = random_.uniform();
    // One draw picks the band: 60% for 0 to 3 frames, 30% for 4 to 30, 10% for 31 to 120.
    frames(r < 0.6 ? between(0, 3) : r < 0.9 ? between(4, 30) : between(31, 120));
}

bool Monkey::exercise(Engine& engine, Runner& runner) {
    engine_ = &engine;
    runner_ = &runner;
    // A new engine may place its scene at the address of an old one; with the pointer cleared, the
    // first look still counts it as a visit.
    scene_ = nullptr;
    placements_.assign(std::begin(kPlacements), std::end(kPlacements));
    ++report_.launches;
    const uint64_t framesBefore = engine.director().frames();
    lookAtScene();
    check();
    while (!stopped()) {
        gesture();
        if (!report_.failure.empty()) break;
        // One sample per gesture, from the count the last check left, so the growth limits are
        // measured in gestures.
        if (!growth_.sample(nodes_)) report_.failure = growth_.why();
        untouchable_ = engine.director().input().touchListenerCount() == 0 ? untouchable_ + 1 : 0;
        // Leaving here ends this launch without setting a failure, so the caller may launch again.
        // The increment stands first so that it runs on each pass, and stopped() keeps a run that
        // has already ended from counting as a restart.
        if ((++onScene_ >= kStuck || untouchable_ >= kUntouchable) && !stopped()) {
            ++report_.restarts;
            break;
        }
    }
    report_.frames += engine.director().frames() - framesBefore;
    for (const std::string& name : engine.missing().names())
        if (std::find(report_.missing.begin(), report_.missing.end(), name) == report_.missing.end())
            report_.missing.push_back(name);
    // The network's record is the monkey's only reader here; what is left of it goes.
    engine.log().clear();
    // Both are borrowed for this call only; the gestures and senders need them and must not run
    // outside it.
    engine_ = nullptr;
    runner_ = nullptr;
    return report_.failure.empty();
}

std::string Monkey::reportJson() const {
    JsonWriter w;
    w.beginObject();
    w.key("ok").value(report_.failure.empty());
    w.key("events").value(int64_t(report_.events));
    w.key("gestures").value(int64_t(report_.gestures));
    w.key("frames").value(int64_t(report_.frames));
    w.key("launches").value(report_.launches);
    w.key("restarts").value(report_.restarts);
    w.key("scenes").beginArray();
    // A scene without a class name is null here but an empty key in visits, since JSON keys must
    // be strings.
    for (const std::string& s : report_.scenes) s.empty() ? w.null() : w.value(s);
    w.endArray();
    w.key("visits").beginObject();
    for (const auto& [name, n] : report_.visits) w.key(name).value(int64_t(n));
    w.endObject();
    w.key("maxNodes").value(int64_t(report_.maxNodes));
    w.key("missing").beginArray();
    for (const std::string& m : report_.missing) w.value(m);
    w.endArray();
    w.key("failure");
    report_.failure.empty() ? w.null() : w.value(report_.failure);
    w.endObject();
    return w.str();
}

} // namespace eng
