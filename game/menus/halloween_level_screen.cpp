/*
 * Lets the child pick one of four Halloween rooms from a page view, by swiping or with two arrows,
 * and start it or go back to the level map. Taps on the buttons arrive in SelectLevel, which tells
 * them apart by tag. The page view owns the current page: update copies it into page each frame
 * and sets the arrows to match. Leaving sets the shared globals ViewNo, NextNo or isFullAd first
 * and then calls goThroughLoading. The number of actions running on a button serves as its busy
 * flag, so an extra action on one changes which taps count.
 */
#include "game/menus/halloween_level_screen.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "game/menus/button_press.h"
#include "game/menus/completion_burst.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/node_helpers.h"
#include "game/shell/scene_router.h"
#include "game/shell/screen_frame.h"
#include "game/shell/stored_settings.h"

#include <algorithm>
#include <string>

using namespace eng;

namespace {

constexpr int kHomeTag = 100;
constexpr int kBackTag = 101;
constexpr int kNextTag = 102;
constexpr int kButtonZ = 100;
constexpr int kPagesZ = 2;
constexpr int kPageCount = 4;
// Page p starts room level p + 12; its button has tag p + 1.
constexpr int kFirstLevel = 12;

constexpr double kBackPulseWait = 2.0;
constexpr double kNextPulseWait = 2.5;
constexpr double kPageTurn = 0.35;
constexpr double kLeaveDelay = 0.4;
constexpr double kStartDelay = 1.0;

// State 0 is the plain picture and state 1 that of a cleaned level: tag 2, cleaned, gives
// "HLevel2_1.png".
std::string pagePicture(int tag, int state) {
    return "HLevel" + std::to_string(tag) + "_" + std::to_string(state) + ".png";
}

// After next on room 12, 13 or 14 the panel has already moved ViewNo on, so the map opens on the
// following room's page.
int startPage() {
    // ViewNo 13 opens page 1 and 15 opens page 3. Any other value, 12 included, opens page 0.
    return ViewNo >= 13 && ViewNo <= 15 ? ViewNo - kFirstLevel : 0;
}

} // namespace

std::unique_ptr<Scene> HalloweenLevelScreen::createScene() {
    return sceneWithLayer<HalloweenLevelScreen>();
}

bool HalloweenLevelScreen::init() {
    if (!Layer::init()) return false;
    page = startPage();
    strip = addScreenStrip(this);

    homeButton = addMenuButton("Setting_home.png", kHomeTag);
    backArrow = addMenuButton("HLevelBack.png", kBackTag);
    nextArrow = addMenuButton("HLevelNext.png", kNextTag);
    // Home and the back arrow hug the left edge, the next arrow the right one.
    if (homeButton) {
        Size s = homeButton->getContentSize();
        homeButton->setPosition(0.55f * s.width - iDiffX, 768 - 0.6f * s.height);
    }
    if (backArrow) backArrow->setPosition(0.55f * backArrow->getContentSize().width - iDiffX, 384);
    if (nextArrow) nextArrow->setPosition(iDiffX + 1024 - 0.55f * nextArrow->getContentSize().width, 384);
    // Each arrow must run exactly this one action while idle, because turnPage accepts a tap only
    // at a count of one.
    pulse(backArrow, kBackPulseWait);
    pulse(nextArrow, kNextPulseWait);

    createSprite(this, "HLevelBG.jpg", {512, 384}, bgS, 1.0f);
    addPages();

    touchListener = director().input().addTouchListener(this);
    touchListener->onTouchBegan = [this](Touch* t) {
        touchAt = convertTouchToNodeSpace(t);
        return true;
    };
    touchListener->onTouchMoved = [this](Touch* t) { touchAt = convertTouchToNodeSpace(t); };
    touchListener->onTouchEnded = [this](Touch* t) { touchAt = convertTouchToNodeSpace(t); };
    touchListener->setEnabled(true);
    // The Back key does nothing on this screen for the first 2 s; keyListener is set only when
    // this fires.
    scheduleOnce([this](float) { EnableKeyback(); }, 2.0f, "EnableKeyback");

    // The per-frame update follows the page view, and this screen does not rescale for the banner.
    scaleLayerToScreen(this);
    scheduleUpdate();
    return true;
}

Button* HalloweenLevelScreen::addMenuButton(const char* image, int tag) {
    Button* button = addChild(Button::create(image), kButtonZ, tag);
    if (!button) return nullptr;
    button->setZoomScale(0);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this](Button* sender, TouchEventType type) { SelectLevel(sender, type); });
    return button;
}

void HalloweenLevelScreen::addPages() {
    auto pages = PageView::create();
    // Widened by iDiffX on both sides and moved left by the same amount, so that the view covers
    // the whole visible width.
    pages->setContentSize({1024 + 2 * iDiffX, 800});
    pages->setPosition(-iDiffX, 0);
    pages->setTouchEnabled(true);
    pages->setBounceEnabled(true);
    pages->setSwallowTouches(false);
    pages->setInnerContainerSize({4096, 768});
    pages->setItemsMargin(150);
    // The layer takes ownership here; levelPages is only a pointer for later calls.
    levelPages = addChild(std::move(pages), kPagesZ);

    for (int tag = 1; tag <= kPageCount; ++tag) {
        Button* button = levelPages->addPage(Button::create(pagePicture(tag, 0)));
        if (!button) continue;
        button->setTouchEnabled(true);
        button->addTouchEventListener(
            [this](Button* sender, TouchEventType type) { SelectLevel(sender, type); });
        button->setZoomScale(0);
        button->setTag(tag);
        // Tag 1 stands for level 12, so tag 4 reads the key of level 15.
        if (Engine::current().settings().getBool(levelCleanKey(tag + kFirstLevel - 1)))
            button->loadTextures(pagePicture(tag, 1), pagePicture(tag, 1));
        levelButtons[tag - 1] = button;
    }
    // Set while the screen is made, before the first per-frame update reads the page back, and the
    // arrows with it: the screen is drawn once before its first update.
    levelPages->setCurrentPageIndex(std::min(page, int(levelPages->pageCount()) - 1));
    showArrowsOfPage();
}

// One round lasts the wait plus 1.2 s: 3.2 s for the back arrow and 3.7 s for the next arrow. The
// whole sequence counts as a single running action.
void HalloweenLevelScreen::pulse(Button* arrow, double wait) {
    if (!arrow) return;
    arrow->run(repeatForever(
        seq(delay(wait), scaleTo(0.3, 0.95f), scaleTo(0.3, 1.0f), scaleTo(0.3, 0.95f), scaleTo(0.3, 1.0f))));
}

void HalloweenLevelScreen::update(float) {
    // A swipe turns the page without passing through turnPage, so the index is read back from the
    // view.
    page = levelPages->getCurrentPageIndex();
    showArrowsOfPage();
}

// Opacity doubles as the arrow's on/off state: turnPage refuses an arrow that is not at 255. Both
// are shown first, then the one at an end is hidden, so leaving page 0 or 3 brings its arrow back.
void HalloweenLevelScreen::showArrowsOfPage() {
    for (Button* arrow : {backArrow, nextArrow})
        if (arrow) arrow->setOpacity(255);
    // An arrow that leads nowhere is hidden, and a hidden arrow does not react.
    if (backArrow && page == 0) backArrow->setOpacity(0);
    if (nextArrow && page == kPageCount - 1) nextArrow->setOpacity(0);
}

// Pages carry tags 1 to 4 and fall through to the default case, so a new menu button needs its own
// case and a tag outside that range.
void HalloweenLevelScreen::SelectLevel(Button* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || !sender) return;
    switch (sender->getTag()) {
    case kHomeTag:
        // Touch goes off before the 0.4 s wait, so that a second tap on home cannot queue another
        // departure.
        setMenuTouch(false);
        pressButton(sender, kHalloweenButtonSound);
        run(seq(delay(kLeaveDelay), call([this] { goToMap(); })));
        break;
    case kBackTag:
        turnPage(sender, -1, kBackPulseWait);
        break;
    case kNextTag:
        turnPage(sender, +1, kNextPulseWait);
        break;
    default:
        startLevel(sender);
        break;
    }
}

void HalloweenLevelScreen::turnPage(Button* arrow, int step, double pulseWait) {
    // Only a shown arrow that is doing nothing but its pulse: a second tap during the press is ignored.
    if (arrow->getOpacity() != 255 || arrow->getNumberOfRunningActions() != 1) return;
    // The pulse is stopped and the scale reset before the press, because dipButton returns to the
    // scale it finds. Caught at 0.95, the arrow would otherwise settle there.
    arrow->stopAllActions();
    arrow->setScale(1.0f);
    pressButton(arrow, kHalloweenButtonSound);
    page = std::clamp(page + step, 0, kPageCount - 1);
    levelPages->scrollToPage(page, kPageTurn);
    // Added while the 0.4 s dip still runs, so the arrow has two actions until the dip ends, and
    // taps in between are refused. The pulse's opening wait of at least 2 s keeps the two from
    // scaling the arrow at once.
    pulse(arrow, pulseWait);
}

void HalloweenLevelScreen::startLevel(Button* button) {
    int tag = button->getTag();
    // Only the button of the page being shown, and only once.
    if (button->getNumberOfRunningActions() != 0 || levelPages->getCurrentPageIndex() + 1 != tag) return;
    setMenuTouch(false);
    // Tag 3 gives 3 + 12 - 1 = 14. It is set before the delayed scene change, which sets only the
    // route.
    ViewNo = tag + kFirstLevel - 1;
    levelPages->setTouchEnabled(false);
    button->setTouchEnabled(false);
    pressButton(button, kHalloweenButtonSound);
    playCompletionBurst(this, {512, 384});
    // The 1 s delay outlasts the 0.4 s dip and gives the burst time to show.
    scheduleOnce([this](float) { ReplaceScene(); }, kStartDelay, "ReplaceScene");
}

void HalloweenLevelScreen::setMenuTouch(bool on) {
    for (Button* b : {homeButton, backArrow, nextArrow})
        if (b) b->setTouchEnabled(on);
}

void HalloweenLevelScreen::ReplaceScene() {
    NextNo = 1;
    goThroughLoading();
}

// Shared by the home button and the Back key, so both ways out arm the interstitial.
void HalloweenLevelScreen::goToMap() {
    isFullAd = true;
    NextNo = 100;
    goThroughLoading();
}

void HalloweenLevelScreen::EnableKeyback() {
    keyListener = director().input().addKeyListener(this);
    keyListener->onKeyReleased = [this](KeyCode key) {
        if (key != KeyCode::Back) return;
        // Both listeners go off before leaving, so a repeated Back press does not start the change
        // again.
        keyListener->setEnabled(false);
        touchListener->setEnabled(false);
        goToMap();
    };
    keyListener->setEnabled(true);
}
