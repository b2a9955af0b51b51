/*
 * Runs one level of the word game, from reading its words to paying the reward and opening the
 * next level. init loads the level into words_, slots_, answer_ and wheel_, builds the nodes and
 * only then starts listening for touches. A touch on a tile starts a word, moving adds tiles, and
 * lifting the finger compares the word with those still missing. Found words and bought hints both
 * end in the same completion check. Much of the state lives in node scales: a letter at scale 0 is
 * still hidden, and the success panel is closed at 0 and open at 1.
 */
#include "game/minigames/play_area.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/sprite.h"
#include "engine/gfx/label.h"
#include "engine/gfx/lines.h"
#include "engine/gfx/particle_system.h"
#include "engine/platform/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/plist.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "game/minigames/word_layouts.h"
#include "game/minigames/word_list.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/node_helpers.h"
#include "game/shell/scene_router.h"
#include "game/shell/screen_frame.h"
#include "game/shell/stored_settings.h"

#include <algorithm>
#include <cstdio>

using namespace eng;

namespace {

constexpr int kHintPrice = 30;
// One drawer per line: the joins already made plus the loose line to the finger. Four tiles need
// three joins and one loose line, so 4 of the 5.
constexpr int kLineDrawers = 5;
constexpr const char* kFont = "DroidSans-Bold.ttf";
constexpr float kPreviewY = 600;

struct RewardRange {
    int lastLevel;
    int coins;
};
// Must stay in ascending order, since the first range that reaches the level wins: level 24 pays
// 10, level 25 pays 20.
constexpr RewardRange kRewards[] = {{24, 10}, {49, 20}, {74, 30}, {100, 40}};

struct HeaderLabel {
    float x, y;
    float size;
    int z;
};
constexpr HeaderLabel kLevelNumber{.x = 500, .y = 704, .size = 58, .z = 0};
constexpr HeaderLabel kRewardLabel{.x = 315, .y = 704, .size = 50, .z = 100};
constexpr HeaderLabel kCoinsLabel{.x = 680, .y = 704, .size = 50, .z = 100};
constexpr HeaderLabel kHintPriceLabel{.x = 826, .y = 683, .size = 30, .z = 100};

struct HeaderPicture {
    const char* image;
    float x, y;
    float scale = 1;
    int z = 0;
};
constexpr HeaderPicture kHeaderPictures[] = {
    {.image = "Score_Bord.png", .x = 512, .y = 694},
    {.image = "Level.png", .x = 456, .y = 708},
    {.image = "Coin.png", .x = 285, .y = 708, .z = 100},
    {.image = "Coin.png", .x = 650, .y = 708, .z = 100},
    {.image = "Coin_Small.png", .x = 842, .y = 718, .scale = 0.7f, .z = 100},
    {.image = "Book.png", .x = 758, .y = 315},
};

// The letter A gives "A.png": five characters and the terminator, which fit the eight bytes.
std::string letterImage(char c) {
    char name[8];
    std::snprintf(name, sizeof name, "%c.png", c);
    return name;
}

void playEffect(const char* file) {
    Engine::current().audio().playEffect(file);
}

// Every label of the word game: white letters with a blue outline.
Label* addLabel(Node* parent, const std::string& text, const HeaderLabel& at) {
    Label* label = parent->addChild(Label::createWithTTF(text, kFont, at.size), at.z);
    if (!label) return nullptr;
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({0, 9, 246, 255}, 3);
    // Anchored at the left edge, so a number that gains a digit grows to the right and its start
    // stays in place.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at.x, at.y);
    return label;
}

// Plays a one-off effect that removes itself when finished, so no pointer to it is kept.
void addBurst(Node* parent, const char* file, Vec2 at) {
    ParticleSystem* burst = parent->addChild(ParticleSystem::create(file), 1000);
    if (!burst) return;
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
}

bool contains(const Sprite* s, Vec2 p) {
    return s && s->getBoundingBox().containsPoint(p);
}

} // namespace

int PlayArea::rewardForLevel(int level) {
    for (const RewardRange& r : kRewards)
        if (level <= r.lastLevel) return r.coins;
    // A level beyond the last range is paid like the last range, 40 coins.
    return kRewards[std::size(kRewards) - 1].coins;
}

std::unique_ptr<Scene> PlayArea::createScene() {
    return sceneWithLayer<PlayArea>();
}

std::unique_ptr<Scene> openWordGame() {
    // Progress is the child's: a relaunch resumes the word game at the level it reached.
    int stored = Engine::current().settings().getInt("MiniGameLevel", 1);
    // init takes its level from SelectedLevel, so this must be set before the scene is created. A
    // stored 0 or a number past the last level starts again at 1.
    SelectedLevel = stored >= 1 && stored <= kWordLevelCount ? stored : 1;
    return PlayArea::createScene();
}

bool PlayArea::init() {
    if (!Layer::init()) return false;
    isFullAd = true;
    if (GameOverCounter == 3) GameOverCounter = 0;
    level_ = SelectedLevel;
    addScreenStrip(this);
    background_ = createSprite(this, "Main_bg.jpg", {512, 384}, bgS, 1);

    Files& files = Engine::current().files();
    std::string path = files.fullPathForFilename("Words.plist");
    if (path.empty()) Engine::current().missing().note("Words.plist");
    PlistResult list;
    // A list that was not found still goes to readWordLevel, so a missing file and a bad level
    // come back through the same error.
    list.missing = path.empty();
    if (!list.missing) list = readPlistFile(path);
    WordLevelResult read = readWordLevel(list, level_);
    if (!read.ok()) {
        refuseBrokenLevel(read.error);
        fitLayerToScreen(this);
        // Still a success: the refusal is only scheduled, and needs a living layer to run. No
        // touch listener exists yet, so no handler can reach the nodes that were never built.
        return true;
    }
    layout_ = read.level->layout;
    words_ = read.level->words;
    // words_ shrinks as words are found; slots_ keeps the full list, because the place of a word
    // in the grid is counted from it.
    slots_ = words_;
    answer_ = read.level->answer;
    wheel_ = read.level->wheel;

    buildHeader();
    buildGrid();
    buildWheel();
    buildButtons();

    // Comes after the building, because the handlers use the success panel and the line drawers
    // without checking that they exist.
    listener_ = director().input().addTouchListener(this);
    listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    // The back key starts to work two seconds after the level opens.
    scheduleOnce([this](float) { EnableKeyback(); }, 2.0f, "EnableKeyback");
    fitLayerToScreen(this);
    return true;
}

// A word list that breaks the rules cannot be played: the child is told and taken back to the map,
// and nothing of coins or progress changes.
void PlayArea::refuseBrokenLevel(const std::string& message) {
    std::fprintf(stderr, "word game level %d: %s\n", level_, message.c_str());
    // Put off with a zero delay so that the scene is not changed from inside init. The message is
    // captured by value because the read result is gone by then.
    scheduleOnce(
        [message](float) {
            Engine::current().alert().show(message, "Alert");
            NextNo = 100;
            goThroughLoading();
        },
        0.0f, "RefuseBrokenLevel");
}

void PlayArea::buildHeader() {
    for (const HeaderPicture& p : kHeaderPictures)
        if (Sprite* s = createSprite(this, p.image, {p.x, p.y}, p.z)) s->setScale(p.scale);
    addLabel(this, std::to_string(level_), kLevelNumber);
    addLabel(this, std::to_string(rewardForLevel(level_)), kRewardLabel);
    // The only header label kept, since a hint has to rewrite it.
    coinsLabel_ = addLabel(this, std::to_string(getCoins()), kCoinsLabel);
    addLabel(this, std::to_string(kHintPrice), kHintPriceLabel);
}

void PlayArea::buildGrid() {
    if (Sprite* board = createSprite(this, "Green_Bord.png", {486, 0})) {
        board->setAnchorPoint({0.5f, 1.0f});
        // The anchor is on the top edge, so this sets the top and the squash to 0.88 lifts the
        // bottom. A board 400 high has its top at 504 and its bottom at 152 instead of 104.
        board->setPositionY(board->getContentSize().height / 2 + 304);
        board->setScale(1, 0.88f);
    }
    setPositions();
}

// The boxes and their hidden letters, at the places the grid of this level's range gives.
void PlayArea::setPositions() {
    const GridLayout& grid = kGridLayouts[layout_];
    // Letter i belongs in box i of the grid. A sprite that could not be made is stored as null all
    // the same, so that the indexes of boxes_, letters_ and answer_ stay in step.
    for (size_t i = 0; i < answer_.size(); ++i) {
        const GridBox& at = grid.boxes[i];
        Sprite* box = createSprite(this, "EMPTY.png", {at.x, at.y});
        if (box) {
            box->setOpacity(150);
            box->setScale(at.scale);
        }
        Sprite* letter = createSprite(this, letterImage(answer_[i]), {at.x, at.y});
        if (letter) letter->setScale(0);
        boxes_.push_back(box);
        letters_.push_back(letter);
    }
}

void PlayArea::buildWheel() {
    std::span<const WheelSpot> spots = wheelSpots(int(wheel_.size()));
    // The places are shuffled, not the letters: tile i still stands for wheel_[i], which the
    // tracing relies on when it spells a word from tile indexes.
    std::vector<WheelSpot> order(spots.begin(), spots.end());
    for (int i = 0; i < 11; ++i) std::shuffle(order.begin(), order.end(), Engine::current().random());
    for (size_t i = 0; i < wheel_.size(); ++i) {
        Sprite* tile = createSprite(this, letterImage(wheel_[i]), {order[i].x, order[i].y});
        if (tile) tile->setTag(static_cast<unsigned char>(wheel_[i]));
        tiles_.push_back(tile);
    }
    for (int i = 0; i < kLineDrawers; ++i) drawers_.push_back(addChild(Lines::create(), 5));
}

void PlayArea::buildButtons() {
    homeButton_ = createSprite(this, "Home.png", {186, 715});
    hintButton_ = createSprite(this, "Hint.png", {842, 715});
    wordBurst_ = addChild(ParticleSystem::create("WordComplete.plist"), 1000);
    // Made once and kept stopped; showSlot moves it and restarts it for each word found.
    if (wordBurst_) wordBurst_->stopSystem();
    successPanel_ = addChild(Layer::create(), 300);
    // Scale 0 hides the panel. The touch handlers read this scale to tell whether the level is
    // over, so animating it would change what they accept.
    successPanel_->setScale(0);
    createSprite(successPanel_, "Black.png", {512, 384}, bgS, 1);
    createSprite(successPanel_, "congrate.png", {512, 484});
    nextButton_ = createSprite(successPanel_, "congrateNext.png", {512, 270});
}

void PlayArea::EnableKeyback() {
    KeyListener* keys = director().input().addKeyListener(this);
    keys->onKeyReleased = [this](KeyCode k) {
        if (k == KeyCode::Back) leaveGame(true);
    };
}

// --- Touches.

int PlayArea::tileAt(Vec2 point, bool skipUsed) const {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        if (!contains(tiles_[i], point)) continue;
        // A tile already in the word is passed over and the search goes on, so a letter tile
        // counts once per word and tracing back over it changes nothing.
        if (skipUsed && (int(i) == lastTile_ || std::find(used_.begin(), used_.end(), int(i)) != used_.end()))
            continue;
        return int(i);
    }
    return -1;
}

void PlayArea::pressButton(Sprite* button, double half, std::function<void()> then) {
    // Dips by 0.1 from the button's present scale and returns to it; `then` runs after twice
    // `half`, 0.3 s for 0.15.
    const float sx = button->getScaleX(), sy = button->getScaleY();
    button->run(seq(scaleTo(half, sx - 0.1f, sy - 0.1f), scaleTo(half, sx, sy), call(std::move(then))));
}

bool PlayArea::onTouchBegan(Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const float panelScale = successPanel_->getScaleX();
    if (panelScale != 0 && contains(nextButton_, p)) {
        // Stays disabled, so that further taps cannot start the move to the next level again.
        listener_->setEnabled(false);
        playEffect("Tap Button New.mp3");
        pressButton(nextButton_, 0.15, [this] { nextLevel(); });
        return true;
    }
    // With the panel open, every touch other than on the next button is swallowed here, including
    // one on the home button.
    if (panelScale == 1) return true;
    if (contains(homeButton_, p)) {
        listener_->setEnabled(false);
        playEffect("Other button.mp3");
        pressButton(homeButton_, 0.2, [] {});
        // The layer does the leaving itself; 0.4 s is the length of the button's dip, two halves
        // of 0.2 s.
        runAction(seq(delay(0.4), call([this] { leaveGame(false); })));
        return true;
    }
    // Ignored while the button is still dipping, so a quick double tap buys one hint, not two.
    if (contains(hintButton_, p) && hintButton_->getNumberOfRunningActions() == 0 &&
        hintButton_->getOpacity() == 255)
        pressButton(hintButton_, 0.15, [this] { hint(); });
    if (!idle_) return true;
    if (int tile = tileAt(p, false); tile >= 0) startSelection(tile);
    // Only a finger that started a word is followed; one resting beside the tiles leaves them free.
    return !idle_;
}

void PlayArea::onTouchMoved(Touch* touch) {
    if (successPanel_->getScaleX() == 1) return;
    finger_ = convertToNodeSpace(touch->getLocation());
    if (idle_ || segments_ >= kLineDrawers) return;
    // This drawer holds the loose line, redrawn from the last tile to the finger on each move; the
    // drawers before it hold finished joins.
    drawers_[segments_]->clear();
    drawers_[segments_]->drawSegment(lineStart_, finger_, 5, {0, 0, 0, 1});
    if (int tile = tileAt(finger_, true); tile >= 0) addTile(tile);
}

void PlayArea::onTouchEnded(Touch*) {
    if (successPanel_->getScaleX() == 1 || idle_) return;
    idle_ = true;
    for (Sprite* s : preview_) s->removeFromParent();
    preview_.clear();
    for (Lines* d : drawers_) d->clear();
    // Reads typed_, so it has to come before clearSelection empties it.
    checkString();
    clearSelection();
}

void PlayArea::clearSelection() {
    segments_ = 0;
    typed_.clear();
    used_.clear();
}

void PlayArea::startSelection(int tile) {
    playEffect("BlockTap.mp3");
    idle_ = false;
    lastTile_ = tile;
    lineStart_ = tiles_[tile]->getPosition();
    typed_ = std::string(1, wheel_[tile]);
    used_ = {tile};
    createTempBox();
}

void PlayArea::addTile(int tile) {
    playEffect("BlockTap.mp3");
    used_.push_back(tile);
    drawers_[segments_]->clear();
    drawers_[segments_]->drawSegment(lineStart_, tiles_[tile]->getPosition(), 5, {0, 0, 0, 1});
    // The join was just drawn from centre to centre in the current drawer; stepping on leaves it
    // there and gives the next drawer to the loose line.
    ++segments_;
    lastTile_ = tile;
    lineStart_ = tiles_[tile]->getPosition();
    typed_ += wheel_[tile];
    createTempBox();
}

// The letters traced so far, small, in a centred row above the wheel.
void PlayArea::createTempBox() {
    const float w = director().getWinSize().width;
    Sprite* letter = createSprite(this, letterImage(wheel_[lastTile_]), {0, kPreviewY});
    if (letter) {
        letter->setScale(0.5f);
        preview_.push_back(letter);
    }
    // The whole row is placed anew for each letter, 0.06 of the width apart around 0.75 of it.
    // Three letters stand at 0.69, 0.75 and 0.81.
    const float n = float(preview_.size());
    for (size_t i = 0; i < preview_.size(); ++i)
        preview_[i]->setPosition((0.75f + (float(i) - (n - 1) / 2) * 0.06f) * w, kPreviewY);
}

// --- Words.

void PlayArea::checkString() {
    // Searches only the words still missing, so tracing a word already found sounds like a
    // failure.
    auto found = std::find(words_.begin(), words_.end(), typed_);
    if (found == words_.end()) {
        playEffect("WordFailed.mp3");
        return;
    }
    // The first box of a word is the sum of the lengths before it: after words of 3 and 4 letters
    // the third starts at index 7.
    size_t first = 0;
    for (const std::string& slot : slots_) {
        if (slot == typed_) break;
        first += slot.size();
    }
    showSlot(first, typed_.size());
    playEffect("WordDone.mp3");
    words_.erase(found);
    waitThenComplete();
}

void PlayArea::showSlot(size_t first, size_t length) {
    const GridLayout& grid = kGridLayouts[layout_];
    for (size_t i = first; i < first + length; ++i)
        if (letters_[i]) letters_[i]->run(scaleTo(0.2, grid.boxes[i].scale));
    if (!wordBurst_) return;
    // Finds the middle of the word. Three letters give the second box twice; four give the second
    // and third, and the burst sits halfway between them.
    const GridBox& a = grid.boxes[first + (length - 1) / 2];
    const GridBox& b = grid.boxes[first + length / 2];
    wordBurst_->setPosition((a.x + b.x) / 2, a.y);
    wordBurst_->resetSystem();
}

// A second word found within the second starts the wait again.
void PlayArea::waitThenComplete() {
    // The background serves only as a timer here: stopping its actions cancels a wait in progress.
    // Without a background the check runs at once.
    if (!background_) return CompleteView();
    background_->stopAllActions();
    background_->run(seq(delay(1), call([this] { CompleteView(); })));
}

void PlayArea::CompleteView() {
    if (!words_.empty()) return CheckAlternet();
    // The reward is paid once, however the level was finished.
    if (completed_) return;
    // Set before paying, since a later check may arrive here again with words_ still empty.
    completed_ = true;
    ++GameOverCounter;
    changeCoins(rewardForLevel(level_));
    playEffect("ViewDone.mp3");
    successPanel_->setScale(1);
    const Size win = director().getWinSize();
    addBurst(this, "GameComplete.plist", {win.width / 2, win.height / 2});
}

void PlayArea::CheckAlternet() {
    // Hints can uncover the whole grid without a word being traced. Once no letter is at scale 0
    // the remaining words are dropped, and the next CompleteView finds the list empty and pays.
    for (const Sprite* letter : letters_)
        if (letter && letter->getScaleX() == 0) return;
    words_.clear();
    waitThenComplete();
}

void PlayArea::hint() {
    if (completed_) return;
    if (getCoins() < kHintPrice) {
        Engine::current().alert().show("You have not enough coins for hint.", "Alert");
        return;
    }
    auto hidden =
        std::find_if(letters_.begin(), letters_.end(), [](Sprite* s) { return s && s->getScaleX() == 0; });
    // Nothing left to show: no coins are taken, only the completion is checked.
    if (hidden == letters_.end()) return CheckAlternet();
    const size_t i = size_t(hidden - letters_.begin());
    // Charged only once a hidden letter is found. Exactly 30 coins are enough and leave 0.
    changeCoins(-kHintPrice);
    if (coinsLabel_) coinsLabel_->setString(std::to_string(getCoins()));
    addBurst(this, "Hint.plist", (*hidden)->getPosition());
    playEffect("HintTap.mp3");
    (*hidden)->setScale(0.001f);
    (*hidden)->run(scaleTo(0.2, kGridLayouts[layout_].boxes[i].scale));
    // The letter was set to 0.001 before growing, so it already counts as shown here and the last
    // hint can finish the level.
    CheckAlternet();
}

// --- Leaving.

void PlayArea::nextLevel() {
    // After the last level the game goes round to level 1. The new scene's init reads this value,
    // so it is set before the scene is replaced.
    SelectedLevel = SelectedLevel >= kWordLevelCount ? 1 : SelectedLevel + 1;
    SettingsStore& store = Engine::current().settings();
    store.setInt("MiniGameLevel", SelectedLevel);
    store.flush();
    director().replaceScene(PlayArea::createScene());
}

void PlayArea::leaveGame(bool byBackKey) {
    Engine::current().audio().stopAllEffects();
    // The home button has already disabled the listener by the time it gets here; the back key has
    // not.
    if (byBackKey && listener_) listener_->setEnabled(false);
    NextNo = 100;
    goThroughLoading();
}
