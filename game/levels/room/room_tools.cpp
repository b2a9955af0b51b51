// The room's own tools at work: where each held tool cleans (its tip), what one tick of cleaning does
// to the close-up dirt and lather under it, the rubbing sounds, and the mop that wipes a floor spot and is
// rinsed in the bin.
#include "game/levels/room/room_tools.h"

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/gfx/particle_system.h"
#include "engine/platform/audio.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"
#include "game/menus/button_press.h"
#include "game/menus/completion_burst.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"

#include <algorithm>
#include <cstdint>
#include <functional>

using namespace eng;

namespace {

constexpr uint8_t kLeaving = 254;
constexpr uint8_t kMopDone = 253;
// A brush or paint stroke takes this much opacity a tick, until the piece is this faint.
constexpr int kRubStep = 4;
constexpr int kRubClears = 20;
constexpr Vec2 kLatherBurst{530, 250};

// The tip's offset from the held tool, in level `level` (0 for every level the tool is used in) and, for
// level 1's brush, in its pass; heightShare adds that share of the tool's height.
struct TipOffset {
    int tool;
    int level;
    int stage = -1;
    float dx = 0, dy = 0;
    float heightShare = 0;
};

constexpr TipOffset kToolTips[] = {
    {.tool = 0, .level = 9, .dx = -120, .dy = -50},
    {.tool = 0, .level = 10, .dx = -120, .dy = -50},
    {.tool = 1, .level = 7, .dx = -210},
    {.tool = 1, .level = 10, .dx = -230, .heightShare = 0.55f},
    {.tool = 1, .level = 11, .dx = -230, .heightShare = 0.55f},
    {.tool = 2, .level = 1, .stage = 1, .dx = -152, .dy = -132},
    {.tool = 2, .level = 1, .stage = 0, .dy = 60},
    {.tool = 2, .level = 3, .dx = -80},
    {.tool = 2, .level = 4, .dx = -80},
    {.tool = 2, .level = 7, .dx = -80},
    {.tool = 2, .level = 8, .dx = -80},
    {.tool = 2, .level = 10, .dx = 15, .dy = 60},
    {.tool = 2, .level = 11, .dx = 15, .dy = 60},
    {.tool = 3, .level = 1, .dx = 125, .dy = 150},
    {.tool = 3, .level = 10, .dx = 15, .dy = 60},
    {.tool = 3, .level = 11, .dx = 15, .dy = 60},
    {.tool = 4, .level = 10, .dx = -10, .heightShare = 0.6f},
    {.tool = 4, .level = 11, .dx = -10, .heightShare = 0.6f},
};

// The rubbing sound of a tool and how long it holds off the next one.
struct RubSound {
    const char* file;
    double period;
};

RubSound rubSoundOf(int tool) {
    if (tool == 2 && (ViewNo == 3 || ViewNo == 4 || ViewNo == 7 || ViewNo == 8))
        return {"PaintSfx.mp3", 0.43};
    if (tool == 2) return {"rub.mp3", 0.6};
    if (tool == 3) return {"soaprub.mp3", 1.3};
    return {"towel.mp3", 0.75};
}

// A rub starts its sound only when the one before has had its time.
void startRubSound(BathRoom& room, int tool) {
    if (soundON) return;
    RubSound sound = rubSoundOf(tool);
    soundON = true;
    onSound = playSound(sound.file);
    room.run(seq(delay(sound.period), call([] { soundON = false; })));
}

Sprite* toolTipOf(const BathRoom& room) {
    return room.cleaningLayer ? room.cleaningLayer->toolTip : nullptr;
}

Sprite* pieceAt(const std::vector<Sprite*>& pieces, int i) {
    return i >= 0 && size_t(i) < pieces.size() ? pieces[size_t(i)] : nullptr;
}

using PieceTest = std::function<bool(const Sprite& piece, const Sprite& tip)>;

// The first piece of the tool's range that the tip touches and that passes `wanted`, or -1.
int firstTouched(const BathRoom& room, const std::vector<Sprite*>& pieces, int tool,
                 const PieceTest& wanted) {
    const Sprite* tip = toolTipOf(room);
    if (!tip) return -1;
    auto [first, end] = room.toolRange[size_t(tool)];
    for (int i = first; i < end; ++i) {
        const Sprite* piece = pieceAt(pieces, i);
        if (piece && wanted(*piece, *tip)) return i;
    }
    return -1;
}

bool tipOver(const Sprite& piece, const Sprite& tip) {
    return piece.getBoundingBox().intersectsRect(tip.getBoundingBox());
}

// The jar tips and the bug drops into it, hopping down, shrinking and turning as it goes.
void catchInJar(BathRoom& room, Sprite& bug) {
    if (Sprite* jar = roomTool(room, 1)) jar->run(seq(rotateBy(0.3, -20), rotateBy(0.3, 20)));
    bug.setOpacity(0);
    Sprite* inside = room.slots[103];
    if (!inside) return;
    Sprite* caught = inside->addChild(Sprite::createWithTexture(bug.texture()), -1);
    if (!caught) return;
    Size s = inside->getContentSize();
    caught->setGlobalZOrder(6);
    caught->setPosition(0.18f * s.width, s.height);
    caught->run(spawn(jumpTo(0.5, {0.18f * s.width, 0.5f * s.height}, 25, 1), scaleTo(0.5, 0.7f),
                      rotateBy(0.8, 360)));
}

// Tool 1 takes one piece whole: the blower blows it off to the left, the jar catches it.
void takeWithBlowerOrJar(BathRoom& room) {
    Sprite* tip = toolTipOf(room);
    if (!tip) return;
    Vec2 at = tip->getPosition();
    int j = firstTouched(room, room.zoomDirt, 1, [at](const Sprite& piece, const Sprite&) {
        return piece.getOpacity() != 0 && piece.getBoundingBox().containsPoint(at);
    });
    if (j < 0) return;
    Sprite* dirt = room.zoomDirt[size_t(j)];
    if (dirt->getOpacity() != 255) return;
    dirt->setOpacity(kLeaving);
    pointHintArrow(room, j, kParked);
    playEffect("putback.mp3");
    if (ViewNo == 7) {
        catchInJar(room, *dirt);
    } else {
        dirt->run(seq(spawn(moveBy(1, {-1000, 0}), rotateBy(1, 300)), call([dirt] { dirt->setOpacity(0); })));
    }
    burstAt(room, dirt->getPosition());
    praise(room);
    if (++room.toolCount[1] != toolTarget(room, 1)) return;
    if (ViewNo != 7) {
        if (room.blowerParticle) room.blowerParticle->setVisible(false);
        stopSound(room.blowerSound);
    }
    room.ResetAllMain();
}

// The brush or the paint fades the piece under it a little each tick and clears it once it is faint.
void rubWithBrush(BathRoom& room) {
    int k = firstTouched(room, room.zoomDirt, 2, [](const Sprite& piece, const Sprite& tip) {
        return piece.getOpacity() != 0 && tipOver(piece, tip);
    });
    if (k < 0) return;
    Sprite* dirt = room.zoomDirt[size_t(k)];
    startRubSound(room, 2);
    if (dirt->getOpacity() > kRubClears) {
        pointHintArrow(room, k, kParked);
        dirt->setOpacity(uint8_t(dirt->getOpacity() - kRubStep));
        return;
    }
    dirt->setOpacity(0);
    burstAt(room, dirt->getPosition());
    praise(room);
    if (++room.toolCount[2] == toolTarget(room, 2)) room.ResetAllMain();
}

// Lather shows where the soap has been; once enough is there it covers the lot and loosens the grime.
void spreadLather(BathRoom& room) {
    int j = firstTouched(room, room.zoomLather, 3, [](const Sprite& piece, const Sprite& tip) {
        return piece.getOpacity() == 0 && tipOver(piece, tip);
    });
    if (j < 0) return;
    startRubSound(room, 3);
    room.zoomLather[size_t(j)]->setOpacity(255);
    if (++room.toolCount[3] != toolTarget(room, 3)) return;
    auto [first, end] = room.toolRange[3];
    if (ViewNo == 10)
        for (Sprite* dirt : room.zoomDirt)
            if (dirt) dirt->setOpacity(0);
    for (int l = first; l < end; ++l) {
        if (ViewNo == 11 && l >= 4 && l <= 13)
            if (Sprite* dirt = pieceAt(room.zoomDirt, l)) dirt->setOpacity(0);
        if (Sprite* lather = pieceAt(room.zoomLather, l)) lather->setOpacity(255);
    }
    burstAt(room, kLatherBurst);
    SoundAppriciation();
    room.ResetAllMain();
}

// The towel wipes the lather off; the last few bubbles go with the final wipe.
void wipeLather(BathRoom& room) {
    int i = firstTouched(room, room.zoomLather, 4, [](const Sprite& piece, const Sprite& tip) {
        return piece.getOpacity() == 255 && tipOver(piece, tip);
    });
    if (i < 0) return;
    startRubSound(room, 4);
    room.zoomLather[size_t(i)]->setOpacity(0);
    ++room.toolCount[4];
    int end = room.toolRange[4].second;
    if (end != room.toolCount[4] + 7) return;
    for (int l = 0; l < end; ++l)
        if (Sprite* lather = pieceAt(room.zoomLather, l)) lather->setOpacity(0);
    burstAt(room, kLatherBurst);
    SoundAppriciation();
    room.ResetAllMain();
}

// The cleaning layer's 31 hint arrows, as far as it has made them.
Sprite* hintArrow(BathRoom& room, int j) {
    if (!room.cleaningLayer || j < 0 || j >= Dustbin::kArrowCount) return nullptr;
    return room.cleaningLayer->hintArrows[size_t(j)];
}

void wipeSpot(BathRoom& room, Sprite& mop) {
    Dustbin* layer = room.cleaningLayer;
    const Sprite* tip = toolTipOf(room);
    if (!layer || !tip) return;
    int count = std::min(layer->hostDirtCount, int(layer->hostDirt.size()));
    for (int j = 0; j < count; ++j) {
        Sprite* spot = layer->hostDirt[size_t(j)];
        if (!spot || spot->getOpacity() != 255 || !tipOver(*spot, *tip)) continue;
        parkHintArrows(room);
        spot->setOpacity(0);
        spot->setPosition(kParked);
        mop.setTexture("10Supdi1.png");
        room.taskStage = 1;
        room.mopSpot = j;
        return;
    }
}

// The dirt rinsed off the mop tumbles down into the bin.
void dropIntoBin(BathRoom& room, Sprite& binFront) {
    Size f = binFront.getContentSize();
    Sprite* dirt = createSprite(&binFront, "9floorDirt1.png", {0.5f * f.width, 0.65f * f.height}, -1);
    if (!dirt) return;
    dirt->setScale(1.5f);
    dirt->run(seq(
        spawn(jumpTo(0.5, {0.5f * f.width, 0.2f * f.height}, 100, 1), scaleTo(0.5, 1.0f), rotateBy(0.8, 360)),
        call([&room, dirt, &binFront] {
            dirt->setScale(0);
            burstAt(room, binFront.getPosition());
            praise(room);
        })));
}

void rinseMop(BathRoom& room, Sprite& mop) {
    Dustbin* layer = room.cleaningLayer;
    const Sprite* tip = toolTipOf(room);
    if (!layer || !layer->binFront || !tip) return;
    Sprite& bin = *layer->binFront;
    Vec2 f = bin.getPosition();
    Size s = bin.getContentSize();
    Rect rinse{f.x - 0.5f * s.width, f.y + 0.25f * s.height, 0.5f * s.width, 0.25f * s.height};
    if (!tip->getBoundingBox().intersectsRect(rinse)) return;
    mop.setTexture("10Supdi.png");
    room.taskStage = 0;
    if (Sprite* spot = pieceAt(layer->hostDirt, room.mopSpot)) spot->setOpacity(kMopDone);
    dropIntoBin(room, bin);
    if (++room.mopCount == toolTarget(room, 0)) room.ResetAllMain();
}

} // namespace

Sprite* roomTool(const BathRoom& room, int k) {
    if (k < 0 || k > 4) return nullptr;
    return room.slots[size_t(BathRoom::kToolSlot + k)];
}

unsigned playSound(const std::string& file, bool loop) {
    return Engine::current().audio().playEffect(file, loop);
}

void stopSound(unsigned id) {
    Engine::current().audio().stopEffect(id);
}

void praise(BathRoom& room) {
    if (room.cleaningLayer) room.cleaningLayer->praise();
}

void burstAt(BathRoom& room, Vec2 at) {
    playCompletionBurst(&room, at);
}

void setHomeButtonScale(BathRoom& room, float scale) {
    if (room.cleaningLayer) room.cleaningLayer->showHomeButton(scale != 0);
}

void parkToolTip(BathRoom& room) {
    if (Sprite* tip = toolTipOf(room)) tip->setPosition(kParked);
}

void parkHintArrows(BathRoom& room) {
    for (int j = 0; j < Dustbin::kArrowCount; ++j) pointHintArrow(room, j, kParked);
}

void pointHintArrow(BathRoom& room, int j, Vec2 at) {
    if (Sprite* arrow = hintArrow(room, j)) arrow->setPosition(at);
}

void moveToolTip(BathRoom& room) {
    Sprite* tool = roomTool(room, room.toolInHand);
    Sprite* tip = toolTipOf(room);
    if (!tool || !tip) return;
    for (const TipOffset& t : kToolTips) {
        if (t.tool != room.toolInHand || t.level != ViewNo) continue;
        if (t.stage >= 0 && t.stage != room.taskStage) continue;
        Vec2 at = tool->getPosition();
        tip->setPosition(at.x + t.dx, at.y + t.dy + t.heightShare * tool->getContentSize().height);
        return;
    }
}

void wipeOrRinseMop(BathRoom& room) {
    Sprite* mop = roomTool(room, 0);
    if (!mop) return;
    if (room.taskStage == 0)
        wipeSpot(room, *mop);
    else if (room.taskStage == 1)
        rinseMop(room, *mop);
}

// One tick of the held tool; only one piece is handled a tick. The mop does its work as it moves.
void BathRoom::ToolAction() {
    switch (toolInHand) {
    case 1:
        takeWithBlowerOrJar(*this);
        break;
    case 2:
        rubWithBrush(*this);
        break;
    case 3:
        spreadLather(*this);
        break;
    case 4:
        wipeLather(*this);
        break;
    default:
        break;
    }
}
