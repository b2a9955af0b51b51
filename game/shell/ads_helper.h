#pragma once
// The game's thin layer over the ads service and the app's activity. Placements: "home" (the banner,
// normally always on), "top_banner" (while a loading screen is up), "gameover" (the interstitial) and
// "rewarded" (a rewarded video). The activity's methods open the store page, e-mail, sharing and
// analytics; a method the platform does not know does nothing.

namespace AdsHelper {

// Installs the game's ads listener (IMListener).
void AdsInit();
// Asks for "home", "top_banner" and "gameover", each only when it is not ready.
void checkAds();
void showInterstitial();
void showBanner();
void hideBanner();
// While a loading screen is up the top banner takes the home banner's place.
void showRectangle();
void hideRectangle();
// Shows the rewarded video, or asks for one and tells the player it is not there yet.
void showRewardedAd();

void OpenPlayStore();
void OpenEmail();
// Shares a picture the game saved in its writable folder; only a bare file name is passed on.
void OpenShare(const char* fileName);
void logEvent(const char* name);
void CheckNetwork();

} // namespace AdsHelper
