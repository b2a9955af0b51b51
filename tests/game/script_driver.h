#pragma once
// What every scripted player does with the headless host: lets frames pass, waits for a moment of the
// game, touches the screen, and keeps the first reason a step went wrong. Points are on the design
// screen (1024 x 768), where a finger touches.
#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Node;
} // namespace eng

class ScriptDriver {
public:
    using Script = std::function<std::string(const std::string&)>;
    static constexpr int kFramesPerSecond = 60;

    explicit ScriptDriver(Script send) : send_(std::move(send)) {}

    // Runs one line of the headless script and returns its answer.
    std::string send(const std::string& line) { return send_(line); }
    void frames(int n);
    // Lets frames pass until `ready` holds, at most `seconds` of game time; true once it holds.
    bool waitFor(const std::function<bool()>& ready, double seconds);
    // "down", "move", "up" or "tap" at a screen point.
    void touch(const char* what, eng::Vec2 screenPoint);
    void tap(eng::Vec2 screenPoint) { touch("tap", screenPoint); }

    // A resting thumb: when this names a spot, every "down" of the playing finger is followed at once by
    // a second finger going down there; it stays while the first drags and lifts just after it.
    std::function<std::optional<eng::Vec2>()> thumbSpot;
    int thumbsRested = 0;

    // Why the last step that returned false stopped; the first reason is kept, the deepest one.
    std::string failure;
    bool fail(const std::string& why);

private:
    void fingerAt(const char* what, eng::Vec2 p, int finger);

    Script send_;
    std::optional<eng::Vec2> thumb_; // where the thumb rests while it is down
};

// The first node under `root` (itself included) showing `image`, searching depth first; null if none.
eng::Node* findImage(eng::Node* root, const std::string& image);
