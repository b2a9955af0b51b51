/*
 * Plays a cleaning level through scripted touches: it finds the level on the map, throws the trash
 * into the bin, then rubs the dirt away with the panel tools. The methods read the live scene
 * between touches and move on when its state shows that a step took effect, not after a fixed
 * script. Positions are worked out in the cleaning layer's own coordinates and converted to world
 * coordinates just before a touch is sent. Trash comes before tools, because the first tool slides
 * in after the bin has left. A step that gets stuck records its reason through fail and returns
 * false, which stops the steps after it.
 */
#include "room_player.h"

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"
#include "game/shell/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using eng::Node;
using eng::Sprite;
using eng::Vec2;

namespace {

constexpr float kScreenW = 1024, kScreenH = 768;
// The map is dragged until the icon lies this far inside the screen, away from the map's own buttons.
constexpr float kIconMargin = 150;
// A held piece of trash shows this far above the finger.
constexpr float kTrashLift = 80;
// After a throw the cleaning layer takes no touches for 1 s.
constexpr int kThrowPauseFrames = 62;

std::string point(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", double(p.x), double(p.y));
    return text;
}

// Accepts null because rubPiece describes its target before checking that there is one.
std::string describe(const Sprite* piece) {
    if (!piece) return "a missing piece";
    return "\"" + piece->imageName() + "\" at " + point(piece->getPosition());
}

// Levels 12 to 14 share one map icon, so mapIcon(13, 0) gives "Level12_0.png". Callers try state 0
// first and then state 1, since an icon can show under either name.
std::string mapIcon(int level, int state) {
    int icon = level >= 12 && level <= 14 ? 12 : level;
    return "Level" + std::to_string(icon) + "_" + std::to_string(state) + ".png";
}

} // namespace

RoomPlayer::RoomPlayer(Script send, std::function<Node*()> screen)
    : ScriptDriver(std::move(send)), screen_(std::move(screen)) {}

// A missing layer or class name becomes an empty string, so callers can compare the result while
// screens are changing.
std::string RoomPlayer::screenClass() const {
    Node* layer = screen_();
    const char* name = layer ? layer->className() : nullptr;
    return name ? name : "";
}

// The leading :: picks the free function that searches a node tree; without it the name would
// resolve to this member.
Node* RoomPlayer::findImage(const std::string& image) const {
    Node* layer = screen_();
    if (!layer) return nullptr;
    return ::findImage(layer->root(), image);
}

// Gives null while another kind of screen is showing, which cleaningLayer passes on as null.
BathRoom* RoomPlayer::room() const {
    return dynamic_cast<BathRoom*>(screen_());
}

Dustbin* RoomPlayer::cleaningLayer() const {
    BathRoom* r = room();
    return r ? r->cleaningLayer : nullptr;
}

// The && chain keeps the order and stops at the first failure, so the recorded reason belongs to
// the step that went wrong.
bool RoomPlayer::cleanLevel(int level) {
    return openLevel(level) && throwAllTrash() && playToolStages();
}

// ---- From the home screen into the room.

bool RoomPlayer::openMap() {
    if (!waitFor([&] { return screenClass() == "Home" && findImage("HomePlay.png"); }, 6))
        return fail("no home screen with its play button (screen: " + screenClass() + ")");
    // The home screen takes no touches for a moment after it opens.
    frames(30);
    tap(findImage("HomePlay.png")->getWorldBoundingBox().center());
    auto icon = [&] {
        Node* n = findImage(mapIcon(1, 0));
        return n ? n : findImage(mapIcon(1, 1));
    };
    // Waiting for the icon as well as the screen matters, because the code below uses icon()
    // without a null check.
    if (!waitFor([&] { return screenClass() == "LevelScreen" && icon(); }, 10))
        return fail("the level map never opened");
    // The map scrolls through the whole landscape by itself the first time; the icons stand still after.
    frames(kFramesPerSecond / 2);
    float lastX = icon()->getWorldBoundingBox().center().x;
    int still = 0;
    // The map counts as still after 20 frames in a row with less than 0.01 of movement. A larger
    // move sets the count back to 0, so a short pause in the scrolling is not taken for its end.
    for (int f = 0; f < 15 * kFramesPerSecond && still < 20; ++f) {
        frames(1);
        float x = icon()->getWorldBoundingBox().center().x;
        still = std::fabs(x - lastX) < 0.01f ? still + 1 : 0;
        lastX = x;
    }
    return still >= 20 || fail("the level map never stopped scrolling");
}

// Drags the map sideways in up to 40 tries, looking the icon up again after each drag, and taps it
// once it is far enough inside the screen.
bool RoomPlayer::tapMapIcon(int level) {
    auto find = [&] {
        Node* n = findImage(mapIcon(level, 0));
        return n ? n : findImage(mapIcon(level, 1));
    };
    if (!find()) return fail("no map icon " + mapIcon(level, 0));
    for (int tries = 0; tries < 40; ++tries) {
        Vec2 at = find()->getWorldBoundingBox().center();
        if (at.x >= kIconMargin && at.x <= kScreenW - kIconMargin) {
            tap(at);
            return true;
        }
        // The drag would bring the icon to the middle, but is cut to 700 so that both ends stay on
        // the screen. An icon at x = 1500 asks for 512 - 1500 = -988, gets -700, and the finger
        // goes from 900 to 200. A drag to the right starts at 124 and ends at 824 at most.
        float by = std::clamp(kScreenW / 2 - at.x, -700.0f, 700.0f);
        float from = by < 0 ? 900 : 124;
        send("drag " + std::to_string(from) + " 400 " + std::to_string(from + by) + " 400 20");
        frames(20);
        float moved = find()->getWorldBoundingBox().center().x;
        // At the end of the landscape the map stops: an icon still on the screen is tapped there.
        if (std::fabs(moved - at.x) < 1 && moved > 40 && moved < kScreenW - 40) {
            tap(find()->getWorldBoundingBox().center());
            return true;
        }
    }
    return fail("could not bring the map icon " + mapIcon(level, 0) + " onto the screen");
}

bool RoomPlayer::openLevel(int level) {
    if (!openMap() || !tapMapIcon(level)) return false;
    if (level >= 12 && level <= 14) {
        if (!waitFor([&] { return screenClass() == "HalloweenLevelScreen"; }, 10))
            return fail("the Halloween map never opened");
        frames(kFramesPerSecond);
        // The Halloween map is turned one page per level after 12. Level 14 takes two taps on the
        // arrow and then the button "HLevel3".
        for (int page = 12; page < level; ++page) {
            Node* next = findImage("HLevelNext.png");
            if (!next) return fail("no next arrow on the Halloween map");
            tap(next->getWorldBoundingBox().center());
            frames(kFramesPerSecond);
        }
        std::string page = "HLevel" + std::to_string(level - 11);
        Node* button = findImage(page + "_0.png");
        if (!button) button = findImage(page + "_1.png");
        if (!button) return fail("no page button " + page + " on the Halloween map");
        tap(button->getWorldBoundingBox().center());
    }
    if (!waitFor([&] { return screenClass() == "BathRoom"; }, 15))
        return fail("room " + std::to_string(level) + " never opened (screen: " + screenClass() + ")");
    // A room of the right class could still be another level, so the number is checked too.
    if (ViewNo != level) return fail("the map opened room " + std::to_string(ViewNo));
    return true;
}

// ---- The trash.

bool RoomPlayer::reachable(Vec2 layerPoint, const std::string& what) {
    // Takes a point of the cleaning layer and tests it in world coordinates, edges included.
    Dustbin* bin = cleaningLayer();
    Vec2 s = bin->convertToWorldSpace(layerPoint);
    if (s.x >= 0 && s.x <= kScreenW && s.y >= 0 && s.y <= kScreenH) return true;
    return fail(what + ": the finger would have to touch " + point(s) + ", off the screen");
}

bool RoomPlayer::throwAllTrash() {
    Dustbin* bin = cleaningLayer();
    if (!bin) return fail("no cleaning layer in the room");
    if (!bin->binBack || !bin->binFront) return fail("the room has no bin");
    // The bin rolls in from the right before the trash can go in.
    if (!waitFor(
            [&] {
                return bin->binBack->getNumberOfRunningActions() == 0 &&
                       bin->binFront->getNumberOfRunningActions() == 0;
            },
            5))
        return fail("the bin never came to rest");
    // The loop ends because throwOne succeeds only when the list has become shorter. A room
    // without trash passes at once.
    while (!bin->trashItems.empty())
        if (!throwOne()) return false;
    return true;
}

bool RoomPlayer::throwOne() {
    Dustbin* bin = cleaningLayer();
    const size_t before = bin->trashItems.size();
    Sprite* item = bin->trashItems.front();
    // The text is made before the throw, so the messages below show where the item lay at the
    // start.
    const std::string what = "trash item " + describe(item);
    Vec2 from = item->getPosition();
    // With the rim at (800, 100) and a size of 200 by 160, the finger goes to (750, 80), and the
    // item, shown 80 higher, is centred on (750, 160).
    Vec2 f = bin->binFront->getPosition();
    eng::Size fs = bin->binFront->getContentSize();
    // The held item's centre over the middle of the drop zone on the front rim.
    Vec2 to{f.x - 0.25f * fs.width, f.y + 0.375f * fs.height - kTrashLift};
    if (!reachable(from, what) || !reachable(to, "the bin's drop zone")) return false;

    touch("down", bin->convertToWorldSpace(from));
    frames(1);
    // The item is the front of the list, so its index must be 0; another value means that nothing
    // or a different piece was picked up.
    if (bin->heldTrash != 0) {
        touch("up", bin->convertToWorldSpace(from));
        return fail(what + " could not be picked up");
    }
    const int steps = 6;
    // An opacity of 254 is the sign that the bin has taken the item. The finger moves in six steps
    // with a frame after each, so the layer can react on the way, and stops early once the sign
    // appears.
    for (int k = 1; k <= steps && item->getOpacity() != 254; ++k) {
        touch("move", bin->convertToWorldSpace(from + (to - from) * (float(k) / steps)));
        frames(1);
    }
    bool thrown = item->getOpacity() == 254;
    touch("up", bin->convertToWorldSpace(to));
    if (!thrown) return fail(what + " did not fall into the bin");
    frames(kThrowPauseFrames);
    if (!waitFor([&] { return bin->trashItems.size() < before; }, 2))
        return fail(what + " never landed in the bin");
    return true;
}

// ---- The panel tools.

std::vector<Sprite*>* RoomPlayer::dirtOf(Dustbin& bin, int tool) {
    // These lists hold the pieces whose opacity tells how far a tool has got. For tool 3 that is
    // the water spots, not the dirt being rubbed.
    switch (tool) {
    case 1:
        return &bin.webs;
    case 2:
        return &bin.floorDust;
    case 3:
        return &bin.waterSpots;
    case 4:
        return &bin.wallDirt;
    case 5:
        return &bin.floorDirt;
    default:
        return nullptr;
    }
}

// Tool 3 is rubbed over the wall dirt, while its progress shows in the water spot of the same
// index. The other tools rub the very piece that is watched.
Sprite* RoomPlayer::targetOf(Dustbin& bin, int tool, size_t i) {
    if (tool == 3) return i < bin.wallDirt.size() ? bin.wallDirt[i] : nullptr;
    std::vector<Sprite*>* list = dirtOf(bin, tool);
    return list && i < list->size() ? (*list)[i] : nullptr;
}

bool RoomPlayer::finished(int tool, const Sprite* piece) {
    // Tool 3 is done with a piece when its water spot is fully opaque; the others are done when
    // the dirt is fully transparent. A null piece counts as unfinished.
    return piece && piece->getOpacity() == (tool == 3 ? 255 : 0);
}

// Gives the offset from the finger to the working end, partly scaled by the picture's size. Tool 1
// with a height of 200 gives (5, 140).
Vec2 RoomPlayer::tipFromFinger(int tool, const Sprite& sprite) {
    eng::Size s = sprite.getContentSize();
    switch (tool) {
    case 1:
        return {5, 0.7f * s.height};
    case 2:
        return {-110, -0.7f * s.height};
    case 3:
        return {-0.56f * s.width, 0.82f * s.height};
    case 4:
        return {0, 0.6f * s.height};
    default:
        return {185, -0.8f * s.height};
    }
}

bool RoomPlayer::playToolStages() {
    Dustbin* bin = cleaningLayer();
    if (!bin) return fail("no cleaning layer in the room");
    // The guard limits the passes to six, so a stage number that fails to advance cannot loop
    // forever.
    for (int guard = 0; guard < 6 && bin->stage <= 5; ++guard) {
        // The stage's tool slides in once the bin has left (levels 18 and 19 begin with the mop) or 1 s
        // after the stage before it ended.
        auto toolHome = [&] {
            // The stage is read afresh on each check, and a tool within half a unit of its home
            // counts as arrived.
            Sprite* tool = bin->stage <= 5 ? bin->tools[size_t(bin->stage)] : nullptr;
            return tool && tool->getPosition().distance(bin->toolHome[size_t(bin->stage)]) < 0.5f;
        };
        if (!waitFor(toolHome, 8)) {
            Sprite* tool = bin->tools[size_t(bin->stage)];
            return fail("tool " + std::to_string(bin->stage) + " never came to its home " +
                        point(bin->toolHome[size_t(bin->stage)]) +
                        (tool ? ", it is at " + point(tool->getPosition()) : std::string()));
        }
        if (!playStage(bin->stage)) return false;
    }
    if (bin->stage <= 5)
        return fail("the tool stages did not end (stage " + std::to_string(bin->stage) + ")");
    return true;
}

bool RoomPlayer::playStage(int stage) {
    Dustbin* bin = cleaningLayer();
    Sprite* tool = bin->tools[size_t(stage)];
    const std::string name = "tool " + std::to_string(stage);
    if (!tool) return fail(name + " was never made");
    Vec2 home = bin->toolHome[size_t(stage)];
    if (!reachable(home, name + " at its home")) return false;
    // Kept in layer coordinates and updated by rubPiece, so the finger can be lifted where it last
    // was, on success or failure.
    finger_ = home;
    touch("down", bin->convertToWorldSpace(home));
    frames(1);
    if (bin->toolInHand != stage) {
        touch("up", bin->convertToWorldSpace(home));
        return fail(name + " could not be picked up at its home " + point(home));
    }
    const Vec2 tipOffset = tipFromFinger(stage, *tool);
    // The stage must be 1 to 5 here, since dirtOf returns null for other numbers.
    std::vector<Sprite*>& pieces = *dirtOf(*bin, stage);
    // The stage is checked before each piece because it can end while pieces are still left in the
    // loop.
    for (size_t i = 0; i < pieces.size() && bin->stage == stage; ++i) {
        if (finished(stage, pieces[i])) continue;
        if (!rubPiece(*bin, stage, i, tipOffset)) {
            touch("up", bin->convertToWorldSpace(finger_));
            return false;
        }
    }
    // A flicked broom item finishes when its flight ends.
    waitFor([&] { return bin->stage != stage; }, 2);
    frames(1);
    touch("up", bin->convertToWorldSpace(finger_));
    frames(1);
    // The wait above may run out without a result, so this check decides whether the stage passed.
    if (bin->stage == stage) {
        std::string left;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (!finished(stage, pieces[i])) left += " " + std::to_string(i) + " " + describe(pieces[i]);
        return fail(name + "'s stage did not end; not finished:" + left);
    }
    return true;
}

// Holds the tool still over one piece until the piece is finished or the stage has moved on;
// either counts as success.
bool RoomPlayer::rubPiece(Dustbin& bin, int tool, size_t i, Vec2 tipOffset) {
    Sprite* piece = (*dirtOf(bin, tool))[i];
    Sprite* target = targetOf(bin, tool, i);
    const std::string what =
        "tool " + std::to_string(tool) + ", piece " + std::to_string(i) + " " + describe(target);
    if (!target) return fail(what);
    // Aim the working end at the piece's middle; near a screen edge the finger stops at the edge, which
    // still does while the working end overlaps the piece.
    const eng::Rect box = target->getBoundingBox();
    // Subtracting the offset turns the wanted tip position into a finger position: a piece centred
    // on (500, 300) with offset (5, 140) puts the finger at (495, 160) in the layer.
    Vec2 aim = bin.convertToWorldSpace(box.center() - tipOffset);
    Vec2 onScreen{std::clamp(aim.x, 1.0f, kScreenW - 1), std::clamp(aim.y, 1.0f, kScreenH - 1)};
    // The clamped point goes back to layer coordinates, because the offset and the piece's box are
    // measured there.
    Vec2 finger = bin.convertToNodeSpace(onScreen);
    if (!tipTouches(bin, tool, finger + tipOffset, box))
        return fail(what + ": the finger would have to touch " + point(aim) + ", off the screen");
    finger_ = finger;
    touch("move", onScreen);
    if (waitFor([&] { return finished(tool, piece) || bin.stage != tool; }, 8)) return true;
    return fail(what + " was not cleaned: its opacity is " + std::to_string(piece->getOpacity()));
}

bool RoomPlayer::tipTouches(Dustbin& bin, int tool, Vec2 tip, const eng::Rect& piece) {
    // The web brush works with the marker's point, the other tools with its box.
    if (tool == 1) return piece.containsPoint(tip);
    // Only the marker's size is used; its box is placed around the planned tip, so overlap can be
    // tested before the finger moves. A 40 by 20 marker at (500, 300) starts at (480, 290).
    eng::Size s = bin.toolTip->getBoundingBox().size;
    eng::Rect marker(tip.x - s.width / 2, tip.y - s.height / 2, s.width, s.height);
    return marker.intersectsRect(piece);
}
