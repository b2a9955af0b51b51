/*
 * Builds the main menu and answers its presses. init lays the screen out from back to front, then
 * hooks up touch and, later, the back key; onTouchBegan tests the finger against the button
 * pictures and hands over to one handler per button. The handlers of the small buttons switch the
 * touch listener off for a moment, and those that lead out of the game pass their last step to
 * ParentGate as a callback. Play goes on through NextLevel instead. The sound state lives in the
 * shared isSound, which applySound turns into a picture and two volumes.
 */
#include "game/menus/home.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/gfx/animation.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/render_texture.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "engine/skeleton/skeleton_node.h"
#include "game/menus/button_press.h"
#include "game/menus/completion_burst.h"
#include "game/menus/parent_gate.h"
#include "game/menus/rate_layer.h"
#include "game/shell/ads_helper.h"
#include "game/shell/app_links.h"
#include "game/shell/game_state.h"
#include "game/shell/layer_scene.h"
#include "game/shell/node_helpers.h"
#include "game/shell/scene_router.h"
#include "game/shell/screen_fit.h"
#include "game/shell/screen_frame.h"

#include <cstdio>

using namespace eng;

namespace {

// Repeated this many times the title's and the play button's breathing never ends in practice.
constexpr unsigned kEndless = 4294967295u;
// Seconds the touch listener stays off after a press on a small button, so a quick second tap does
// not press again.
constexpr float kTouchLock = 0.42f;
// Music plays at a tenth of full volume while effects play at 1.0, so clicks stay audible over it.
constexpr float kSoundOnMusicVolume = 0.1f;

struct Placed {
    const char* image;
    float x, y;
};

constexpr Placed kStreet[] = {
    {.image = "MainScreenHouse.png", .x = 542, .y = 490},
    {.image = "MainScreenDust.png", .x = 585, .y = 143},
    {.image = "MainScreenDust2.png", .x = 469, .y = 125},
};

// The small buttons, all near the right edge, so they keep their distance to it on wide screens.
struct SmallButton {
    // The field of Home that receives the sprite, which lets one loop fill five different
    // pointers. It becomes null when the sprite cannot be made.
    Sprite* Home::*member;
    const char* image;
    float x, y;
    int z;
};

// A button that could not be created is null and simply counts as not hit. The bounding box is in
// the parent's coordinates, so the point must be given in this layer's space.
bool inside(const Sprite* button, Vec2 at) {
    return button && button->getBoundingBox().containsPoint(at);
}

// Needs a button that exists; callers ask inside first, which rules out null.
bool idle(const Sprite* button) {
    return button->getNumberOfRunningActions() == 0;
}

void openPage(const char* url) {
    Engine::current().url().open(url);
}

} // namespace

std::unique_ptr<Scene> Home::createScene() {
    return sceneWithLayer<Home>();
}

bool Home::init() {
    if (!Layer::init()) return false;
    // The level map stores the chosen icon's number here, 0 to 22, so 100 cannot be mistaken for
    // one of them.
    ViewNo = 100;
    strip = addScreenStrip(this);

    Audio& audio = Engine::current().audio();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("bgmusic.mp3", true);

    background = createSprite(this, "MainBg.jpg", {512, 384});
    // captureForShare takes this stretch off for the picture and must put the same value back.
    if (background) background->setScaleX(bgS);
    addScenery();
    addBouncingCharacter();
    if (ParticleSystem* snow = addChild(ParticleSystem::create("SnowParticle.plist")))
        snow->setPosition(512, 768);
    addPlayButton();
    addGuide();
    addSmallButtons();
    // Has to follow addSmallButtons, because it also sets the sound button's picture, and the
    // start of the music, whose volume it sets.
    applySound();
    offerRate();

    touchListener = director().input().addTouchListener(this);
    touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [](Touch*) {};
    touchListener->onTouchEnded = [](Touch*) {};
    // Until this fires the menu has no key listener, so a back press in the first two seconds does
    // not end the game from here.
    scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");
    fitLayerToScreen(this);
    return true;
}

void Home::addScenery() {
    for (const Placed& p : kStreet) createSprite(this, p.image, {p.x, p.y});

    if (Sprite* fountain = createSprite(this, "6Fountain1.png", {909, 272})) {
        fountain->setScale(0.85f);
        auto water = Animation::create({"6Fountain1.png", "6Fountain2.png", "6Fountain3.png",
                                        "6Fountain4.png", "6Fountain5.png", "6Fountain6.png"},
                                       0.2f);
        fountain->run(repeatForever(animate(water)));
    }

    // A black veil at opacity 200 of 255, added after the background and the street so that it
    // darkens them. The title and the buttons have higher z values and stay bright.
    if (Sprite* dusk = createSprite(this, "Black.png", {512, 384})) {
        dusk->setOpacity(200);
        dusk->setScale(2.0f);
    }

    // The first half second grows the title from 1.0 to 1.1; from then on it swings between 1.1
    // and 1.2.
    if (Sprite* title = createSprite(this, "MainTitle.png", {540, 650}, 10))
        title->run(repeat(seq(scaleTo(0.5, 1.1f), scaleTo(0.5, 1.2f)), kEndless));
}

void Home::addBouncingCharacter() {
    SkeletonNode* character = addChild(SkeletonNode::create("skeleton.json", "skeleton.atlas", 1.0f));
    if (!character) return;
    character->setPosition(-500, 10);
    character->setAnimation(1, "Idle", true);
    character->setScale(1.25f);
    ParticleSystem* trail = character->addChild(ParticleSystem::create("bhavandar.plist"));
    if (trail) trail->setPosition(0, 250);

    // It hops on the spot while it crosses the screen once, trailing stars.
    character->run(repeatForever(jumpBy(1.0, {0, 0}, 50, 1)));
    // Runs beside the hop: both actions are relative, so their movements add up. The crossing goes
    // from x = -500 to 1548, past both edges of the 1024-wide design. The trail is a child of the
    // character, so its pointer stays good as long as this action can run.
    character->run(seq(moveBy(7.0, {2048, 0}), call([trail] {
                           if (trail) trail->stopSystem();
                       })));
}

void Home::addPlayButton() {
    playButton = createSprite(this, "HomePlay.png", {iDiffX + 704, 256}, 10);
    if (!playButton) return;
    // Starts invisible at scale 0 and springs up to full size before the breathing begins.
    playButton->setScale(0);
    playButton->run(seq(elasticOut(scaleTo(1.0, 1.0f), 1.0f),
                        repeat(seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f)), kEndless)));
    Size size = playButton->getContentSize();
    // As a child of the button the ring breathes with it. Child positions count from the button's
    // lower left corner, so half its size is the centre.
    if (Sprite* ring = createSprite(playButton, "HomePlay2.png", {size.width / 2, size.height / 2}))
        ring->run(repeatForever(rotateBy(1.0, 360)));
}

void Home::addGuide() {
    SkeletonNode* guide =
        addChild(SkeletonNode::create("Level_screen.json", "Level_screen.atlas", 1.0f), 102);
    if (!guide) return;
    // The visible left edge lies at -iDiffX, so the guide starts 370 units outside it, and the
    // walk of 600 ends 230 units inside it on any screen width.
    guide->setPosition(-370 - iDiffX, 0);
    guide->setAnimation(1, "Idle", false);
    guide->setScale(0.75f);
    if (Sprite* shadow = createSprite(guide, "20shadow1.png", {20, 30}, -1)) shadow->setScale(4.2f);

    // Walks in from the left edge, then waves every five seconds.
    guide->run(seq(delay(0.5), elasticOut(moveBy(1.0, {600, 0}), 0.3f),
                   repeat(seq(delay(5.0), call([guide] {
                                  guide->clearTrack(0);
                                  // setAnimation replaces what track 1 is playing; the two calls
                                  // after it queue up, so one round is Idle, Tap, Idle.
                                  guide->setAnimation(1, "Idle", false);
                                  guide->addAnimation(1, "Tap", false, 0);
                                  guide->addAnimation(1, "Idle", false, 0);
                              })),
                          kEndless)));
}

void Home::addSmallButtons() {
    const SmallButton buttons[] = {
        {.member = &Home::privacyButton, .image = "PrivacyPolicy.png", .x = 920, .y = 708, .z = 101},
        {.member = &Home::soundButton, .image = "Setting_Sound_on.png", .x = 492, .y = 225, .z = 100},
        {.member = &Home::rateButton, .image = "Setting_Rate_Us.png", .x = 622, .y = 82, .z = 100},
        {.member = &Home::moreButton, .image = "Setting_more.png", .x = 829, .y = 82, .z = 100},
        {.member = &Home::shareButton, .image = "Setting_share.png", .x = 916, .y = 225, .z = 100},
    };
    // With iDiffX at 100 the privacy button lands at x = 1020, still 104 units from the right edge
    // at 1124.
    for (const SmallButton& b : buttons)
        this->*b.member = createSprite(this, b.image, {iDiffX + b.x, b.y}, b.z);
}

// Brings the picture and both volumes in line with isSound. Muting only sets the volumes to 0: the
// music keeps running and is heard again from wherever it has got to.
void Home::applySound() {
    if (soundButton) soundButton->setTexture(isSound ? "Setting_Sound_on.png" : "Setting_Sound_Off.png");
    Audio& audio = Engine::current().audio();
    audio.setEffectsVolume(isSound ? 1.0f : 0.0f);
    audio.setBackgroundMusicVolume(isSound ? kSoundOnMusicVolume : 0.0f);
}

void Home::offerRate() {
    // A few later days, never on the day of the first launch, and never once the player has answered.
    SettingsStore& store = Engine::current().settings();
    int today = Engine::current().clock().today().day;
    int offered = store.getInt("FirstMail");
    // Stored counts of 0, 1 and 2 pass the first test, 3 does not.
    if (offered > 2 || store.getInt("close_clicked") == kRateSettled || today == store.getInt("RateDate"))
        return;
    // Counted and flushed before the popup appears, so leaving the menu within the next second
    // still uses up one offer.
    store.setInt("FirstMail", offered + 1);
    store.flush();
    // The tag is what onTouchBegan looks for to keep the menu still while the popup is up.
    run(seq(delay(1.0), call([this] { addChild(RateLayer::create(), kRatePopupZ, kHomeRatePopupTag); })));
}

void Home::NextLevel() {
    // goThroughLoading takes no argument, so the destination has to be in NextNo before the call.
    NextNo = 100;
    goThroughLoading();
}

// Needs the listener that init creates. The listener comes back by a timer, not when the press or
// the gate ends.
void Home::touchStop(float seconds) {
    touchListener->setEnabled(false);
    scheduleOnce([this](float) { touchListener->setEnabled(true); }, seconds, "touchStop");
}

void Home::keybackOn() {
    keyListener = director().input().addKeyListener(this);
    keyListener->onKeyReleased = [](KeyCode key) {
        if (key == KeyCode::Back) director().end();
    };
    keyListener->setEnabled(true);
}

// The buttons act at once: no finger is followed, so a resting thumb blocks none of them.
bool Home::onTouchBegan(Touch* touch) {
    if (childByTag(kHomeRatePopupTag)) return false;
    Vec2 at = convertTouchToNodeSpace(touch);

    // Share and privacy are skipped while an action still runs on them. The play button gets no
    // such test because its breathing never ends: it would never count as idle.
    if (inside(shareButton, at) && idle(shareButton))
        share();
    else if (inside(privacyButton, at) && idle(privacyButton))
        privacy();
    else if (inside(playButton, at))
        play();

    // Tested whatever the first group did, so where pictures overlap one touch presses two buttons.
    if (inside(rateButton, at))
        rate();
    else if (inside(moreButton, at))
        more();
    else if (inside(soundButton, at))
        sound();
    return false;
}

void Home::share() {
    AdsHelper::logEvent("share_event");
    touchStop(kTouchLock);
    pressButton(shareButton);
    // While the share button fades in again it does not react, so one tap makes one picture.
    shareButton->run(fadeIn(2.0));
    // The picture is made only once a grown-up has let it leave the game.
    ParentGate::open(this, [this] {
        // The gate has already removed itself when this runs, so it does not show in the picture.
        // If the picture fails, the share sheet stays closed.
        if (!captureForShare()) return;
        run(seq(delay(0.3), call([] { AdsHelper::OpenShare(kSharePicture); })));
    });
}

bool Home::captureForShare() {
    TextureCache& textures = Engine::current().textures();
    textures.removeAll();
    textures.removeUnused();

    auto target = RenderTexture::create(int(kDesignWidth), int(kDesignHeight));
    // Nothing on the screen has been changed yet, so there is nothing to put back.
    if (!target) return false;
    target->setPosition(kDesignWidth / 2, kDesignHeight / 2);

    Sprite* buttons[] = {playButton, soundButton, rateButton, moreButton, shareButton, privacyButton};
    for (Sprite* b : buttons)
        if (b) b->setVisible(false);
    // The picture has the design size, so the sideways stretch for the device's screen is taken
    // off the layer and the background while it is drawn.
    setScaleX(1.0f);
    if (background) background->setScaleX(1.0f);

    // The result is kept rather than returned at once, so that the buttons and scales below are
    // restored after a failed drawing too.
    bool drawn = target->render(this);

    // Shows each existing button whatever its state was before; a button hidden on purpose would
    // reappear here.
    for (Sprite* b : buttons)
        if (b) b->setVisible(true);
    if (background) background->setScaleX(bgS);
    setScale(iSx, iSy);

    // Sharing an old or missing picture would show the player something they did not see.
    if (!drawn || !target->saveToFile(kSharePicture)) {
        std::fprintf(stderr, "the share picture %s could not be made\n", kSharePicture);
        return false;
    }
    return true;
}

void Home::privacy() {
    AdsHelper::logEvent("privacy_event");
    touchStop(kTouchLock);
    pressButton(privacyButton);
    // If the gate cannot be built or one is already open, the callback is dropped and the page
    // stays closed.
    ParentGate::open(this, [] { openPage(kPrivacyPage); });
}

void Home::play() {
    // Play sets no timer to switch the listener on again, since the screen is left a second later.
    touchListener->setEnabled(false);
    // Ends the entrance and the old breathing, which would otherwise pull at the scale together
    // with the new one. A press during the entrance thus jumps to full size.
    playButton->stopAllActions();
    playButton->setScale(1);
    playButton->setRotation(0);
    playButton->run(repeatForever(seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f))));
    playCompletionBurst(this, playButton->getPosition());
    scheduleOnce([this](float) { NextLevel(); }, 1.0f, "NextLevel");
}

void Home::rate() {
    AdsHelper::logEvent("rate_event");
    touchStop(kTouchLock);
    pressButton(rateButton);
    ParentGate::open(this, [] { AdsHelper::OpenPlayStore(); });
}

void Home::more() {
    AdsHelper::logEvent("more_event");
    touchStop(kTouchLock);
    pressButton(moreButton);
    ParentGate::open(this, [] { openPage(kDeveloperPage); });
}

void Home::sound() {
    AdsHelper::logEvent("sound_event");
    touchStop(kTouchLock);
    // The click plays at the volume in force before the switch.
    pressButton(soundButton);
    // Must change before applySound, which reads it: from on to off, the button gets the Off
    // picture and both volumes become 0.
    isSound = !isSound;
    applySound();
}
