#pragma once
// The small map of the Halloween series, rooms 12 to 15: one page per room in a horizontal page view,
// arrows to turn the pages, and home back to the level map. It opens on the page of the room the player
// is expected to play next.
#include "engine/core/layer.h"
#include "engine/ui/touch_event.h"

#include <array>
#include <memory>

namespace eng {
class Button;
class KeyListener;
class PageView;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class HalloweenLevelScreen : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "HalloweenLevelScreen"; }
    void update(float dt) override;

    void SelectLevel(eng::Button* sender, eng::TouchEventType type);
    void ReplaceScene();
    void EnableKeyback();

private:
    eng::Button* addMenuButton(const char* image, int tag);
    void addPages();
    // Hides the arrow that leads off the pages from `page`.
    void showArrowsOfPage();
    void pulse(eng::Button* arrow, double wait);
    void turnPage(eng::Button* arrow, int step, double pulseWait);
    void startLevel(eng::Button* button);
    void setMenuTouch(bool on);
    void goToMap();

    eng::Sprite* strip = nullptr;
    int page = 0;
    eng::Button* homeButton = nullptr;
    eng::Button* backArrow = nullptr;
    eng::Button* nextArrow = nullptr;
    eng::PageView* levelPages = nullptr;
    std::array<eng::Button*, 4> levelButtons{};
    eng::TouchListener* touchListener = nullptr;
    eng::KeyListener* keyListener = nullptr;
    eng::Vec2 touchAt;
};
