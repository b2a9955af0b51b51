#pragma once
// The word game behind icon 0 of the level map: an empty grid of answer boxes and a wheel of three or
// four letter tiles. The child traces a word over the tiles; a word of the level fills its slot. Hints
// show one letter for 30 coins; a finished level pays coins and offers the next one.
#include "engine/core/layer.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Label;
class Lines;
class ParticleSystem;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class PlayArea : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "PlayArea"; }

    // The reward for finishing a word level, also shown in the header.
    static int rewardForLevel(int level);

private:
    void buildHeader();
    void buildGrid();
    void buildWheel();
    void buildButtons();
    void setPositions();
    void refuseBrokenLevel(const std::string& message);

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    void EnableKeyback();

    void startSelection(int tile);
    void addTile(int tile);
    void createTempBox();
    void clearSelection();
    void checkString();
    void showSlot(size_t first, size_t length);
    void waitThenComplete();
    void CompleteView();
    void CheckAlternet();
    void hint();
    void nextLevel();
    void leaveGame(bool byBackKey);
    void pressButton(eng::Sprite* button, double half, std::function<void()> then);
    int tileAt(eng::Vec2 point, bool skipUsed) const;

    // The level.
    int level_ = 1;
    int layout_ = -1;
    std::vector<std::string> words_; // the words not yet found
    std::vector<std::string> slots_; // every word in list order: slot k is word k
    std::string answer_;
    std::string wheel_;
    bool completed_ = false;

    // The tracing.
    std::string typed_;
    std::vector<int> used_;
    int lastTile_ = -1;
    int segments_ = 0;
    eng::Vec2 lineStart_, finger_;
    bool idle_ = true;

    // Nodes, owned by the scene.
    eng::Sprite* background_ = nullptr;
    eng::Label* coinsLabel_ = nullptr;
    std::vector<eng::Sprite*> boxes_;
    std::vector<eng::Sprite*> letters_;
    std::vector<eng::Sprite*> tiles_;
    std::vector<eng::Sprite*> preview_;
    std::vector<eng::Lines*> drawers_;
    eng::Sprite* homeButton_ = nullptr;
    eng::Sprite* hintButton_ = nullptr;
    eng::ParticleSystem* wordBurst_ = nullptr;
    eng::Layer* successPanel_ = nullptr;
    eng::Sprite* nextButton_ = nullptr;
    eng::TouchListener* listener_ = nullptr;
};

// The level map's way into the word game: a saved level from 1 to 100 is resumed, then the game's scene.
std::unique_ptr<eng::Scene> openWordGame();
