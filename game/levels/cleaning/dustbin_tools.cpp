// The five panel tools: each comes in at the left edge for its kind of dirt, follows the finger while
// held, and every 0.015 s fades the first piece of its dirt under its working end.
#include "game/levels/cleaning/dustbin.h"

#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "engine/gfx/animation.h"
#include "engine/gfx/particle_system.h"
#include "engine/platform/audio.h"
#include "engine/platform/system.h"
#include "game/levels/cleaning/dustbin_common.h"
#include "game/levels/cleaning/panel_tool_dirt.h"
#include "game/levels/level_rules.h"
#include "game/menus/completion_burst.h"
#include "game/shell/node_helpers.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace eng;

namespace {

// These numbers are also the values of stage and toolInHand and the indexes into kTools, tools and
// toolHome, so they must stay in step.
enum Tool { kWebBrush = 1, kMop = 2, kSpray = 3, kTowel = 4, kBroom = 5 };

// A point on a tool or a dirt piece: a fixed offset plus a share of its content size.
struct Offset {
    Vec2 fixed{};
    Vec2 bySize{};
    // The web brush's tip, {5, 0} plus 0.7 of the height, on a 120 by 220 picture held at (300,
    // 200) comes to (305, 354).
    Vec2 from(Vec2 at, Size size) const {
        return {at.x + fixed.x + bySize.x * size.width, at.y + fixed.y + bySize.y * size.height};
    }
};

// One row describes one tool; a field left out switches its feature off: no overlay, no particles,
// no frames while rubbing.
struct ToolKind {
    const char* image = nullptr;
    Size area{}; // the picture's size: a tool whose picture cannot be loaded is still held by this much
    Vec2 anchor{};
    Vec2 home{}; // its x moves left by iDiffX, so the tool keeps to the left edge
    const char* overlay = nullptr;
    const char* particles = nullptr;
    Vec2 particlesAt{};
    float particlesRotation = 0;
    Offset tip{};
    // The web brush needs its tip inside a web; the other tools only touch their dirt.
    bool tipInside = false;
    int step = 0;                // opacity change of one rubbing step
    const char* sound = nullptr; // started again every period while rubbing goes on
    double soundPeriod = 0;
    std::vector<std::string> frames{};        // shown while rubbing
    std::vector<std::string> overlayFrames{}; // on the overlay, alongside
    bool framesForever = false;
    int arrowDirection = 0;
    Offset arrow{};
};

// Row 0 is empty so that a tool's number is its index.
const ToolKind kTools[] = {
    {},
    {.image = "WebBrush.png",
     .area = {120, 220},
     .anchor = {0.4f, 0.15f},
     .home = {61, 151},
     .overlay = "WebBrush1.png",
     .tip = {.fixed = {5, 0}, .bySize = {0, 0.7f}},
     .tipInside = true,
     .step = -6,
     .sound = "webclean.mp3",
     .soundPeriod = 0.4,
     .arrowDirection = 1,
     .arrow = {.fixed = {-30, -70}}},
    {.image = "FloorMop.png",
     .area = {200, 220},
     .anchor = {0.87f, 0.85f},
     .home = {225, 323},
     .overlay = "FloorMop2.png",
     .tip = {.fixed = {-110, 0}, .bySize = {0, -0.7f}},
     .step = -6,
     .sound = "mop.mp3",
     .soundPeriod = 1.1,
     .frames = {"FloorMop.png", "FloorMop1.png"},
     .overlayFrames = {"FloorMop2.png", "FloorMop3.png"},
     .framesForever = true,
     .arrow = {.bySize = {0, 0.7f}}},
    {.image = "PanelTool3.png",
     .area = {130, 240},
     .anchor = {0.6f, 0.1f},
     .home = {90, 140},
     .particles = "Spray.plist",
     .particlesAt = {26, 219},
     .particlesRotation = 180,
     .tip = {.bySize = {-0.56f, 0.82f}},
     .step = 8,
     .sound = "waterspray.mp3",
     .soundPeriod = 0.65,
     .frames = {"PanelTool3.png", "PanelTool31.png"},
     .arrowDirection = 2,
     .arrow = {.bySize = {-0.3f, -0.65f}}},
    {.image = "PanelTool4.png",
     .area = {140, 150},
     .anchor = {0.5f, 0},
     .home = {100, 116},
     .overlay = "PanelTool41.png",
     .tip = {.bySize = {0, 0.6f}},
     .step = -6,
     .sound = "towel.mp3",
     .soundPeriod = 0.75,
     .arrowDirection = 2,
     .arrow = {.bySize = {-0.3f, -0.65f}}},
    {.image = "Broom.png",
     .area = {240, 200},
     .anchor = {0.12f, 0.82f},
     .home = {45, 320},
     .particles = "Broom.plist",
     .particlesAt = {237, 18},
     .tip = {.fixed = {185, 0}, .bySize = {0, -0.8f}},
     .step = -10,
     .sound = "rub.mp3",
     .soundPeriod = 0.62,
     .frames = {"Broom.png", "Broom1.png"},
     .framesForever = true,
     .arrow = {.bySize = {0, 0.65f}}},
};
constexpr int kToolCount = 5;

// On the later levels the towel's arrows point closer to the middle of the stain.
constexpr Offset kLateTowelArrow{.bySize = {-0.18f, -0.39f}};

constexpr double kRubInterval = 0.015;
constexpr double kHomeReturn = 0.2;
constexpr float kLateSprayScale = 0.7f;
constexpr Vec2 kFlyAway{-2000, 0};
// On the later levels broom items from this index on are loose objects the broom flicks away.
constexpr size_t kFirstLooseObject = 3;

// Keeps kNone, which is 100, and stages past the last tool from being used as an index.
bool isTool(int t) {
    return t >= 1 && t <= kToolCount;
}

float restingScale(int tool) {
    return tool == kSpray && dustbin::lateLevel() ? kLateSprayScale : 1;
}

// Shrinks the tool by 0.05 and back without end: 0.7 to 0.65 for the late spray. The resting scale
// is read from the tool, so the tool must be back at it before a pulse starts, or it would stay
// smaller from then on.
void startIdlePulse(Sprite* tool) {
    if (!tool) return;
    float s = tool->getScaleX();
    tool->run(repeatForever(seq(scaleTo(0.8, s - 0.05f), scaleTo(0.8, s))));
}

ActionPtr frameAnimation(const std::vector<std::string>& frames, bool forever) {
    ActionPtr once = animate(Animation::create(frames, 0.2f));
    return forever ? repeatForever(std::move(once)) : std::move(once);
}

void park(Sprite* sprite) {
    if (sprite) sprite->setPosition(dustbin::kParked);
}

// The sum is taken as int, since a byte would wrap: 4 - 6 gives 0 here, not 254, and 200 + 100
// gives 255.
uint8_t addClamped(uint8_t opacity, int by) {
    return uint8_t(std::clamp(int(opacity) + by, 0, 255));
}

} // namespace

void Dustbin::createTools() {
    // A tool is made 600 left of its home, which the slide-in later makes up exactly: with iDiffX
    // at 0 the web brush waits at x -539 and arrives at 61.
    for (int t = 1; t <= kToolCount; ++t) toolHome[t] = {kTools[t].home.x - iDiffX, kTools[t].home.y};
    for (int t = 1; t <= kToolCount; ++t) {
        const ToolKind& kind = kTools[t];
        Sprite* tool = createTouchable(this, kind.image, toolHome[t] - dustbin::kSlideIn, kind.area);
        tools[t] = tool;
        if (!tool) continue;
        tool->setAnchorPoint(kind.anchor);
        tool->setScale(restingScale(t));
        // The mop rests facing the room and turns round when picked up.
        tool->setFlippedX(t == kMop);
        Size size = tool->getContentSize();
        if (kind.overlay) {
            Sprite* overlay = createSprite(tool, kind.overlay, {size.width / 2, size.height / 2});
            if (overlay) {
                overlay->setOpacity(0);
                overlay->setFlippedX(t == kMop);
            }
            (t == kWebBrush ? brushOverlay : t == kMop ? mopOverlay : towelOverlay) = overlay;
        }
        if (kind.particles) {
            ParticleSystem* particles = tool->addChild(ParticleSystem::create(kind.particles), -1);
            if (particles) {
                particles->setPosition(kind.particlesAt);
                particles->setRotation(kind.particlesRotation);
                // Silent until startToolSound restarts it with the rubbing sound.
                particles->stopSystem();
            }
            (t == kSpray ? sprayParticles : broomParticles) = particles;
        }
    }
    // The pulse changes the scale alone, so a waiting tool can slide in while it pulses.
    for (int t = 1; t <= kToolCount; ++t) startIdlePulse(tools[t]);
}

void Dustbin::createHintArrows() {
    for (Sprite*& arrow : hintArrows) arrow = createSprite(this, "hint_Arrow.png", dustbin::kParked);
    setArrowDirection(0);
}

// Direction 0 dips the arrow by 20, 1 turns it over and hops it up by 20, and 2 tilts it and
// slides it 8 along both axes and back. The old motion is stopped first, or the two would add up.
void Dustbin::setArrowDirection(int direction) {
    for (Sprite* arrow : hintArrows) {
        if (!arrow) continue;
        arrow->stopAllActions();
        arrow->setFlippedY(direction == 1);
        arrow->setRotation(direction == 2 ? -150 : 0);
        if (direction == 2)
            arrow->run(repeatForever(seq(moveBy(0.8, {8, 8}), moveBy(0.8, {-8, -8}), delay(0))));
        else
            arrow->run(repeatForever(seq(jumpBy(0.5, {0, 0}, direction == 1 ? 20 : -20, 1), delay(0))));
        arrow->setGlobalZOrder(10);
    }
}

void Dustbin::HideArrowHints() {
    for (Sprite* arrow : hintArrows) park(arrow);
}

// Takes the current stage's tool alone, when the finger is inside its box. toolTip stays parked
// until dragTool moves it, so rubbing begins with the first move and not with the touch.
void Dustbin::pickUpTool() {
    if (stage > kToolCount) return;
    Sprite* tool = tools[stage];
    if (!tool || !tool->getBoundingBox().containsPoint(touchPoint)) return;
    showHomeButton(false);
    // Ends the idle pulse and any slide or return still under way, which would pull the tool from
    // the finger; the scale is then reset because the pulse may have stopped halfway.
    tool->stopAllActions();
    tool->setScale(restingScale(stage));
    Engine::current().audio().playEffect("pickup.mp3");
    toolInHand = stage;
    if (!toolsTicking) {
        toolsTicking = true;
        schedule([this](float) { ToolsEvents(); }, float(kRubInterval), "ToolsEvents");
    }
    showHintArrows(stage);
}

// Arrow i over item i of the tool's dirt, for the items still to clean.
void Dustbin::showHintArrows(int tool) {
    const ToolKind& kind = kTools[tool];
    if (tool == kMop) {
        tools[kMop]->setFlippedX(false);
        if (mopOverlay) mopOverlay->setFlippedX(false);
    }
    setArrowDirection(kind.arrowDirection);
    const Offset& offset = tool == kTowel && dustbin::lateLevel() ? kLateTowelArrow : kind.arrow;
    // The tool's dirt list, work area and counter come as member pointers, which lets the same
    // code serve the five tools.
    const PanelToolDirt& kindOfDirt = dirtOfTool(tool);
    const std::vector<Sprite*>& dirt = this->*kindOfDirt.pieces;
    for (size_t i = 0; i < dirt.size() && i < hintArrows.size(); ++i)
        if (hintArrows[i] && !kindOfDirt.clean(*dirt[i]))
            hintArrows[i]->setPosition(offset.from(dirt[i]->getPosition(), dirt[i]->getContentSize()));
}

void Dustbin::dragTool() {
    if (!isTool(toolInHand) || !tools[toolInHand]) return;
    Sprite* tool = tools[toolInHand];
    tool->setPosition(touchPoint);
    if (toolTip) toolTip->setPosition(kTools[toolInHand].tip.from(touchPoint, tool->getContentSize()));
}

// A tick works on one piece at most: the first in list order that is under the tip and not yet
// clean. Overlapping dirt is therefore cleaned one piece after another.
void Dustbin::ToolsEvents() {
    const int t = toolInHand;
    if (!isTool(t) || !toolTip) return;
    const PanelToolDirt& kindOfDirt = dirtOfTool(t);
    if (this->*kindOfDirt.left == 0) return;
    const ToolKind& kind = kTools[t];
    const std::vector<Sprite*>& dirt = this->*kindOfDirt.pieces;
    const std::vector<Sprite*>& workedOn = this->*kindOfDirt.workedOn;
    const Rect tip = toolTip->getBoundingBox();
    for (size_t i = 0; i < dirt.size(); ++i) {
        const Rect area = workedOn[i]->getBoundingBox();
        bool under = kind.tipInside ? area.containsPoint(toolTip->getPosition()) : area.intersectsRect(tip);
        if (!under || kindOfDirt.clean(*dirt[i])) continue;
        rubStep(t, i);
        return;
    }
}

void Dustbin::rubStep(int t, size_t i) {
    Sprite* tool = tools[t];
    // The turns add up to 0, so the brush ends as it began, and the check keeps a second swing
    // from starting over a running one.
    if (t == kWebBrush && tool && tool->getNumberOfRunningActions() == 0)
        tool->run(seq(rotateBy(0.2, -8), rotateBy(0.2, 8), rotateBy(0.2, 8), rotateBy(0.2, -8)));
    startToolSound(t);
    startRubbingLook(t);
    if (t == kBroom && dustbin::lateLevel() && i >= kFirstLooseObject) {
        flickLooseObject(i);
        return;
    }
    const ToolKind& kind = kTools[t];
    Sprite* item = (this->*dirtOfTool(t).pieces)[i];
    const int opacity = item->getOpacity();
    // Must catch a piece within one step of its end, as the addition below does not clamp: opacity
    // 4 with the broom's -10 would wrap to 250.
    if (dirtOfTool(t).nearlyClean(opacity)) {
        finishDirt(t, i);
        return;
    }
    if (i < hintArrows.size()) park(hintArrows[i]);
    item->setOpacity(uint8_t(opacity + kind.step));
    // The stain's water spot follows 6 below it: a stain going from 255 to 249 sets the spot to
    // 243. This needs the pairing by index made in setDirtPoint.
    if (t == kTowel) waterSpots[i]->setOpacity(addClamped(item->getOpacity(), -6));
    if (t == kMop && mopOverlay)
        mopOverlay->setOpacity(mopOverlay->getOpacity() > 249 ? 255 : mopOverlay->getOpacity() + 3);
}

// The tool's sound plays while nothing else holds the rubbing-sound lock, so it starts again every
// period while the rubbing goes on.
void Dustbin::startToolSound(int t) {
    if (soundON) return;
    soundON = true;
    onSound = Engine::current().audio().playEffect(kTools[t].sound);
    // Particles restart with the sound, about every 0.65 s for the spray and 0.62 s for the broom
    // while rubbing goes on.
    if (t == kSpray && sprayParticles) sprayParticles->resetSystem();
    if (t == kBroom && broomParticles) broomParticles->resetSystem();
    scheduleOnce([](float) { soundON = false; }, float(kTools[t].soundPeriod), "toolSound");
}

void Dustbin::startRubbingLook(int t) {
    Sprite* tool = tools[t];
    const ToolKind& kind = kTools[t];
    // A tool with an action still running is left alone; otherwise the frames would start over at
    // each rubbing step and never get past the first.
    if (!tool || kind.frames.empty() || tool->getNumberOfRunningActions() != 0) return;
    tool->run(frameAnimation(kind.frames, kind.framesForever));
    if (!kind.overlayFrames.empty() && mopOverlay)
        mopOverlay->run(frameAnimation(kind.overlayFrames, kind.framesForever));
}

// One touch sends a loose object hopping off; it counts once it has landed and faded.
void Dustbin::flickLooseObject(size_t i) {
    Sprite* item = floorDirt[i];
    // 255 means at rest. The opacity set below, 254, makes later ticks stop here while the object
    // flies, so it is finished once.
    if (item->getOpacity() != 255) return;
    if (i < hintArrows.size()) park(hintArrows[i]);
    item->setOpacity(dustbin::kFlying);
    bool even = Engine::current().random().next() % 2 == 0;
    Vec2 by = even ? Vec2{80, 80} : Vec2{-80, -80};
    item->run(seq(jumpBy(0.5, by, 40, 1), fadeOut(0.01), call([this, i] { finishDirt(kBroom, i); })));
}

// Sets the piece to its exact clean opacity, rewards the player and counts it off; the last piece
// ends this tool's stage.
void Dustbin::finishDirt(int t, size_t i) {
    const PanelToolDirt& kindOfDirt = dirtOfTool(t);
    Sprite* item = (this->*kindOfDirt.pieces)[i];
    item->setOpacity(kindOfDirt.cleanOpacity);
    if (t == kTowel) {
        waterSpots[i]->setOpacity(0);
        if (towelOverlay) towelOverlay->setOpacity(255);
    }
    if (t == kWebBrush && brushOverlay) {
        // Three webs fill the overlay: 0, 100, 200, then 255.
        uint8_t look = brushOverlay->getOpacity();
        brushOverlay->setOpacity(look > 199 ? 255 : addClamped(look, 100));
    }
    playCompletionBurst(this, item->getPosition());
    praise();
    int& left = this->*kindOfDirt.left;
    if (left > 0 && --left == 0) {
        // The timer must stop here: ResetAllTools empties the hand, and releaseTool then returns
        // before it would stop the timer.
        RemoveToolsEvents();
        ResetAllTools();
    }
}

void Dustbin::RemoveToolsEvents() {
    if (!toolsTicking) return;
    toolsTicking = false;
    unschedule("ToolsEvents");
}

void Dustbin::releaseTool() {
    // Already empty when the last piece was cleaned in mid-touch and Part12 took the tool.
    if (toolInHand == kNone) return;
    RemoveToolsEvents();
    showHomeButton(true);
    const int t = toolInHand;
    toolInHand = kNone;
    park(toolTip);
    HideArrowHints();
    Engine::current().audio().playEffect("putback.mp3");
    if (!isTool(t) || !tools[t]) return;
    Sprite* tool = tools[t];
    if (t == kMop) {
        if (mopOverlay) {
            mopOverlay->stopAllActions();
            mopOverlay->setFlippedX(true);
        }
        tool->setFlippedX(true);
    }
    // Without this, the endless frames of the mop or broom would play on at home; the pulse starts
    // again on arrival.
    tool->stopAllActions();
    tool->run(seq(moveTo(kHomeReturn, toolHome[t]), call([tool] { startIdlePulse(tool); })));
}

// Part1 moves stage on, so the test after it sees the next tool's number; a number past 5 counts
// as no tool left.
void Dustbin::ResetAllTools() {
    Part1();
    if (stage > kToolCount)
        endToolStages();
    else
        Part5();
}

void Dustbin::Part1() {
    Part12();
    Part11();
    HideArrowHints();
    Part13();
    Part14();
}

void Dustbin::Part12() {
    const int t = toolInHand;
    // Emptied first, so that a finger still down no longer drags the tool: dragTool would
    // overwrite the flight out to the left.
    toolInHand = kNone;
    if (isTool(t) && tools[t]) tools[t]->run(moveBy(0.5, kFlyAway));
    stage = panelToolAfter(ViewNo, stage);
}

void Dustbin::Part11() {
    if (soundON) Engine::current().audio().stopEffect(onSound);
}

void Dustbin::Part13() {
    showHomeButton(true);
}

void Dustbin::Part14() {
    park(toolTip);
}

// The bin has left with the last piece of trash: the level's first panel tool comes in.
void Dustbin::checkAll() {
    if (!trashItems.empty()) return;
    // Asked with 0, a stage before the first tool; a result outside 1 to 5 slides nothing in.
    stage = panelToolAfter(ViewNo, 0);
    if (stage >= 1 && stage <= 5 && tools[size_t(stage)])
        tools[size_t(stage)]->run(moveBy(0.5, dustbin::kSlideIn));
    Engine::current().audio().playEffect("Panelcome.mp3", false, 1.0f, 0.0f, 1.0f);
}

void Dustbin::Part5() {
    if (!isTool(stage) || !tools[stage]) return;
    // The old tool flies out in 0.5 s, so after 1 s the next one has the panel to itself and is
    // home at 1.5 s.
    tools[stage]->run(seq(delay(1), moveBy(0.5, dustbin::kSlideIn)));
}
