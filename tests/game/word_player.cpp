/*
 * Plays a word-game level by sending touch lines to the scripted driver and reading the scene tree
 * to decide where they go. playLevel reads the level's words, gives each to trace, then waits for
 * the panel; tapNext presses that panel's button. Both find pictures through findImage, which asks
 * screen_ for the layer afresh on each call. Failures go through fail, and playLevel clears the
 * old reason first.
 */
#include "word_player.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/files.h"
#include "engine/platform/plist.h"
#include "game/minigames/word_list.h"

using eng::Node;
using eng::Vec2;

namespace {

// The level's panel grows in over a second after the last word.
constexpr int kPanelFrames = 66;

// Searches depth first, testing a node before its children, and returns the first match. A
// negative tag accepts any tag.
const Node* findIn(const Node* node, const std::string& image, int tag) {
    if (node->imageName() == image && (tag < 0 || node->getTag() == tag)) return node;
    for (const auto& child : node->children())
        if (const Node* found = findIn(child.get(), image, tag)) return found;
    return nullptr;
}

} // namespace

WordPlayer::WordPlayer(Script send, std::function<Node*()> screen)
    : ScriptDriver(std::move(send)), screen_(std::move(screen)) {}

bool WordPlayer::playLevel(int level) {
    failure.clear();
    const std::string path = eng::Engine::current().files().fullPathForFilename("Words.plist");
    WordLevelResult words = readWordLevel(eng::readPlistFile(path), level);
    if (!words.ok()) return fail("word level " + std::to_string(level) + ": " + words.error);
    for (const std::string& w : words.level->words)
        if (!trace(w)) return false;
    frames(kPanelFrames);
    return panelShown() || fail("word level " + std::to_string(level) + ": its panel never showed");
}

bool WordPlayer::trace(const std::string& letters) {
    std::vector<Vec2> tiles;
    // The tiles are located before the finger goes down, so a missing letter returns without
    // leaving a touch held.
    for (char c : letters) {
        // The tag must equal the character code as well: for 'A' the picture is "A.png" and the
        // tag 65.
        const Node* tile = findImage(std::string(1, c) + ".png", int(c));
        if (!tile) return fail(std::string("no tile for the letter ") + c + " of " + letters);
        tiles.push_back(tile->getWorldBoundingBox().center());
    }
    Vec2 at = tiles[0];
    touch("down", at);
    for (size_t i = 1; i < tiles.size(); ++i) {
        frames(1);
        // A halfway stop precedes each tile: from (100, 100) to (200, 140) the finger passes (150,
        // 120).
        touch("move", {(at.x + tiles[i].x) / 2, (at.y + tiles[i].y) / 2});
        frames(1);
        touch("move", tiles[i]);
        at = tiles[i];
    }
    frames(1);
    touch("up", at);
    frames(1);
    return true;
}

bool WordPlayer::panelShown() const {
    const Node* next = findImage("congrateNext.png", -1);
    // The button exists while its parent is still growing, so the parent's scale has to reach
    // exactly 1.
    return next && next->parent() && next->parent()->getScaleX() == 1;
}

bool WordPlayer::tapNext() {
    const Node* next = findImage("congrateNext.png", -1);
    if (!next || !panelShown()) return fail("no next button on the word level's panel");
    Vec2 at = next->getWorldBoundingBox().center();
    touch("tap", at);
    return true;
}

const Node* WordPlayer::findImage(const std::string& image, int tag) const {
    Node* layer = screen_();
    return layer ? findIn(layer->root(), image, tag) : nullptr;
}
