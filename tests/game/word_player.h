#pragma once
// A scripted player for the word game, by touches alone: each word of a level, as the word list has it,
// traced with one finger over the letter tiles the child sees, found by their pictures.
#include "script_driver.h"

#include <functional>
#include <string>

namespace eng {
class Node;
} // namespace eng

class WordPlayer : public ScriptDriver {
public:
    // `send` runs one line of the headless script; `screen` finds the running scene's layer (null when
    // there is none).
    WordPlayer(Script send, std::function<eng::Node*()> screen);

    // Traces every word of word level `level`, running, and waits for the level's panel to show. False,
    // with the reason in `failure`, when a tile is missing or the panel never shows.
    bool playLevel(int level);
    // Traces the letters over the wheel with one finger and lets go, then lets a frame pass. False when a
    // letter has no tile.
    bool trace(const std::string& letters);
    // The level's panel with its next button is in full view.
    bool panelShown() const;
    bool tapNext();

private:
    const eng::Node* findImage(const std::string& image, int tag) const;

    std::function<eng::Node*()> screen_;
};
