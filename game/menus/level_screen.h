#pragma once
// The level map: a painted landscape 13 screens long that the player drags sideways, with one icon per
// level, dirty until the level has been cleaned. No level is locked. The map reopens where the player
// left it; its first showing since launch scrolls over the whole landscape by itself.
#include "engine/core/layer.h"

#include <array>
#include <memory>

namespace eng {
class KeyListener;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class LevelScreen : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "LevelScreen"; }

    void keybackOn();

    // The range the scrolling layer's x stays in: the landscape's start at the visible left edge, down to
    // near its end at the right one.
    static float scrollMin();
    static float scrollMax();

private:
    void addLandscape();
    void placeScroll();
    void addIcons();
    void addHandHint(int (*pickIcon)());
    void offerRate();

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    bool rateOpen() const;
    bool scrollingByItself() const;
    void chooseIcon(int level);
    void goHome();

    eng::Sprite* strip = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::Layer* mapLayer = nullptr;
    std::array<eng::Sprite*, 13> backgrounds{};
    std::array<eng::Sprite*, 25> levelIcons{};
    eng::TouchListener* touchListener = nullptr;
    eng::KeyListener* keyListener = nullptr;
    bool isTap = false;
    int lastTouchX = 0;
    eng::Vec2 touchStartInMap;
};
