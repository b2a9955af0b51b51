#include "game/shell/im_listener.h"

#include "engine/core/engine.h"
#include "game/shell/game_state.h"

void IMListener::onAdLoaded(const std::string& name) {
    // Exactly "home": other banners, and names that merely begin with it, leave the layout alone.
    if (name != "home") return;
    eng::Engine::current().ads().show("home");
    iSy = kBannerSqueezedScaleY;
    isViewScale = true;
}

void IMListener::onAdClosing(const std::string& name) {
    if (name == "gameover" || name == "rewarded") eng::Engine::current().ads().load(name);
}

void IMListener::onRewarded(const std::string&, const std::string&, double) {
    isReward = true;
}
