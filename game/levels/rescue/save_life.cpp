/*
 * Runs a rescue level in which a creature is treated with tools taken from a side panel. init
 * builds everything from the level's content row, with tool copies and hints parked until needed.
 * Touching an icon at kUsable opacity hides it and brings its copy to the finger; returnTool sends
 * the copy back, shows the icon again and then runs a callback. Icon opacity thus doubles as game
 * state, and the enter methods move the level on by changing it. The final tap leads either to
 * feeding or to viewComplete. Pictures that could not be made are skipped so that play goes on.
 */
#include "game/levels/rescue/save_life.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "engine/platform/audio.h"
#include "engine/skeleton/skeleton_node.h"
#include "game/menus/button_press.h"
#include "game/menus/common_class.h"
#include "game/menus/completion_burst.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/node_helpers.h"
#include "game/shell/screen_frame.h"
#include "game/shell/skeleton_helpers.h"
#include "game/shell/stored_settings.h"
#include "game/shell/touch_listening.h"

#include <cstdio>
#include <string>

using namespace eng;

namespace {

constexpr int kPanelZ = 100;
constexpr int kCopyZ = 5;
constexpr int kProbeZ = -100;
constexpr int kPlateZ = 4;
constexpr float kHandGlobalZ = 100;
constexpr float kArrowGlobalZ = 10;
constexpr double kReturnTime = 0.2;

Size winSize() {
    return director().getWinSize();
}

// Only the corner shifts with the screen; width and height stay as given.
Rect areaOnScreen(const RescueArea& a) {
    Vec2 at = onScreen(a.at);
    return {at.x, at.y, a.width, a.height};
}

} // namespace

// Moves x by the edge's share of iDiffX and leaves y alone. With iDiffX at 40, the panel's x of 80
// and edge of -1 give 40, while an edge of 0 keeps a point where it is.
Vec2 onScreen(RescuePoint p) {
    return {p.x + p.edge * iDiffX, p.y};
}

// Parking keeps the node alive, so its pointer stays good and it can be placed again later. Null
// is accepted here and in the helpers below because a sprite may not have been created.
void park(Node* node) {
    if (node) node->setPosition(kParked);
}

void setOpacityOf(Node* node, uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A missing node reads as fully faded.
uint8_t opacityOf(const Node* node) {
    return node ? node->getOpacity() : 0;
}

std::unique_ptr<Scene> SaveLife::createScene() {
    return sceneWithLayer<SaveLife>();
}

// The add methods use content without testing it, so they must stay below the null check. A level
// number without a rescue row still gives a working layer, but one with no touch listener.
bool SaveLife::init() {
    if (!Layer::init()) return false;
    content = rescueLevelOf(ViewNo);
    strip = addScreenStrip(this);
    panel = addChild(CommonClass::create(), kPanelZ, kPanelTag);
    if (!content) {
        std::fprintf(stderr, "level %d is no rescue level; nothing to treat\n", ViewNo);
        fitLayerToScreen(this);
        return true;
    }

    background =
        createSprite(this, std::to_string(ViewNo) + "Bg.jpg", {winSize().width / 2, winSize().height / 2});
    if (background) background->setScaleX(bgS);
    addScenery();
    addCreature();
    addTargets();
    probe = createTouchable(this, "BurnSprite.png", kParked, kMarkerArea, kProbeZ);
    if (probe) probe->setScale(2);
    addPanel();
    addCopies();
    addPlate();
    dropArea = areaOnScreen(kDropArea);
    addKeyAndLastItem();
    addHints();

    touchListener =
        listenToTouches(this, &SaveLife::onTouchBegan, &SaveLife::onTouchMoved, &SaveLife::onTouchEnded);
    fitLayerToScreen(this);
    return true;
}

void SaveLife::addScenery() {
    for (const RescuePicture& p : content->scenery) {
        Sprite* s = createSprite(this, p.image, onScreen(p.at));
        if (!s) continue;
        s->setScale(p.scale);
        s->setRotation(p.rotation);
    }
}

void SaveLife::addCreature() {
    creature = addChild(SkeletonNode::create(content->skeleton, content->atlas, 1.0f));
    if (!creature) return;
    creature->setPosition(onScreen(content->creatureAt));
    creature->setScale(content->creatureScale);
    creature->setAnimation(1, content->mood, true);
}

// The lists are indexed by tool number, from 1. Points are stored already shifted by onScreen, so
// users of a target must not shift it again. The counters come from content's counts and not from
// the list lengths, and the last tool gets none here. Calling this twice would double every list.
void SaveLife::addTargets() {
    for (int t = 1; t <= kToolCount; ++t) {
        for (const RescueTarget& row : content->targets[size_t(t)])
            targets[size_t(t)].push_back({.point = onScreen(row.at), .slot = row.slot});
        if (t < kToolCount) remaining[size_t(t)] = content->counts[size_t(t)];
    }
    // The soap's stains are pictures of their own, laid over the creature.
    std::vector<Target>& stains = targets[kScrub];
    // Index k fits both lists because the loop above copied the rows in order. A row without a
    // picture still keeps its point.
    for (size_t k = 0; k < stains.size(); ++k) {
        const RescueTarget& row = content->targets[kScrub][k];
        if (!row.sprite) continue;
        Sprite* s = createSprite(this, row.sprite, stains[k].point);
        if (!s) continue;
        s->setScale(row.spriteScale);
        s->setRotation(row.spriteRotation);
        stains[k].sprite = s;
    }
}

void SaveLife::addPanel() {
    panelBackground = createSprite(this, "20Panel.png", onScreen({80, 384, -1}));
    for (int t = 1; t <= kToolCount; ++t) {
        const RescueTool& tool = kRescueToolTable[t];
        icons[size_t(t)] = createSprite(this, tool.icon, onScreen(tool.iconAt));
        if (icons[size_t(t)]) icons[size_t(t)]->setScale(tool.iconScale);
    }
    // The picker's line must follow this loop, which would otherwise hide it again. Tool 1 is left
    // at its starting opacity, and the picker shows dimmed as the tool to come.
    for (int t = 2; t <= kToolCount; ++t) setOpacityOf(icons[size_t(t)], kUnseen);
    setOpacityOf(icons[kPick], kDimmed);
}

void SaveLife::addCopies() {
    for (int t = 1; t <= kToolCount; ++t) {
        const RescueTool& tool = kRescueToolTable[t];
        Sprite* copy = createSprite(this, tool.copy, kParked, kCopyZ);
        copies[size_t(t)] = copy;
        if (!copy) continue;
        copy->setScale(tool.copyScale);
        copy->setRotation(tool.copyRotation);
    }
    // The blade, the held item, the arm and the towel's dirt are children of their copies, so they
    // travel with the tool and their places are relative to it.
    blade = createSprite(copies[kCut], "22Tool12.png", {-5, 74});

    heldItem = createSprite(copies[kPick], content->heldItem, content->heldItemAt);
    setOpacityOf(heldItem, 0);
    arm = createSprite(copies[kPick], "22Tool22.png", {1, 104});
    if (arm) {
        arm->setAnchorPoint({0, 1});
        arm->setRotation(8);
    }

    if (Sprite* towel = copies[kWipe]) {
        // Half the content size is the towel's middle in its own coordinates: a towel of 120 by 80
        // puts the dirt at 60, 40.
        Size s = towel->getContentSize();
        towelDirt = createSprite(towel, "PanelTool41.png", {s.width / 2, s.height / 2});
        setOpacityOf(towelDirt, 0);
    }
}

// The plate starts kPlateAway to the side of its resting place. Its item has the same picture as
// the one in the picker, and both begin at opacity 0.
void SaveLife::addPlate() {
    Vec2 at = onScreen(kPlateAt);
    plate = createSprite(this, "22ToolPlate.png", {at.x + kPlateAway, at.y}, kPlateZ);
    if (!plate) return;
    plate->setScale(0.4f);
    plateItem = createSprite(plate, content->heldItem, {220, 102});
    if (!plateItem) return;
    plateItem->setOpacity(0);
    plateItem->setScale(content->plateItemScale);
}

void SaveLife::addKeyAndLastItem() {
    keyInLock = createSprite(this, "22Tool41.png", onScreen(content->keyAt));
    if (keyInLock) {
        keyInLock->setOpacity(0);
        keyInLock->setScale(content->keyScale);
        // The wobble runs from the start, unseen at opacity 0, so showing the key later takes no
        // more than a change of opacity.
        keyInLock->run(repeatForever(
            seq(moveTo(0.8, onScreen(content->keyWobble[0])), moveTo(0.8, onScreen(content->keyWobble[1])))));
    }
    lastItem = createSprite(this, content->lastItem, onScreen(content->lastItemAt));
    if (lastItem) {
        lastItem->setScale(content->lastItemScaleX, content->lastItemScaleY);
        lastItem->setVisible(false);
    }
}

void SaveLife::addHints() {
    handIcon = createSprite(this, "HandIcon.png", kParked);
    if (handIcon) {
        handIcon->setGlobalZOrder(kHandGlobalZ);
        handIcon->setAnchorPoint({0, 1});
    }
    for (int k = 1; k <= kArrowCount; ++k) {
        Sprite* arrow = createSprite(this, "hint_Arrow.png", kParked);
        arrows[size_t(k)] = arrow;
        if (!arrow) continue;
        arrow->setAnchorPoint({0.5f, 0});
        arrow->setGlobalZOrder(kArrowGlobalZ);
        // The jump ends where it began, so the arrow bobs around whatever place ShowHint gives it.
        arrow->run(repeatForever(seq(jumpBy(0.5, {0, 0}, -20, 1), delay(0))));
    }
    // An area without size at the parking place means that no final tap is due; enterTapStage sets
    // the real one.
    finalTapArea = Rect(kParked.x, 0, 0, 0);
}

// ---- Touch began: the final tap, or a tool taken from the panel.

bool SaveLife::onTouchBegan(Touch* touch) {
    if (!content) return true;
    // One tool at a time: a second finger neither taps nor takes another tool while one is held.
    if (currentTool != 0) return true;
    touchPoint = convertTouchToNodeSpace(touch);
    // Tested before the icons, so one touch cannot do both. finalTap hides the hand and empties
    // the area, which keeps a second tap from running it again.
    if (finalTapArea.containsPoint(touchPoint) && handIcon && handIcon->isVisible()) {
        finalTap();
        return true;
    }
    for (int t = 1; t <= kToolCount; ++t) {
        Sprite* icon = icons[size_t(t)];
        // The exact comparison shuts out dimmed and unseen icons, and the visibility test shuts
        // out one whose copy is still on its way back.
        if (icon && icon->isVisible() && icon->getOpacity() == kUsable &&
            icon->getBoundingBox().containsPoint(touchPoint)) {
            toolFinger = touch->getId();
            pickTool(t);
            break;
        }
    }
    return currentTool != 0;
}

// The icon must exist, which onTouchBegan has checked. From here currentTool blocks other touches
// until returnTool sets it to 0.
void SaveLife::pickTool(int tool) {
    playEffect("pickup.mp3");
    currentTool = tool;
    icons[size_t(tool)]->setVisible(false);
    if (Sprite* copy = copies[size_t(tool)]) copy->setPosition(touchPoint);
    ShowHint(tool);
}

void SaveLife::finalTap() {
    playEffect("pickup.mp3");
    showNode(handIcon, false);
    finalTapArea = Rect(kParked.x, 0, 0, 0);
    hideSloat(creature, content->finalTapSlot, 0);
    playCreature(nullptr, "Idle");
    // Without food to give, this tap is the last task: the level is kept clean now, before its end shows.
    if (!content->feedsCreature) markLevelClean(ViewNo);
    // The level goes on even without the last item's picture.
    Vec2 at = onScreen(content->lastItemAt);
    // The place is read before the item starts to move, so the burst appears where the item lay
    // and not at the far side of the screen.
    if (lastItem) {
        at = lastItem->getPosition();
        lastItem->setVisible(true);
        lastItem->run(moveBy(0.5, {winSize().width, 0}));
    }
    // With a lastItemWait of 2, the burst comes after 0.5 seconds and the food or the level's end
    // after 2.5.
    run(seq(delay(0.5), call([this, at] { burst(at); }), delay(content->lastItemWait), call([this] {
                if (content->feedsCreature)
                    setOpacityOf(icons[kFeed], kUsable);
                else
                    viewComplete();
            })));
}

// ---- Hints.

void SaveLife::ShowHint(int tool) {
    if (tool == 0) {
        showNode(handIcon, false);
        for (Sprite* arrow : arrows) park(arrow);
        return;
    }
    // The towel is shown as a stroke there and back instead of by arrows. Placing the hand first
    // gives each round the same start.
    if (tool == kWipe) {
        Vec2 a = onScreen(content->towelHandFrom), b = onScreen(content->towelHandTo);
        showHand(seq(place(a), moveTo(1, b), moveTo(1, a)));
        return;
    }
    const std::vector<Target>& list = targets[size_t(tool)];
    // Arrows count from 1 and targets from 0, so target 0 gets arrow 1. Targets beyond kArrowCount
    // get no arrow.
    for (size_t k = 0; k < list.size() && k < size_t(kArrowCount); ++k)
        if (Sprite* arrow = arrows[k + 1]) arrow->setPosition(list[k].point);
}

// The hand shows a gesture over and over until the next hint replaces it.
void SaveLife::showHand(ActionPtr gesture) {
    if (!handIcon) return;
    // Without this the previous gesture would keep running and both would pull at the hand's
    // position.
    handIcon->stopAllActions();
    handIcon->setOpacity(255);
    handIcon->run(repeatForever(std::move(gesture)));
    handIcon->setVisible(true);
}

// ---- Tools going back and the panel moving on.

void SaveLife::returnTool(int tool, std::function<void()> afterReturn) {
    // The hold ends at once, so another tool can be taken during the 0.2 second flight, while this
    // one stays hidden until it arrives.
    currentTool = 0;
    toolFinger = -1;
    Sprite* copy = copies[size_t(tool)];
    Sprite* icon = icons[size_t(tool)];
    auto arrived = [icon, afterReturn = std::move(afterReturn)] {
        showNode(icon, true);
        if (afterReturn) afterReturn();
    };
    // With nothing to move, the callback still runs, so a stage that depends on it is not held up.
    if (!copy || !icon) {
        arrived();
        return;
    }
    copy->run(seq(moveTo(kReturnTime, icon->getPosition()), place(kParked), call(arrived)));
}

// The picker is done: the key comes out and the cutter and picker leave the panel.
void SaveLife::enterPickStage() {
    // The unlocking tool is dimmed with the others and then made usable, so the next line has to
    // come after this loop.
    for (int t : {kUnlock, kWipe, kScrub}) setOpacityOf(icons[size_t(t)], kDimmed);
    setOpacityOf(icons[kUnlock], kUsable);
    setOpacityOf(icons[kCut], kUnseen);
    setOpacityOf(icons[kPick], kUnseen);
}

// The soap is done: the panel clears and the hand shows where to tap away the last item.
void SaveLife::enterTapStage() {
    for (int t = 1; t <= kScrub; ++t) park(icons[size_t(t)]);
    // The food's icon still needs the panel behind it. It stays dimmed until finalTap's sequence
    // makes it usable.
    if (content->feedsCreature)
        setOpacityOf(icons[kFeed], kDimmed);
    else
        park(panelBackground);
    showHand(seq(place(onScreen(content->tapHandFrom)), moveTo(1, onScreen(content->tapHandTo))));
    finalTapArea = areaOnScreen(content->finalTapArea);
}

// On levels without feeding, finalTap has already called markLevelClean; the call here serves
// those that end with food.
void SaveLife::viewComplete() {
    if (content->feedsCreature && creature) creature->run(moveBy(3, {-1500, 0}));
    if (panel) panel->ViewComplete();
    playLevelCompleteBurst(this);
    markLevelClean(ViewNo);
}

// ---- Shared pieces of the tools.

void SaveLife::burst(Vec2 at) {
    playCompletionBurst(this, at);
}

void SaveLife::lockRubbingSound(const char* sound, double seconds) {
    if (soundON) return;
    soundON = true;
    onSound = Engine::current().audio().playEffect(sound);
    run(seq(delay(seconds), call([] { soundON = false; })));
}

void SaveLife::stopRubbingSound() {
    // This ends the sound but leaves soundON set, so the lock still runs out on its own timer.
    if (soundON) Engine::current().audio().stopEffect(onSound);
}

// Plays `once` (if any) and then loops `then` on track 1.
void SaveLife::playCreature(const char* once, const char* then) {
    if (!creature) return;
    // Old tracks are cleared first so that no earlier animation plays on. The loop is queued
    // behind the single run and starts when that ends.
    creature->clearTracks();
    if (!once) {
        creature->setAnimation(1, then, true);
        return;
    }
    creature->setAnimation(1, once, false);
    creature->addAnimation(1, then, true, 0);
}
