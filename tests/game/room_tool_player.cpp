/*
 * Plays a room's tools by sending touches and reading the live room after each frame to decide the
 * next one. A turn runs from pickUp, which measures how far the working end lies from the finger,
 * through workPieces or mopFloor, which steer by that offset, to letGo. The turn counts as done
 * only when the room itself takes the tool out of the hand. The room pointer is held through a
 * whole turn, so the screen must not change during one.
 */
#include "room_tool_player.h"

#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"
#include "game/shell/game_state.h"

#include <cmath>
#include <set>
#include <vector>

using eng::Sprite;
using eng::Vec2;

namespace {

// Long enough for the slowest piece: a brush takes about 54 frames, a leaving piece a second to clear.
constexpr int kFramesPerPiece = 150;
// At 60 frames a second this gives 18 frames, a little over the quarter second for which the room
// ignores touches.
constexpr double kReleasePause = 0.3;

// Returns null for a number outside 0 to 4, so callers can pass nextTool unchecked.
Sprite* toolOf(const BathRoom& room, int k) {
    return k >= 0 && k <= 4 ? room.slots[size_t(BathRoom::kToolSlot + k)] : nullptr;
}

// Whether tool k still has work on a piece in this state.
bool unfinished(int k, const Sprite& piece) {
    // Opacity is the progress mark. Tool 1 is done with a piece as soon as it leaves 255, tool 2
    // only at 0, tool 3 once hidden lather shows, and tool 4 once full lather starts to go.
    switch (k) {
    case 1:
        return piece.getOpacity() == 255;
    case 2:
        return piece.getOpacity() != 0;
    case 3:
        return piece.getOpacity() == 0;
    default:
        return piece.getOpacity() == 255;
    }
}

Vec2 toRoom(const BathRoom& room, const eng::Node& node, Vec2 p) {
    const eng::Node* parent = node.parent();
    return parent ? room.convertToNodeSpace(parent->convertToWorldSpace(p)) : p;
}

} // namespace

void RoomToolPlayer::touch(const char* what, Vec2 p) {
    finger_ = p;
    script_.touch(what, room_()->convertToWorldSpace(p));
}

void RoomToolPlayer::tap(Vec2 p) {
    down(p);
    frames(1);
    up(p);
}

Vec2 RoomToolPlayer::tipPoint() const {
    BathRoom* room = room_();
    const Sprite* tip = room->cleaningLayer ? room->cleaningLayer->toolTip : nullptr;
    return tip ? toRoom(*room, *tip, tip->getPosition()) : Vec2{};
}

bool RoomToolPlayer::pickUp(int k, double seconds) {
    auto resting = [this, k] {
        BathRoom* room = room_();
        Sprite* tool = toolOf(*room, k);
        return tool && room->nextTool == k && tool->getPosition().distance(room->toolHome[size_t(k)]) < 1 &&
               room->touchListener && room->touchListener->isEnabled();
    };
    if (!script_.waitFor(resting, seconds)) return false;
    Vec2 at = toolOf(*room_(), k)->getBoundingBox().center();
    // The offset is read after a frame and a move on the same spot, when the tool is in the hand.
    // If the tip lies at (-80, 60) from the finger, a target of (500, 300) needs the finger at
    // (580, 240).
    down(at);
    frames(1);
    move(at);
    tipOffset_ = tipPoint() - at;
    return room_()->toolInHand == k;
}

Vec2 RoomToolPlayer::tipTo(Vec2 target) {
    move(target - tipOffset_);
    return finger_;
}

void RoomToolPlayer::letGo() {
    up(finger_);
    frames(int(std::ceil(kReleasePause * ScriptDriver::kFramesPerSecond)));
}

bool RoomToolPlayer::workPieces(int k) {
    BathRoom* room = room_();
    const std::vector<Sprite*>& pieces = k <= 2 ? room->zoomDirt : room->zoomLather;
    auto [first, end] = room->toolRange[size_t(k)];
    while (room->toolInHand == k) {
        const Sprite* next = nullptr;
        for (int i = first; i < end && !next; ++i)
            if (pieces[size_t(i)] && unfinished(k, *pieces[size_t(i)])) next = pieces[size_t(i)];
        // Nothing left to do while the tool is still held means the turn did not end, so it fails
        // instead of looping forever.
        if (!next) return false;
        tipTo(next->getBoundingBox().center());
        for (int f = 0; f < kFramesPerPiece && room->toolInHand == k && unfinished(k, *next); ++f) frames(1);
        if (room->toolInHand == k && unfinished(k, *next)) return false;
    }
    return true;
}

bool RoomToolPlayer::mopFloor() {
    BathRoom* room = room_();
    Dustbin* layer = room->cleaningLayer;
    if (!layer || !layer->binFront) return false;
    // The bin's position is used for aiming, so its actions must have ended first.
    if (!script_.waitFor([layer] { return layer->binFront->getNumberOfRunningActions() == 0; }, 5))
        return false;
    // Wiping and rinsing each take a turn, so 20 turns cover about ten spots.
    for (int turn = 0; turn < 20 && room->toolInHand == 0; ++turn) {
        if (room->taskStage == 0) {
            const Sprite* spot = nullptr;
            for (int j = 0; j < layer->hostDirtCount && !spot; ++j)
                if (layer->hostDirt[size_t(j)]->getOpacity() == 255) spot = layer->hostDirt[size_t(j)];
            if (!spot) return false;
            tipTo(toRoom(*room, *spot, spot->getPosition()));
        } else {
            const Sprite& bin = *layer->binFront;
            Vec2 f = bin.getPosition();
            eng::Size s = bin.getContentSize();
            // Aims at the upper left part of the bin, where the mop is rinsed: a 200 by 160 bin
            // centred on (500, 300) gives (450, 360).
            tipTo(toRoom(*room, bin, {f.x - 0.25f * s.width, f.y + 0.375f * s.height}));
        }
        frames(2);
    }
    return room->toolInHand != 0;
}

bool RoomToolPlayer::playTool(int k) {
    if (!pickUp(k)) return false;
    bool done = k == 0 ? mopFloor() : workPieces(k);
    letGo();
    return done;
}

bool RoomToolPlayer::playRoomTools() {
    // A turn is a tool in a pass: level 1's brush comes back for a second pass as a new tool.
    std::set<int> played;
    // Tool 2 gives 20 in stage 0 and 21 in stage 1, so its second pass counts as a new turn.
    auto turnKey = [this] { return room_()->nextTool * 10 + room_()->taskStage; };
    auto nextTurnRests = [this, &played, &turnKey] {
        BathRoom* room = room_();
        Sprite* toilet = room->slots[7];
        if (ViewNo == 1 && toilet && toilet->getOpacity() == 254) tap(toilet->getBoundingBox().center());
        int k = room->nextTool;
        Sprite* tool = toolOf(*room, k);
        return tool && !played.count(turnKey()) &&
               tool->getPosition().distance(room->toolHome[size_t(k)]) < 1;
    };
    // The shower, the second brush and the flush take their time; a room with no tool left waits it out.
    while (script_.waitFor(nextTurnRests, 10)) {
        // The key is noted before playing, because the turn itself changes nextTool and taskStage.
        played.insert(turnKey());
        if (!playTool(room_()->nextTool)) return false;
    }
    return true;
}
