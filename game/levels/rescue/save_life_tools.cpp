// Dragging a rescue tool and what it does where its probe touches the creature.
#include "engine/core/actions.h"
#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "game/levels/rescue/save_life.h"
#include "game/menus/button_press.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"
#include "game/shell/skeleton_helpers.h"
#include "game/shell/stored_settings.h"

using namespace eng;

namespace {

constexpr float kArmOpen = 8, kArmClosed = 0;
// A slot or stain fainter than this comes off with the next rub.
constexpr float kAlmostClean = 0.03f;
constexpr float kScrubStep = 0.05f;
constexpr uint8_t kStainStep = 5, kStainAlmostGone = 11;

void rotate(Node* node, float deg) {
    if (node) node->setRotation(deg);
}

} // namespace

void SaveLife::onTouchMoved(Touch* touch) {
    if (!content) return;
    if (currentTool == 0) {
        touchPoint = convertTouchToNodeSpace(touch);
        return;
    }
    if (touch->getId() != toolFinger) return;
    touchPoint = convertTouchToNodeSpace(touch);
    const RescueTool& tool = kRescueToolTable[currentTool];
    Vec2 copyAt = touchPoint + tool.copyOffset;
    if (Sprite* copy = copies[size_t(currentTool)]) copy->setPosition(copyAt);
    if (probe) probe->setPosition(copyAt + tool.probeOffset);
    switch (currentTool) {
    case kCut:
        cut();
        break;
    case kPick:
        pick();
        break;
    case kUnlock:
        unlock();
        break;
    case kWipe:
        wipe();
        break;
    case kScrub:
        scrub();
        break;
    case kFeed:
        feed();
        break;
    default:
        break;
    }
}

void SaveLife::onTouchEnded(Touch* touch) {
    if (!content || currentTool == 0 || touch->getId() != toolFinger) return;
    touchPoint = convertTouchToNodeSpace(touch);
    ShowHint(0);
    stopRubbingSound();
    if (holding) {
        // Let go anywhere, the picked item still lands on the plate.
        deliver(0);
        if (remaining[kPick] == 0)
            finishPicking();
        else
            returnTool(kPick, nullptr);
        return;
    }
    if (opacityOf(heldItem) != 0) {
        rotate(arm, kArmOpen);
        setOpacityOf(heldItem, 0);
    }
    returnTool(currentTool, nullptr);
}

bool SaveLife::underProbe(Vec2 point) const {
    return probe && probe->getBoundingBox().containsPoint(point);
}

// ---- Tool 1: the cutter snips every line it passes over.

void SaveLife::cut() {
    for (Target& target : targets[kCut]) {
        if (!underProbe(target.point)) continue;
        ShowHint(0);
        Vec2 at = target.point;
        target.point = kParked;
        bool last = --remaining[kCut] == 0;
        if (Sprite* cutter = copies[kCut])
            cutter->run(repeat(
                seq(call([] { playEffect("scissor.mp3"); }), rotateBy(0.2, 10), rotateBy(0.2, -10)), 2));
        if (blade) blade->run(repeat(seq(rotateBy(0.2, -20), rotateBy(0.2, 20)), 2));
        const char* slot = target.slot;
        run(seq(delay(0.6), call([this, slot, at] { cutOff(slot, at); }), delay(0.2),
                call([this, at, last] { afterCut(at, last); })));
    }
}

// The line falls apart in two pieces that fly off.
void SaveLife::cutOff(const char* slot, Vec2 at) {
    hideSloat(creature, slot, 0);
    struct Piece {
        const char* image;
        Vec2 anchor, flight;
    };
    const Piece pieces[] = {{"22Hurt5.png", {0.7f, 0}, {-25, 25}}, {"22Hurt6.png", {0.3f, 1}, {25, -25}}};
    for (const Piece& p : pieces) {
        Sprite* piece = createSprite(this, p.image, at);
        if (!piece) continue;
        piece->setScale(1.0f, content->cutPieceScaleY);
        piece->setAnchorPoint(p.anchor);
        piece->run(seq(moveBy(0.3, p.flight), removeSelf()));
    }
}

// The last cut sends the cutter home 0.8 s after it, wherever the finger is by then.
void SaveLife::afterCut(Vec2 at, bool last) {
    burst(at);
    if (!last) {
        ShowHint(kCut);
        return;
    }
    returnTool(kCut, [this] {
        setOpacityOf(icons[kCut], kDimmed);
        setOpacityOf(icons[kPick], kUsable);
    });
}

// ---- Tool 2: the picker takes out one item at a time and drops it on the plate.

void SaveLife::pick() {
    for (Target& target : targets[kPick]) {
        if (!holding && underProbe(target.point)) {
            pickUp(target);
            return;
        }
        if (holding && probe && dropArea.containsPoint(probe->getPosition())) {
            deliver(0.2);
            if (remaining[kPick] != 0) {
                ShowHint(kPick);
                continue;
            }
            finishPicking();
            return;
        }
    }
}

void SaveLife::pickUp(Target& target) {
    ShowHint(0);
    playEffect("pickup.mp3");
    holding = true;
    rotate(arm, kArmClosed);
    setOpacityOf(heldItem, 255);
    hideSloat(creature, target.slot, 0);
    target.point = kParked;
    setOpacityOf(plateItem, 0);
    if (!plate) return;
    plate->stopAllActions();
    plate->run(seq(moveTo(0.2, onScreen(kPlateAt)), call([this] {
                       if (Sprite* arrow = arrows[kDropArrow]) arrow->setPosition(plate->getPosition());
                   })));
}

// The held item lands on the plate, which slides out with it after `slideAfter` seconds.
void SaveLife::deliver(double slideAfter) {
    playEffect("pickup.mp3");
    park(arrows[kDropArrow]);
    --remaining[kPick];
    holding = false;
    rotate(arm, kArmOpen);
    setOpacityOf(heldItem, 0);
    setOpacityOf(plateItem, 255);
    if (!plate) return;
    // A plate still sliding in must not point the drop arrow at itself once it has gone.
    plate->stopAllActions();
    plate->run(
        seq(delay(slideAfter), moveBy(0.2, {kPlateAway, 0}), call([this] { setOpacityOf(plateItem, 0); })));
}

// The last item is on the plate: the picker goes home, and a moment later the key comes out.
void SaveLife::finishPicking() {
    burst(targets[kScrub][1].point);
    setOpacityOf(icons[kPick], kDimmed);
    returnTool(kPick, [this] { run(seq(delay(0.2), call([this] { enterPickStage(); }))); });
}

// The key and the food have one target each and stay there once they reach it.
bool SaveLife::usedUpOnItsTarget(int tool) {
    Target& target = targets[size_t(tool)].front();
    if (!underProbe(target.point)) return false;
    ShowHint(0);
    playEffect("pickup.mp3");
    currentTool = 0;
    toolFinger = -1;
    target.point = kParked;
    park(copies[size_t(tool)]);
    return true;
}

// ---- Tool 3: the key opens the lock, and the chains fall away.

void SaveLife::unlock() {
    if (!usedUpOnItsTarget(kUnlock)) return;
    setOpacityOf(keyInLock, 255);
    setOpacityOf(icons[kUnlock], kDimmed);
    showNode(icons[kUnlock], true);
    run(seq(delay(1), call([this] {
                setOpacityOf(keyInLock, 0);
                playCreature("Unlock", content->mood);
            }),
            delay(0.7), call([this] {
                if (keyInLock) burst(keyInLock->getPosition());
                for (const char* slot : content->unlockSlots) hideSloat(creature, slot, 0);
                setOpacityOf(icons[kWipe], kUsable);
            })));
}

// ---- Tool 4: the towel wipes a slot fainter with every move until it comes off.

void SaveLife::wipe() {
    Target* found = nullptr;
    for (Target& target : targets[kWipe]) {
        if (underProbe(target.point) && getSloatOpacity(creature, target.slot) != 0) {
            found = &target;
            break;
        }
    }
    if (!found) return;
    ShowHint(0);
    float alpha = getSloatOpacity(creature, found->slot);
    if (alpha <= kAlmostClean) {
        removeDirt(*found);
        return;
    }
    lockRubbingSound("towel.mp3", 0.75);
    if (content->towelSoaks && towelDirt) {
        uint8_t soaked = towelDirt->getOpacity();
        towelDirt->setOpacity(soaked <= 199 ? uint8_t(soaked + 50) : 255);
    }
    setSloatOpacity(creature, found->slot, alpha - content->wipeStep);
}

void SaveLife::removeDirt(Target& target) {
    setOpacityOf(towelDirt, 255);
    Vec2 at = target.point;
    target.point = kParked;
    stopRubbingSound();
    hideSloat(creature, target.slot, 0);
    burst(content->wipeBurstAtTarget ? at : content->wipeBurst);
    if (--remaining[kWipe] != 0) return;
    returnTool(kWipe, [this] {
        setOpacityOf(icons[kWipe], kDimmed);
        setOpacityOf(icons[kScrub], kUsable);
    });
}

// ---- Tool 5: the soap scrubs the last stains off.

void SaveLife::scrub() {
    for (Target& target : targets[kScrub])
        if (content->scrubsSprites ? scrubSprite(target) : scrubSlot(target)) return;
}

bool SaveLife::scrubSlot(Target& target) {
    float alpha = getSloatOpacity(creature, target.slot);
    if (!underProbe(target.point) || alpha == 0) return false;
    ShowHint(0);
    if (alpha > kAlmostClean) {
        lockRubbingSound("soaprub.mp3", 1.3);
        setSloatOpacity(creature, target.slot, alpha - kScrubStep);
        return true;
    }
    Vec2 at = target.point;
    target.point = kParked;
    stopRubbingSound();
    hideSloat(creature, target.slot, 0);
    scrubbedAway(at);
    return true;
}

bool SaveLife::scrubSprite(Target& target) {
    Sprite* stain = target.sprite;
    if (!stain || !underProbe(stain->getPosition()) || stain->getOpacity() == 0) return false;
    ShowHint(0);
    if (stain->getOpacity() >= kStainAlmostGone) {
        lockRubbingSound("soaprub.mp3", 1.3);
        stain->setOpacity(uint8_t(stain->getOpacity() - kStainStep));
        return true;
    }
    stain->setOpacity(0);
    target.point = kParked;
    stopRubbingSound();
    scrubbedAway(stain->getPosition());
    return true;
}

void SaveLife::scrubbedAway(Vec2 at) {
    burst(at);
    if (--remaining[kScrub] != 0) {
        ShowHint(kScrub);
        return;
    }
    returnTool(kScrub, [this] {
        setOpacityOf(icons[kScrub], kDimmed);
        run(seq(delay(content->scrubDoneWait), call([this] { enterTapStage(); })));
    });
}

// ---- Tool 6: level 21's fish gets its food and swims off.

void SaveLife::feed() {
    if (!usedUpOnItsTarget(kFeed)) return;
    playCreature("Eat", "Idle");
    park(panelBackground);
    markLevelClean(ViewNo);
    run(seq(delay(2), call([this] { viewComplete(); })));
}
