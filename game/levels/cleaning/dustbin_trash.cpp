// The trash on the floor and the bin it goes into: the bin rolls in, a hand shows the first throw, each
// item dragged onto the rim jumps in, and the bin leaves once the floor is clear. Then the tool stages
// run, and their end hands over to the room, brings the bin back for the room's own tools, or completes.
#include "game/levels/cleaning/dustbin.h"

#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "engine/gfx/label.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings_store.h"
#include "game/levels/cleaning/dustbin_common.h"
#include "game/levels/level_rules.h"
#include "game/menus/completion_burst.h"
#include "game/shell/node_helpers.h"
#include "game/shell/stored_settings.h"

#include <algorithm>
#include <string>

using namespace eng;

namespace {

struct TrashKind {
    int firstLevel, lastLevel;
    int prefix; // images "%ddirt%d.png" with the prefix and 1..count
    int count;
};

constexpr TrashKind kTrash[] = {
    {.firstLevel = 1, .lastLevel = 1, .prefix = 1, .count = 20},
    {.firstLevel = 2, .lastLevel = 2, .prefix = 2, .count = 25},
    {.firstLevel = 3, .lastLevel = 3, .prefix = 3, .count = 23},
    {.firstLevel = 4, .lastLevel = 4, .prefix = 4, .count = 20},
    {.firstLevel = 5, .lastLevel = 7, .prefix = 3, .count = 23},
    {.firstLevel = 8, .lastLevel = 8, .prefix = 8, .count = 29},
    {.firstLevel = 9, .lastLevel = 10, .prefix = 9, .count = 11},
    {.firstLevel = 11, .lastLevel = 14, .prefix = 3, .count = 23},
    {.firstLevel = 15, .lastLevel = 22, .prefix = 15, .count = 23},
};

// The blue bin of the early rooms and the green one with a lid of the later ones.
struct BinLook {
    const char* back;
    const char* front;
    const char* openBack = nullptr; // the back once the rim has arrived: the lid swings open
    Vec2 place;                     // in the room; its x moves right by iDiffX
    bool countOnFront = false;
    Vec2 countAt;
    float handDepth = 0; // how far into the bin the hand leads, as a share of its height
};

constexpr BinLook kBlueBin{.back = "dustbeen.png",
                           .front = "dustbeenUp.png",
                           .place = {944, 130},
                           .countAt = {75, 221},
                           .handDepth = 0.22f};
constexpr BinLook kGreenBin{.back = "dustbeen1.png",
                            .front = "dustbeenUp11.png",
                            .openBack = "dustbeenUp1.png",
                            .place = {905, 136},
                            .countOnFront = true,
                            .countAt = {66, 102},
                            .handDepth = 0.35f};
// Room 2's bin stands a little further right.
constexpr Vec2 kRoomTwoBinPlace{960, 135};

const BinLook& binLook() {
    return dustbin::lateLevel() ? kGreenBin : kBlueBin;
}

constexpr int kTrashZ = 3;
constexpr int kHeldZ = 5;
constexpr int kInBinZ = 1;
constexpr int kFrontZ = 10;
constexpr float kHeldGlobalZ = 10;
constexpr float kLiftAboveFinger = 80;
constexpr double kFlight = 0.8;

const TrashKind* trashOfLevel() {
    for (const TrashKind& kind : kTrash)
        if (ViewNo >= kind.firstLevel && ViewNo <= kind.lastLevel) return &kind;
    return nullptr;
}

void startTrashPulse(Sprite* item) {
    float sx = item->getScaleX(), sy = item->getScaleY();
    item->run(repeatForever(seq(scaleTo(0.5, sx - 0.1f, sy - 0.1f), scaleTo(0.5, sx, sy))));
}

// The left half of the top quarter of the front rim: where a dragged item drops in.
Rect dropZone(const Sprite* front) {
    Vec2 f = front->getPosition();
    Size s = front->getContentSize();
    return {f.x - 0.5f * s.width, f.y + 0.25f * s.height, 0.5f * s.width, 0.25f * s.height};
}

} // namespace

void Dustbin::createTrashAndBin() {
    const TrashKind* kind = trashOfLevel();
    int count = kind ? std::min(kind->count, int(trashPositions.size())) : 0;
    for (int k = 1; k <= count; ++k) {
        std::string image = std::to_string(kind->prefix) + "dirt" + std::to_string(k) + ".png";
        if (Sprite* item = createSprite(this, image, trashPositions[k - 1], kTrashZ))
            trashItems.push_back(item);
    }
    trashCount = int(trashItems.size());

    // The bin waits one window width to the right of its place in the room.
    const BinLook& look = binLook();
    Vec2 place = ViewNo == 2 ? kRoomTwoBinPlace : look.place;
    Vec2 at{dustbin::window().width + place.x + iDiffX, place.y};
    binBack = createSprite(this, look.back, at);
    binFront = createSprite(this, look.front, at, kFrontZ);

    Node* holder = look.countOnFront ? binFront : binBack;
    if (holder) {
        trashCountLabel =
            holder->addChild(Label::createWithTTF(std::to_string(trashCount), "DroidSans-Bold.ttf", 50));
        if (trashCountLabel) {
            trashCountLabel->setTextColor({255, 255, 255, 255});
            trashCountLabel->setPosition(look.countAt);
        }
    }
}

void Dustbin::createBinArrowAndStart() {
    // Over the rim where it stands once the bin has rolled in, not where it waits off screen.
    if (binFront) {
        Vec2 f = binFront->getPosition();
        float x = f.x - dustbin::window().width;
        binArrow =
            createSprite(this, "hint_Arrow.png", {x, f.y + 0.75f * binFront->getContentSize().height}, 1000);
    }
    if (binArrow) {
        binArrow->run(repeatForever(jumpBy(0.8, {0, 0}, -10, 1)));
        binArrow->setVisible(false);
    }

    if (Engine::current().settings().getBool(levelCleanKey(ViewNo))) {
        for (Sprite* item : trashItems) item->setScale(0);
        return;
    }
    const float w = dustbin::window().width;
    if (binBack) binBack->run(seq(delay(1), moveBy(1, {-w, 0}), call([this] { onBinArrived(); })));
    if (binFront)
        binFront->run(seq(delay(1), moveBy(1, {-w, 0}), delay(0.3), call([this] { onBinRimArrived(); })));
}

void Dustbin::onBinArrived() {
    for (Sprite* item : trashItems) startTrashPulse(item);
    if (trashItems.empty() || !handHint || !binBack) return;
    float depth = binLook().handDepth;
    Vec2 into{binBack->getPositionX(), binBack->getPositionY() + depth * binBack->getContentSize().height};
    handHint->run(repeatForever(seq(place(trashItems.front()->getPosition()), moveTo(2, into))));
}

void Dustbin::onBinRimArrived() {
    if (binLook().openBack && binBack) binBack->setTexture(binLook().openBack);
}

void Dustbin::pickUpTrash() {
    for (size_t i = 0; i < trashItems.size(); ++i) {
        Sprite* item = trashItems[i];
        if (item->getOpacity() != 255 || !item->getBoundingBox().containsPoint(touchPoint)) continue;
        // The hand has shown the way once; it does not come back.
        if (handHint) {
            handHint->stopAllActions();
            handHint->setVisible(false);
        }
        showHomeButton(false);
        Engine::current().audio().playEffect("pickup.mp3");
        item->stopAllActions();
        item->setScale(1);
        heldTrash = int(i);
        trashHome = item->getPosition();
        item->setLocalZOrder(kHeldZ);
        if (binArrow) binArrow->setVisible(true);
        item->setGlobalZOrder(kHeldGlobalZ);
        return;
    }
}

// The throw is decided while the finger moves: it needs no lift.
void Dustbin::dragTrash() {
    Sprite* item = trashItems[size_t(heldTrash)];
    item->setPosition(touchPoint.x, touchPoint.y + kLiftAboveFinger);
    if (binFront && item->getOpacity() == 255 && item->getBoundingBox().intersectsRect(dropZone(binFront)))
        throwTrash();
}

void Dustbin::throwTrash() {
    showHomeButton(true);
    // The flight takes 0.8 s: no other item can be picked before this one is out of the list.
    touchStop(1);
    if (binArrow) binArrow->setVisible(false);
    Sprite* item = trashItems[size_t(heldTrash)];
    heldTrash = kNone;
    Vec2 f = binFront->getPosition();
    item->setOpacity(dustbin::kFlying);
    item->setPosition(f.x, f.y + 0.15f * binFront->getContentSize().height);
    item->setLocalZOrder(kInBinZ);
    item->setGlobalZOrder(0);
    item->run(seq(spawn(jumpTo(kFlight, f, 200, 1), scaleTo(kFlight, 0.6f), rotateBy(kFlight, 360)),
                  call([this, item] { landTrash(item); })));
}

void Dustbin::landTrash(Sprite* item) {
    playCompletionBurst(this, binFront->getPosition());
    praise();
    trashItems.erase(std::remove(trashItems.begin(), trashItems.end(), item), trashItems.end());
    item->removeFromParent();
    if (trashCountLabel) trashCountLabel->setString(std::to_string(trashItems.size()));
    if (trashItems.empty()) sendBinAway();
}

void Dustbin::sendBinAway() {
    if (trashCountLabel) trashCountLabel->setVisible(false);
    const float w = dustbin::window().width;
    if (binBack)
        binBack->run(seq(delay(1), call([this] {
                             if (binLook().openBack) binBack->setTexture(binLook().back);
                         }),
                         moveBy(0.5, {w, 0})));
    binFront->run(seq(delay(1), moveBy(0.5, {w, 0}), call([this] { checkAll(); })));
}

void Dustbin::dropTrash() {
    if (heldTrash == kNone) return;
    Sprite* item = trashItems[size_t(heldTrash)];
    showHomeButton(true);
    if (binArrow) binArrow->setVisible(false);
    item->setLocalZOrder(kInBinZ);
    item->setPosition(trashHome);
    Engine::current().audio().playEffect("putback.mp3");
    startTrashPulse(item);
    heldTrash = kNone;
}

void Dustbin::endToolStages() {
    const LevelRules& rules = rulesOf(ViewNo);
    if (rules.afterPanelTools == AfterPanelTools::LevelDone)
        Part4();
    else if (rules.binComesBack)
        Part3();
    else
        Part2();
}

void Dustbin::Part2() {
    if (host_) host_->addedTask();
}

// Levels 9 and 10: the bin comes back on the left for the dirt of the room's own tool, which comes in.
void Dustbin::Part3() {
    if (trashCountLabel) trashCountLabel->setScale(0);
    const float w = dustbin::window().width;
    for (Sprite* part : {binBack, binFront}) {
        if (!part) continue;
        part->setPosition(70 - w - iDiffX, 135);
        part->run(seq(delay(1), moveBy(1, {w, 0})));
    }
    Part2();
}

// The level is kept clean the moment its last piece is done, so a child who leaves at once keeps it.
void Dustbin::Part4() {
    markLevelClean(ViewNo);
    scheduleOnce([this](float) { ViewComplete(); }, 1.0f, "ViewComplete");
}

void Dustbin::clearHintArrows() {
    for (Sprite* arrow : hintArrows) {
        if (!arrow) continue;
        arrow->stopAllActions();
        arrow->setPosition(dustbin::kParked);
        arrow->setVisible(false);
    }
}

void Dustbin::ViewComplete() {
    clearHintArrows();
    // The room shows the panel and the burst and keeps the level clean, as after its own tasks.
    if (host_) host_->viewComplete();
}
