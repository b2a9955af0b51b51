/*
 * Sends the game's ad requests to the engine's ads service, and its store, e-mail, sharing,
 * analytics and network requests to static methods of the app's activity. checkAds loads the
 * regular placements ahead of time; the rewarded video is loaded only when the player asks for it
 * and it is not ready.
 */
#include "game/shell/ads_helper.h"

#include "engine/core/engine.h"
#include "engine/platform/ads.h"
#include "engine/platform/bridge.h"
#include "engine/platform/system.h"
#include "game/shell/game_state.h"
#include "game/shell/im_listener.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

eng::AdsService& ads() {
    return eng::Engine::current().ads();
}

// The listener holds no state of its own, so one serves every launch.
IMListener g_listener;

void callActivity(const char* method, const char* signature, std::optional<std::string> arg = std::nullopt) {
    eng::Engine::current().bridge().callStaticMethod(AppActivityClassName, method, signature, arg);
}

// JNI descriptors: no argument and no result, or one string and no result. The choice must agree
// with whether callActivity is given an argument.
constexpr const char* kNoSignature = "()V";
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

} // namespace

namespace AdsHelper {

void AdsInit() {
    ads().setListener(&g_listener);
}

void checkAds() {
    for (const char* placement : {"home", "top_banner", "gameover"})
        if (!ads().isAvailable(placement)) ads().load(placement);
}

void showInterstitial() {
    ads().show("gameover");
}
void showBanner() {
    ads().show("home");
}
void hideBanner() {
    ads().hide("home");
}

void showRectangle() {
    ads().hide("home");
    ads().show("top_banner");
}

// Reverses showRectangle, and brings the home banner up even if it was hidden before.
void hideRectangle() {
    ads().show("home");
    ads().hide("top_banner");
}

void showRewardedAd() {
    if (ads().isAvailable("rewarded")) {
        ads().show("rewarded");
        return;
    }
    // This only starts the load; nothing here shows the video once it arrives.
    ads().load("rewarded");
    eng::Engine::current().alert().show(
        "The rewarding ads is not avaliable, Please Check your internet connection & try again.", "Alert");
}

void OpenPlayStore() {
    callActivity("PlayTo", kNoSignature);
}
void OpenEmail() {
    callActivity("openEmail", kNoSignature);
}

void OpenShare(const char* fileName) {
    // Whatever the platform's side does, it is only ever handed a picture of the game's own folder.
    if (!fileName || !eng::isBareFileName(fileName)) {
        std::fprintf(stderr, "share refused: \"%s\" is not a bare file name\n", fileName ? fileName : "");
        return;
    }
    callActivity("ShareTo", kStringSignature, std::string(fileName));
}

void logEvent(const char* name) {
    // Building a std::string from a null pointer is undefined, so null has to stop here.
    if (!name) return;
    callActivity("logEvent", kStringSignature, std::string(name));
}

void CheckNetwork() {
    callActivity("CheckNetwork", kNoSignature);
}

} // namespace AdsHelper
