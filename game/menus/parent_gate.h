#pragma once
// The grown-ups' gate in front of everything that leaves the game (the store, e-mail, sharing, the web
// pages): a small sum in words that a child who cannot read or multiply yet will not pass by chance.
// While it is open it takes every touch and the back key; the right answer closes it and lets the way
// out go ahead at once, a wrong answer or the close button just closes it.
#include "engine/core/layer.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Button;
class Label;
} // namespace eng

// The tag and z-order under which a screen holds the gate: above the rate popup.
inline constexpr int kParentGateTag = 4747;
inline constexpr int kParentGateZ = 2000;

class ParentGate : public eng::Layer {
public:
    // Opens a gate over `screen` (the running screen's layer) with a new question; `wayOut` runs once the
    // right answer is typed. Null, and nothing will open, when the gate could not be made or a gate is
    // already open on that screen.
    static ParentGate* open(eng::Node* screen, std::function<void()> wayOut);

    bool init() override;
    const char* className() const override { return "ParentGate"; }

private:
    bool addKeys();
    void typeDigit(int digit);
    // Closes the gate; only the right answer lets the way out go ahead.
    void finish(bool right);

    std::function<void()> wayOut;
    int answer = 0;
    std::string typed;
    eng::Label* question = nullptr;
    eng::Label* typedLabel = nullptr;
    std::array<eng::Button*, 10> keys{};
    eng::Button* closeButton = nullptr;
};
