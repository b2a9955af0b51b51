#pragma once
// The monkey: small fingers on the glass. It sends random input to whatever screen is running (taps,
// drags, long presses, several fingers at once, a thumb resting while others drag, the back key, trips to the
// background, ads network reports) at random moments, and checks after every event and frame that the engine
// still holds together: no listener or timer left for a removed node, no removed node left in the tree, and a
// node count that settles. It draws from its own random source, so the game's own stays as a script run's.
#include "engine/backend/headless/growth_watch.h"
#include "engine/platform/system.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Node;
class Runner;

struct MonkeyReport {
    long events = 0;   // input events delivered: touches began, moved, ended; keys; app and ads events
    long gestures = 0; // taps, drags, presses, ...: each a few events
    uint64_t frames = 0;
    int launches = 0;
    int restarts = 0; // launches ended by the monkey: one scene had run for too long (a stuck screen)
    std::vector<std::string> scenes; // class names of the scenes seen, in order of first sight
    std::map<std::string, long> visits;
    size_t maxNodes = 0;
    std::vector<std::string> missing; // resource names looked up and not found, each once
    std::string failure;              // empty while every check holds
};

class Monkey {
public:
    Monkey(uint32_t seed, long events);

    // Where the events go as a script that replays the run (null: nowhere). Lines are written before
    // the event is delivered, so a crash leaves the line that caused it on disk.
    void setRecord(std::ostream* out) { record_ = out; }

    // Plays one launch of the game behind `runner` until the events are all sent, the game ends itself,
    // one scene has taken `kStuck` gestures, or `kUntouchable` with nothing on it listening to touches
    // (a child would close the app), or a check fails. Returns false when a check failed (see
    // report().failure).
    bool exercise(Engine& engine, Runner& runner);
    static constexpr long kStuck = 5000;
    static constexpr long kUntouchable = 600;
    bool finished() const { return report_.events >= target_ || !report_.failure.empty(); }
    const MonkeyReport& report() const { return report_; }
    // The report as one line of JSON.
    std::string reportJson() const;

private:
    struct Point {
        int x, y;
    };
    void gesture();
    void tap();
    void longPress();
    void drag();
    void severalFingers();
    void restingThumb();
    void backKeys();
    void backgroundTrip();
    void backgroundMidDrag();
    void adsReport();
    void idle();

    void down(Point p, int finger);
    void move(Point p, int finger);
    void up(Point p, int finger);
    void frames(int n);
    void note(const std::string& line);
    void delivered();
    bool check();
    void lookAtScene();

    Point anyPoint();
    // A point on something that shows (a sprite, a button, a label), else anywhere.
    Point target();
    Point near(Point p, int reach);
    int between(int lo, int hi);
    bool chance(double p);
    bool stopped() const;

    Random random_;
    long target_;
    std::ostream* record_ = nullptr;
    Engine* engine_ = nullptr;
    Runner* runner_ = nullptr;
    const void* scene_ = nullptr;
    long onScene_ = 0;     // gestures since the running scene came in
    long untouchable_ = 0; // of those, in a row with no touch listener at all
    size_t nodes_ = 0;     // in the running scene at the last check
    std::vector<std::string> placements_;
    GrowthWatch growth_;
    MonkeyReport report_;
};

} // namespace eng
