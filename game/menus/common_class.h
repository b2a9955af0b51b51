#pragma once
// The button overlay of every playable level: home while the level is played (or replay and next on a
// level cleaned before), and a pulsing next button once the level is done. It arms the interstitial for
// the way out, counts next taps for the rate popup and stores the replay decision.
#include "engine/core/layer.h"

#include <memory>

namespace eng {
class KeyListener;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class CommonClass : public eng::Layer {
public:
    // A set-up panel, or null when it could not be made.
    static std::unique_ptr<CommonClass> create();
    bool init() override;
    const char* className() const override { return "CommonClass"; }

    // The level is done: home goes, next comes and pulses.
    void ViewComplete();
    void keybackOn();

    // Levels hide it (scale 0) while a tool is dragged and show it again (scale 1).
    eng::Sprite* homeButton = nullptr;

private:
    bool onTouchBegan(eng::Touch* touch);
    void goHome();
    void goNext();
    void replay();

    eng::Sprite* nextButton = nullptr;
    eng::Sprite* replayButton = nullptr;
    eng::TouchListener* touchListener = nullptr;
    eng::KeyListener* keyListener = nullptr;
    eng::Vec2 touchAt;
};
