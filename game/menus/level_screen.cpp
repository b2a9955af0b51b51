#include "game/menus/level_screen.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/gfx/particle_system.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "game/menus/button_press.h"
#include "game/menus/completion_burst.h"
#include "game/menus/level_map_content.h"
#include "game/menus/rate_layer.h"
#include "game/shell/ads_helper.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/node_helpers.h"
#include "game/shell/scene_router.h"
#include "game/shell/screen_frame.h"
#include "game/shell/stored_settings.h"

#include <cstdio>
#include <iterator>
#include <string>

using namespace eng;

namespace {

// How far the map scrolls, from the landscape's start to its last stop.
constexpr float kScrollLength = 11417.6f;
constexpr double kIntroScroll = 10.0;
constexpr double kIntroWait = 0.25;
// A touch that strays further than this from where it went down, in map units, is a drag, not a tap.
constexpr float kTapSlop = 5;
constexpr Vec2 kParked{999999, 999999};

// The hint hands are drawn above the whole screen.
constexpr float kHandGlobalZ = 100;

SettingsStore& store() {
    return Engine::current().settings();
}

bool isClean(int level) {
    return store().getBool(levelCleanKey(level));
}

std::string iconPicture(int level, int state) {
    return "Level" + std::to_string(level) + "_" + std::to_string(state) + ".png";
}

// Icon 12 stands for the Halloween series and is clean only when its first three rooms are.
bool iconShowsClean(int level) {
    if (level == 0 || level == 23 || level == 24) return false;
    if (level == 12) return isClean(12) && isClean(13) && isClean(14);
    return isClean(level);
}

int routeOfIcon(int level) {
    if (level >= 21) return 2;
    if (level >= 12 && level <= 14) return 101;
    if (level == 0) return 111;
    return 1;
}

float clampScroll(float x) {
    if (x > LevelScreen::scrollMax()) x = LevelScreen::scrollMax();
    if (LevelScreen::scrollMin() > x) x = LevelScreen::scrollMin();
    return x;
}

uint32_t randomNumber() {
    return Engine::current().random().next();
}

int firstHandIcon() {
    return kFirstHandBase + int(randomNumber() % kHandChoices);
}

int secondHandIcon() {
    return kSecondHandIcons[1 + randomNumber() % kHandChoices];
}

} // namespace

std::unique_ptr<Scene> LevelScreen::createScene() {
    return sceneWithLayer<LevelScreen>();
}

float LevelScreen::scrollMin() {
    return iDiffX - kScrollLength;
}

float LevelScreen::scrollMax() {
    return -iDiffX;
}

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    strip = addScreenStrip(this);

    homeButton = createSprite(this, "Setting_home.png", {0, 0}, 100);
    if (homeButton) {
        Size s = homeButton->getContentSize();
        homeButton->setPosition(0.55f * s.width - iDiffX, 768 - 0.6f * s.height);
    }

    mapLayer = addChild(Layer::create());
    mapLayer->setPositionX(0);
    addLandscape();

    if (ParticleSystem* snow = addChild(ParticleSystem::create("SnowParticle.plist"), 1000))
        snow->setPosition(512, 768);

    placeScroll();
    addIcons();
    addHandHint(&firstHandIcon);
    addHandHint(&secondHandIcon);

    touchListener = director().input().addTouchListener(this);
    touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    touchListener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    touchListener->setEnabled(true);

    scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");
    run(seq(delay(2.0), call([this] { offerRate(); })));
    fitLayerToScreen(this);
    return true;
}

void LevelScreen::addLandscape() {
    for (size_t k = 0; k < std::size(kMapTiles); ++k) {
        const MapTile& tile = kMapTiles[k];
        Sprite* bg = createSprite(mapLayer, "LevelBg" + std::to_string(tile.picture) + ".jpg",
                                  {kMapTileWidth * float(k), 384});
        if (!bg) continue;
        bg->setAnchorPoint({0, 0.5f});
        bg->setFlippedX(tile.mirrored);
        backgrounds[k] = bg;
    }
}

void LevelScreen::placeScroll() {
    if (isFirst) {
        // The first showing since launch shows the whole landscape once, from its far end back home.
        isFirst = false;
        LevelX = 0;
        mapLayer->setPositionX(scrollMin());
        mapLayer->run(seq(delay(kIntroWait), moveTo(kIntroScroll, {scrollMax(), 0})));
        return;
    }
    mapLayer->setPositionX(clampScroll(float(LevelX)));
}

void LevelScreen::addIcons() {
    for (const MapPicture& p : kMapHouses) createSprite(mapLayer, p.image, {p.x, p.y});

    for (int i = 0; i < kMapIconCount; ++i) {
        const MapIcon& icon = kMapIcons[i];
        if (!icon.exists) continue;
        Sprite* sprite = createSprite(mapLayer, iconPicture(i, 0), kParked, icon.z);
        if (!sprite) continue;
        sprite->setPosition(icon.x, icon.y);
        if (iconShowsClean(i)) sprite->setTexture(iconPicture(i, 1));
        levelIcons[i] = sprite;
    }

    for (const MapPicture& p : kMapTitles) createSprite(mapLayer, p.image, {p.x, p.y});
}

void LevelScreen::addHandHint(int (*pickIcon)()) {
    Sprite* hand = createSprite(mapLayer, "HandIcon.png", kParked);
    if (!hand) return;
    hand->setGlobalZOrder(kHandGlobalZ);
    // Its fingertip, the top-left corner, rests on the icon's centre.
    hand->setAnchorPoint({0, 1});
    hand->run(repeatForever(seq(call([hand, pickIcon] {
                                    const MapIcon& icon = kMapIcons[pickIcon()];
                                    hand->setPosition(icon.x, icon.y);
                                }),
                                repeat(seq(fadeIn(0.2), delay(0.25), fadeOut(0.1)), 3))));
}

void LevelScreen::offerRate() {
    if (store().getInt("close_clicked") == kRateSettled) return;
    if (RateCounter != 5 && RateCounter != 10 && RateCounter != 15) return;
    addChild(RateLayer::create(), kRatePopupZ, kMapRatePopupTag);
}

void LevelScreen::keybackOn() {
    keyListener = director().input().addKeyListener(this);
    keyListener->onKeyReleased = [this](KeyCode key) {
        if (key != KeyCode::Back) return;
        if (Node* popup = childByTag(kMapRatePopupTag)) {
            popup->removeFromParent();
            return;
        }
        isFullAd = true;
        touchListener->setEnabled(false);
        keyListener->setEnabled(false);
        NextNo = 0;
        goThroughLoading();
    };
    keyListener->setEnabled(true);
}

bool LevelScreen::rateOpen() const {
    return childByTag(kMapRatePopupTag) != nullptr;
}

bool LevelScreen::scrollingByItself() const {
    return mapLayer->getNumberOfRunningActions() > 0;
}

bool LevelScreen::onTouchBegan(Touch* touch) {
    // A press on the popup is no tap on the map, even when the popup has gone by the time it ends.
    if (rateOpen()) {
        isTap = false;
        return true;
    }
    touchStartInMap = mapLayer->convertTouchToNodeSpace(touch);
    Vec2 at = convertTouchToNodeSpace(touch);
    if (homeButton && homeButton->getBoundingBox().containsPoint(at) &&
        homeButton->getNumberOfRunningActions() == 0 && homeButton->getOpacity() == 255) {
        goHome();
        return true;
    }
    // The landscape runs fast under a finger that goes down during the intro: that is no tap.
    isTap = !scrollingByItself();
    lastTouchX = int(at.x);
    return true;
}

void LevelScreen::onTouchMoved(Touch* touch) {
    if (rateOpen()) return;
    Vec2 at = convertTouchToNodeSpace(touch);
    // While the intro runs the map ignores the finger but keeps track of it, so that a drag going on
    // after the intro takes the map from where the finger is rather than where it went down.
    if (scrollingByItself()) {
        lastTouchX = int(at.x);
        return;
    }
    // Measured before the map follows this move: the map has followed every move before it, so only a
    // move of more than a few units at once turns the touch into a drag.
    Vec2 inMap = mapLayer->convertTouchToNodeSpace(touch);
    mapLayer->setPositionX(mapLayer->getPositionX() + (at.x - float(lastTouchX)));
    if (touchStartInMap.distance(inMap) > kTapSlop) isTap = false;
    lastTouchX = int(at.x);
    // The unclamped place is kept; the next showing brings it back into range.
    LevelX = int(mapLayer->getPositionX());
    mapLayer->setPositionX(clampScroll(mapLayer->getPositionX()));
}

void LevelScreen::onTouchEnded(Touch* touch) {
    if (scrollingByItself() || rateOpen()) return;
    Vec2 inMap = mapLayer->convertTouchToNodeSpace(touch);
    // Where icons overlap the lower level number wins.
    for (int i = 0; i <= kLastTappableIcon; ++i) {
        Sprite* icon = levelIcons[i];
        if (icon && isTap && icon->getBoundingBox().containsPoint(inMap)) {
            chooseIcon(i);
            return;
        }
    }
}

void LevelScreen::chooseIcon(int level) {
    isTap = false;
    ViewNo = level;
    AdsHelper::logEvent(("Level_" + std::to_string(level)).c_str());
    touchListener->setEnabled(false);
    Sprite* icon = levelIcons[level];
    Size s = icon->getContentSize();
    playCompletionBurst(icon, {s.width / 2, s.height / 2});
    NextNo = routeOfIcon(level);
    run(seq(delay(1.0), call([] { goThroughLoading(); })));
}

void LevelScreen::goHome() {
    isFullAd = true;
    touchListener->setEnabled(false);
    pressButton(homeButton);
    run(seq(delay(0.4), call([] {
                Engine::current().audio().stopAllEffects();
                NextNo = 0;
                goThroughLoading();
            })));
}
