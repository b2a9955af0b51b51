#pragma once
// The main menu: a lively street with the title, a big play button that leads to the level map, and
// small buttons for sound, rating, more games, sharing a picture of the screen and the privacy page.
// It starts the music, offers the rate popup on a few later days, and the back key ends the game.
#include "engine/core/layer.h"

#include <memory>

namespace eng {
class KeyListener;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

// The share picture, saved in the writable folder and handed to the platform's share sheet.
inline constexpr const char* kSharePicture = "Glimmerhome.png";

class Home : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "Home"; }

    void NextLevel();
    void touchStop(float seconds);
    void keybackOn();

private:
    void addScenery();
    void addBouncingCharacter();
    void addPlayButton();
    void addGuide();
    void addSmallButtons();
    void applySound();
    void offerRate();

    bool onTouchBegan(eng::Touch* touch);
    void share();
    void privacy();
    void play();
    void rate();
    void more();
    void sound();
    // Draws the screen without its buttons into the share picture; false when it could not be saved.
    bool captureForShare();

    eng::Sprite* strip = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* soundButton = nullptr;
    eng::Sprite* rateButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* shareButton = nullptr;
    eng::Sprite* privacyButton = nullptr;
    eng::TouchListener* touchListener = nullptr;
    eng::KeyListener* keyListener = nullptr;
};
