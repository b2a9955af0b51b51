#pragma once
// The room levels 1 to 20: the level's background and scenery, the cleaning layer over it, and, once the
// trash and the panel tools are done, the room's own tasks: close-up cleaning with its own tools, picture
// puzzles, straightening tilted things, putting items in their places and dressing up. Room sprites keep
// their task state in their opacity (255 plain or done, 254 armed, 253 opened, 150 ghost, 0 hidden).
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "game/levels/cleaning/cleaning_host.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace eng {
class Button;
class ParticleSystem;
class ScrollView;
class SkeletonNode;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class Dustbin;

class BathRoom : public eng::Layer, public CleaningHost {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "BathRoom"; }

    static constexpr int kNone = 100;
    static constexpr int kSlotCount = 201;
    static constexpr int kToolSlot = 100; // room tool k lives in slot 100 + k
    static constexpr int kHandSlot = 200;

    // Task flow: the cleaning layer hands over when its tool stages end (addedTask) or when it has
    // finished the level (viewComplete); the puzzle popup calls in too.
    void addedTask() override;
    void ResetAllMain();
    void viewComplete() override;
    void viewComplete2();
    void touchStop(float seconds);

    // Room tools and hints.
    void ToolAction();
    void ShowHandHint(eng::Vec2 from, eng::Vec2 to, int mode);

    // Level 20's item buttons.
    void SelectItem(eng::Node* sender, int touchEvent);

    // The close-up dirt and lather of the level.
    void setDirtPoint();

    eng::Sprite* strip = nullptr;
    Dustbin* cleaningLayer = nullptr;
    eng::SkeletonNode* maid = nullptr;
    eng::SkeletonNode* fish = nullptr;
    eng::Sprite* itemPanel = nullptr;
    eng::ScrollView* itemScroll = nullptr;
    std::array<eng::Button*, 11> itemButtons{}; // index 1..10
    unsigned blowerSound = 0;
    eng::ParticleSystem* blowerParticle = nullptr;
    eng::ParticleSystem* bubbleParticle = nullptr;
    eng::Sprite* background = nullptr;
    std::array<eng::Sprite*, kSlotCount> slots{};
    int nextTool = 0;
    int toolTurn = 0; // which of the level's room tool turns is on
    int toolInHand = kNone;
    std::array<int, 5> toolCount{};
    int taskStage = 0;
    int mopSpot = 0;
    int mopCount = 0;
    std::array<std::pair<int, int>, 5> toolRange{}; // index 1..4: half-open ranges of zoomDirt or zoomLather
    int bottleDrag = 0;
    int itemDrag = 0;
    int placedCount = 0;
    bool dressingFinished = false; // level 20 finishes once, with or without its background
    std::vector<eng::Sprite*> zoomDirt;
    std::vector<eng::Sprite*> zoomLather;
    std::array<eng::Vec2, 5> toolHome{};
    eng::Vec2 dragOrigin;
    eng::Vec2 touchPoint;
    eng::TouchListener* touchListener = nullptr;

private:
    // Creation and scenery (bath_room.cpp, scenery/*).
    void update(float dt) override;
    bool levelIsClean() const;

    // Touches and room tools (room_touches.cpp, room_tools.cpp).
    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);

    // Item tasks (room_item_tasks.cpp and the files next to it). The touch handlers call one of these
    // per rule of their dispatch; each expects `touchPoint` to hold the touch already.
    // Touch began: level 3 while its picture (slot 8) is not at 255.
    void tapPictureOrTilted();
    // Touch began: levels 5 and 12.
    void tapTriggerOrTilted();
    // Touch began: levels 15 (while slot 3 is not at 255) and 16 (while slot 10 is not at 255).
    void tapPuzzleTrigger();
    // Touch began: level 4 while `taskStage` is 1, 2 or 3 (spoons, bottles, fruit).
    void tapKitchen();
    // Touch moved and ended: level 4 while `bottleDrag` is not 0.
    void dragBottle();
    void releaseBottle();
    // Touch began: levels 18 and 19; moved and ended while `itemDrag` is not 0.
    void pickUpPanelItem();
    void dragPanelItem();
    void releasePanelItem();

    // The picture puzzle popup for `SelectedPuzzel` = n, added with tag 911.
    void openPuzzle(int n);
    bool openTriggeredPuzzle();
    bool straightenTilted(bool scanOn);
    void tapSpoon();
    void pickUpBottle();
    void tapFruit();
    void showNextBottleHint();
    void placeBottle(int bottle);
    void placePanelItem(int item);
    void finishPlacing();
    void startItemTask();
    void itemBurst(eng::Node* at);
};
