#pragma once
// A scripted player for the rescue levels, by touches alone: each tool taken where its icon lights up and
// led where the arrows point (the towel, which has a sweeping hand instead, over the places the level's
// table names), the hand tapped, the fish fed, until the panel's next button pulses. It reads the screen's
// nodes to know where to touch and never changes the game.
#include "engine/core/geometry.h"
#include "script_driver.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
} // namespace eng

class RescuePlayer : public ScriptDriver {
public:
    // `send` runs one line of the headless script; `screen` finds the running scene's layer (null when
    // there is none).
    RescuePlayer(Script send, std::function<eng::Node*()> screen);

    // Plays rescue level 21 or 22, already running, to its end. False, with the reason in `failure`, when
    // a step found nothing to touch in time.
    bool playLevel(int level);

private:
    bool useTool(int level, int tool);
    bool tapTheHand();
    // Moves the finger so that the tool's working end lies on `place` (layer units), and lets a frame pass.
    void probeAt(int tool, eng::Vec2 place);

    eng::Vec2 toScreen(eng::Vec2 layerPoint) const;
    // The node showing `image` that a player can see, if any; and all nodes showing it.
    const eng::Node* shown(const std::string& image) const;
    std::vector<const eng::Node*> showing(const std::string& image) const;
    // Waits while the level runs; false once it is gone.
    bool waitFor(const std::function<bool()>& done, double seconds);
    // Touches and remembers where the finger is.
    void touch(const char* what, eng::Vec2 screenPoint);

    std::function<eng::Node*()> screen_;
    eng::Vec2 finger_;
};
