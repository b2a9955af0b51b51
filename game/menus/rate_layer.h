#pragma once
// The popup that asks for a rating: one to five stars light up one by one; three or more send the player
// to the store page, one or two open an e-mail to us. Its outcome is kept in "close_clicked": each close
// adds one, and 6 means the player rated or was sent away and is never asked again.
#include "engine/core/layer.h"

#include <array>
#include <memory>

namespace eng {
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

// The tags under which the screens hold the popup; they ignore their own touches while it is there.
inline constexpr int kHomeRatePopupTag = 9898;
inline constexpr int kMapRatePopupTag = 2020;
inline constexpr int kRatePopupZ = 1000;
// "close_clicked" at this value: never offer the popup again.
inline constexpr int kRateSettled = 6;

class RateLayer : public eng::Layer {
public:
    // A set-up popup, or null when it could not be made.
    static std::unique_ptr<RateLayer> create();
    bool init() override;
    const char* className() const override { return "RateLayer"; }

private:
    bool onTouchBegan(eng::Touch* touch);
    void lightStars(int count);
    void finishWithStars(int count);
    void pressThen(eng::Sprite* button, void (RateLayer::*then)());
    void rateNow();
    void closeNow();
    // Remembers that the player was sent away (rated, store or e-mail).
    void settle();
    // Closes the popup and asks a grown-up before the store or the e-mail opens.
    void leaveThroughGate(void (*wayOut)());

    eng::Sprite* backdrop = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Sprite* title = nullptr;
    std::array<eng::Sprite*, 5> stars{};
    eng::Sprite* rateButton = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::TouchListener* touchListener = nullptr;
    eng::Vec2 touchAt;
};
