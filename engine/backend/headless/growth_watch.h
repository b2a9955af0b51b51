#pragma once
// Tells a screen that keeps adding nodes from one that settles. The monkey samples the node count of the
// running scene as it plays; a count that sets a new high in many stretches in a row, and has at least
// doubled meanwhile, keeps growing. The same holds across visits of one screen: each visit's high is a
// sample of that screen's own series.
#include <cstddef>
#include <map>
#include <string>

namespace eng {

class GrowthWatch {
public:
    struct Limits {
        int stretch = 256;       // samples per stretch within one visit
        int risesInARow = 12;    // stretches (or visits) whose high beats the one before
        size_t minRise = 100;    // nodes above the first high that count as growth, besides doubling
        size_t ceiling = 250000; // more nodes than this on one screen is growth at once
    };

    GrowthWatch() : GrowthWatch(Limits{}) {}
    explicit GrowthWatch(Limits limits) : limits_(limits) {}

    // A new scene is running; `screen` is its class name (may be empty).
    void enterScene(const std::string& screen);
    // One sample of the running scene's node count. False once the count is found to keep growing.
    bool sample(size_t nodes);
    // What grew, for the report.
    const std::string& why() const { return why_; }

private:
    struct Series {
        size_t first = 0, last = 0;
        int rises = 0, points = 0;
        // Adds one high; true when the series keeps growing.
        bool add(size_t high, const Limits& limits);
    };
    bool fail(const std::string& why);
    void closeVisit();

    Limits limits_;
    std::string screen_;
    Series visit_; // the highs of the stretches of this visit
    size_t stretchHigh_ = 0, visitHigh_ = 0;
    int inStretch_ = 0;
    bool visiting_ = false;
    std::map<std::string, Series> screens_; // the highs of each visit, by screen
    std::string why_;
};

} // namespace eng
