#pragma once
// The rescue levels 21 and 22: one hurt creature in the middle of the screen and a side panel of six
// tools that unlock one after another. Each tool treats its places on the creature (cut the lines, pick
// out the shards onto a plate, unlock the chains, wipe, scrub, and on level 21 feed); a finished tool
// goes back to the panel and the next one lights up. A tap on the last item ends the treatment.
// Panel icons keep their state in their opacity: 255 usable, 150 done or not yet, 0 not shown.
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "game/levels/rescue/save_life_content.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Node;
class SkeletonNode;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class CommonClass;

class SaveLife : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "SaveLife"; }

    static constexpr int kArrowCount = 10;
    static constexpr int kPanelTag = 5050;
    static constexpr int kDropArrow = 10;
    // Panel icon opacities.
    static constexpr uint8_t kUsable = 255, kDimmed = 150, kUnseen = 0;

    // Tool 0 hides every hint; 4 sweeps the hand over the towel's dirt; the others point arrows at the
    // places the tool still has to treat.
    void ShowHint(int tool);
    void viewComplete();

    struct Target {
        eng::Vec2 point;
        const char* slot = nullptr;
        eng::Sprite* sprite = nullptr;
    };

    const RescueLevel* content = nullptr;
    eng::Sprite* strip = nullptr;
    CommonClass* panel = nullptr;
    eng::Sprite* background = nullptr;
    eng::SkeletonNode* creature = nullptr;
    eng::Sprite* probe = nullptr;
    eng::Sprite* panelBackground = nullptr;
    std::array<eng::Sprite*, kToolCount + 1> icons{};  // index 1..6
    std::array<eng::Sprite*, kToolCount + 1> copies{}; // index 1..6
    eng::Sprite* blade = nullptr;                      // the cutter's second half
    eng::Sprite* heldItem = nullptr;                   // in the picker's claw
    eng::Sprite* arm = nullptr;                        // the picker's moving arm
    eng::Sprite* towelDirt = nullptr;                  // the dirt the towel has taken up
    eng::Sprite* plate = nullptr;
    eng::Sprite* plateItem = nullptr;
    eng::Rect dropArea;
    eng::Sprite* keyInLock = nullptr;
    eng::Sprite* lastItem = nullptr;
    eng::Sprite* handIcon = nullptr;
    std::array<eng::Sprite*, kArrowCount + 1> arrows{}; // index 1..10
    eng::Rect finalTapArea;
    std::array<std::vector<Target>, kToolCount + 1> targets;
    std::array<int, kToolCount + 1> remaining{};
    int currentTool = 0;
    bool holding = false;
    eng::Vec2 touchPoint;
    eng::TouchListener* touchListener = nullptr;

private:
    // Creation (save_life.cpp).
    void addScenery();
    void addCreature();
    void addTargets();
    void addPanel();
    void addCopies();
    void addPlate();
    void addKeyAndLastItem();
    void addHints();

    // Touch began, the final tap and the panel's stages (save_life.cpp).
    bool onTouchBegan(eng::Touch* touch);
    void pickTool(int tool);
    void finalTap();
    void returnTool(int tool, std::function<void()> afterReturn);
    void enterPickStage();
    void enterTapStage();
    void showHand(eng::ActionPtr gesture);
    void burst(eng::Vec2 at);
    void lockRubbingSound(const char* sound, double seconds);
    void stopRubbingSound();
    void playCreature(const char* once, const char* then);

    // Dragging and the tools' actions (save_life_tools.cpp).
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    bool underProbe(eng::Vec2 point) const;
    void cut();
    void cutOff(const char* slot, eng::Vec2 at);
    void afterCut(eng::Vec2 at, bool last);
    void pick();
    void pickUp(Target& target);
    void deliver(double slideAfter);
    void finishPicking();
    bool usedUpOnItsTarget(int tool);
    void unlock();
    void wipe();
    void removeDirt(Target& target);
    void scrub();
    bool scrubSlot(Target& target);
    bool scrubSprite(Target& target);
    void scrubbedAway(eng::Vec2 at);
    void feed();

    // The finger that holds the current tool; other fingers neither pick nor drag.
    int toolFinger = -1;
};

// A parked node has left play: far outside the screen, never drawn or hit.
inline constexpr eng::Vec2 kParked{999999, 999999};

// A level point on this screen: its x moves with the screen edge it belongs to.
eng::Vec2 onScreen(RescuePoint p);

// A missing picture leaves a null node; these do nothing with one.
void park(eng::Node* node);
void setOpacityOf(eng::Node* node, uint8_t opacity);
void showNode(eng::Node* node, bool visible);
uint8_t opacityOf(const eng::Node* node);
