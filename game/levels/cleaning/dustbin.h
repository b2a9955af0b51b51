#pragma once
// The cleaning layer every room puts over its scenery: the trash and the bin it is thrown into, the
// level's dirt, the five panel tools that come in one after another and the rubbing that fades the dirt
// under a held tool, the hint arrows, and the level-complete panel. It knows its host, the room it lies
// in, only as a CleaningHost.
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "game/levels/cleaning/cleaning_host.h"

#include <array>
#include <memory>
#include <vector>

namespace eng {
class Label;
class ParticleSystem;
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

class CommonClass;

class Dustbin : public eng::Layer {
public:
    // A set-up layer for the room `host` (its parent), or null when the base layer fails.
    static std::unique_ptr<Dustbin> create(CleaningHost* host);
    bool init() override;
    const char* className() const override { return "Dustbin"; }

    static constexpr int kNone = 100;
    static constexpr int kArrowCount = 31;

    // Tools and rubbing.
    void setDirtPoint();
    void ToolsEvents();
    void RemoveToolsEvents();
    void setArrowDirection(int direction);
    void HideArrowHints();
    void ResetAllTools();
    void Part1();
    void Part11();
    void Part12();
    void Part13();
    void Part14();
    void Part5();
    void touchStop(float seconds);

    // Trash, bin and the end of the tool stages. Once the bin has left with the last piece of trash,
    // checkAll brings the first panel tool in.
    void checkAll();
    void Part2();
    void Part3();
    void Part4();
    void ViewComplete();

    // State the room reads and changes (the room keeps its own pointer to this layer).
    int stage = 1;
    int toolInHand = kNone;
    bool toolsTicking = false;
    bool praiseCooldown = false;
    std::array<eng::Sprite*, 6> tools{}; // index 1..5
    std::array<eng::Vec2, 6> toolHome{}; // index 1..5
    eng::Sprite* brushOverlay = nullptr;
    eng::Sprite* mopOverlay = nullptr;
    eng::Sprite* towelOverlay = nullptr;
    eng::ParticleSystem* sprayParticles = nullptr;
    eng::ParticleSystem* broomParticles = nullptr;
    eng::Sprite* toolTip = nullptr;
    std::array<eng::Sprite*, kArrowCount> hintArrows{};
    std::vector<eng::Sprite*> webs, floorDust, wallDirt, waterSpots, floorDirt, hostDirt;
    int websLeft = 0, floorDustLeft = 0, waterSpotsLeft = 0, wallDirtLeft = 0, floorDirtLeft = 0;
    int hostDirtCount = 0;
    CommonClass* panel = nullptr;
    eng::Vec2 touchPoint;
    eng::TouchListener* touchListener = nullptr;

    std::vector<eng::Sprite*> trashItems;
    std::vector<eng::Vec2> trashPositions;
    int trashCount = 0;
    int heldTrash = kNone;
    eng::Vec2 trashHome;
    eng::Sprite* binBack = nullptr;
    eng::Sprite* binFront = nullptr;
    eng::Label* trashCountLabel = nullptr;
    eng::Sprite* binArrow = nullptr;
    eng::Sprite* handHint = nullptr;

    // Shared with the room's own tools: the panel's home button hidden while a tool is held, a word of
    // praise at most once in 2.5 s for the layer and the room together, and the arrows put away for good.
    void showHomeButton(bool shown);
    void praise();
    void clearHintArrows();

private:
    explicit Dustbin(CleaningHost* host) : host_(host) {}

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);

    // Creation and touches (dustbin.cpp).

    // Tools and rubbing (dustbin_tools.cpp).
    void createTools();
    void createHintArrows();
    void pickUpTool();
    void dragTool();
    void releaseTool();
    void showHintArrows(int tool);
    void startRubbingLook(int tool);
    void startToolSound(int tool);
    void rubStep(int tool, size_t item);
    void flickLooseObject(size_t item);
    void finishDirt(int tool, size_t item);
    void endToolStages();

    // Trash and bin (dustbin_trash.cpp).
    void createTrashAndBin();
    void createBinArrowAndStart();
    void onBinArrived();
    void onBinRimArrived();
    void pickUpTrash();
    void dragTrash();
    void throwTrash();
    void landTrash(eng::Sprite* item);
    void dropTrash();
    void sendBinAway();

    CleaningHost* host_ = nullptr;
};
