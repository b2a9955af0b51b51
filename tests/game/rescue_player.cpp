/*
 * Plays a rescue level by polling the node tree for an image, touching where it stands and letting
 * frames pass. playLevel fixes the order: the tools from kCut to kScrub, the hand, the feeding on
 * level 21, then the pulsing next button. Nodes are looked up afresh at each poll through screen_,
 * and finger_ carries the last touched point from one touch to the next so that a tool is lifted
 * where it was last moved.
 */
#include "rescue_player.h"

#include "engine/core/node.h"
#include "game/levels/rescue/save_life.h"

using eng::Node;
using eng::Vec2;

namespace {

// Judged by the centre alone, edges excluded: a centre at x = 1024 is out. Opacity plays no part,
// so useTool tests it separately.
bool onScreenNow(const Node* node) {
    Vec2 c = node->getWorldBoundingBox().center();
    return node->isVisible() && c.x > 0 && c.x < 1024 && c.y > 0 && c.y < 768;
}

// Depth first, a node before its children; the pointers are borrowed from the tree.
void collect(const Node* node, const std::string& image, std::vector<const Node*>& out) {
    if (node->imageName() == image) out.push_back(node);
    for (const auto& child : node->children()) collect(child.get(), image, out);
}

// The array is indexed by the tool constant, so its order must follow theirs.
const char* toolName(int tool) {
    static const char* const names[] = {"", "cut", "pick", "unlock", "wipe", "scrub", "feed"};
    return tool >= kCut && tool <= kFeed ? names[tool] : "?";
}

} // namespace

RescuePlayer::RescuePlayer(Script send, std::function<Node*()> screen)
    : ScriptDriver(std::move(send)), screen_(std::move(screen)) {}

bool RescuePlayer::playLevel(int level) {
    // One player may play several levels, so an earlier reason must not linger.
    failure.clear();
    Node* layer = screen_();
    // Building a std::string from a null pointer is undefined, hence the fallback to "".
    if (!layer || std::string(layer->className() ? layer->className() : "") != "SaveLife")
        return fail("no rescue level runs");
    for (int tool = kCut; tool <= kScrub; ++tool)
        if (!useTool(level, tool)) return false;
    if (!tapTheHand()) return false;
    if (level == 21 && !useTool(level, kFeed)) return false;
    auto pulsing = [&] {
        const Node* next = shown("Setting_next.png");
        return next && next->getNumberOfRunningActions() > 0;
    };
    return waitFor(pulsing, 5) || fail("the level is not done: the panel's next button does not pulse");
}

bool RescuePlayer::useTool(int level, int tool) {
    const RescueTool& t = kRescueToolTable[tool];
    const std::string what = std::string("the ") + toolName(tool) + " tool";
    const Node* icon = nullptr;
    // The tool's icon lights up when its turn comes.
    if (!waitFor(
            [&] {
                icon = shown(t.icon);
                return icon && icon->getOpacity() == 255;
            },
            5))
        return fail(what + ": its icon never lit up");
    touch("down", icon->getWorldBoundingBox().center());
    // The arrows stand on the places to treat now; from the next frame on they hop about them.
    std::vector<Vec2> places;
    for (const Node* arrow : showing("hint_Arrow.png"))
        if (onScreenNow(arrow)) places.push_back(arrow->getPosition());
    if (tool == kWipe)
        for (const RescueTarget& r : rescueLevelOf(level)->targets[kWipe]) places.push_back(onScreen(r.at));
    if (places.empty()) return fail(what + ": no arrow shows where it goes");
    frames(1);
    for (Vec2 place : places) {
        // A held item has to be dropped before the next can be taken, so each place gets its own
        // trip to the plate.
        if (tool == kPick) {
            probeAt(tool, place);
            // The plate slides in under the drop arrow.
            const Node* dropArrow = nullptr;
            auto arrowShows = [&] {
                for (const Node* arrow : showing("hint_Arrow.png"))
                    if (onScreenNow(arrow)) dropArrow = arrow;
                return dropArrow != nullptr;
            };
            if (!waitFor(arrowShows, 1)) return fail(what + ": no arrow over the plate");
            probeAt(tool, dropArrow->getPosition());
        } else {
            const int moves = tool == kWipe ? 110 : tool == kScrub ? 60 : 3;
            // Alternating sides makes each step a real move: three moves go to -5, +5, -5 around
            // the place.
            for (int i = 0; i < moves; ++i) probeAt(tool, place + Vec2{i % 2 ? 5.0f : -5.0f, 0});
        }
    }
    touch("up", finger_);
    frames(kFramesPerSecond / 2);
    return true;
}

bool RescuePlayer::tapTheHand() {
    const Node* hand = nullptr;
    if (!waitFor(
            [&] {
                hand = shown("HandIcon.png");
                return hand != nullptr;
            },
            3))
        return fail("the hand to tap never showed");
    // The fingertip is the picture's top-left corner.
    touch("tap", toScreen(hand->getPosition() + Vec2{5, -5}));
    return true;
}

// Works back from the tip to the finger: for place (500, 300), copy offset (10, 20) and probe
// offset (30, -5), the finger goes to (460, 285).
void RescuePlayer::probeAt(int tool, Vec2 place) {
    const RescueTool& t = kRescueToolTable[tool];
    touch("move", toScreen(place - t.copyOffset - t.probeOffset));
    frames(1);
}

Vec2 RescuePlayer::toScreen(Vec2 layerPoint) const {
    Node* layer = screen_();
    // With no layer left, the touch falls outside the screen.
    return layer ? layer->convertToWorldSpace(layerPoint) : Vec2{-100, -100};
}

std::vector<const Node*> RescuePlayer::showing(const std::string& image) const {
    std::vector<const Node*> out;
    if (Node* layer = screen_()) collect(layer->root(), image, out);
    return out;
}

const Node* RescuePlayer::shown(const std::string& image) const {
    for (const Node* n : showing(image))
        if (onScreenNow(n)) return n;
    return nullptr;
}

bool RescuePlayer::waitFor(const std::function<bool()>& done, double seconds) {
    // The layer is tested first, so `done` never runs without one. The qualified call matters: the
    // bare name would recurse.
    return ScriptDriver::waitFor([&] { return screen_() && done(); }, seconds);
}

void RescuePlayer::touch(const char* what, Vec2 p) {
    finger_ = p;
    ScriptDriver::touch(what, p);
}
