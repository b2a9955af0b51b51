#pragma once
// The game's run-time state: plain process-wide variables that every screen reads and writes directly.
// None of them is saved; the stored settings live in the settings store (stored_settings.h).

// Current level: 0 the word game, 1 to 20 the rooms (12 to 15 the Halloween series), 21 and 22 the
// rescue levels, 100 when the home screen is up and no level is chosen.
extern int ViewNo;
// Routing code of the scene the next loading screen opens (scene_router.h).
extern int NextNo;
// Where the level map's scrolling layer was left, so the map reopens there.
extern int LevelX;
// Word levels completed since the word game last started with it at 3.
extern int GameOverCounter;
// Which picture puzzle the puzzle popup shows.
extern int SelectedPuzzel;
// Next taps on the level-complete panel since launch; the map offers the rate popup at 5, 10 and 15.
extern int RateCounter;
// An interstitial is due at the next loading screen.
extern bool isFullAd;
// The "home" banner has arrived: iSy holds the squeezed value and scaled screens re-apply it once.
extern bool isViewScale;
// The ads service granted a reward.
extern bool isReward;
// Half the visible width beyond the 1024-unit design width, in layer units.
extern float iDiffX;
// The scale of every full-screen layer.
extern float iSx;
extern float iSy;
// Horizontal scale of full-screen backgrounds so that they cover the visible width.
extern float bgS;
// Effect id of the tool sound a rub started, and whether it is still playing.
extern unsigned int onSound;
extern bool soundON;
// Current word-game level, 1 to 100.
extern int SelectedLevel;
// The home screen's sound switch; every launch starts with sound on.
extern bool isSound;
// The level map has not been shown since launch (its first showing plays the intro scroll).
extern bool isFirst;
// The next loading screen is the first since launch: the logo fills up instead of the loading label.
extern bool isSplashScreen;
// Class path of the app's activity, owner of the static methods the game calls.
extern const char* AppActivityClassName;

// Puts every variable back to its value at process start (a new launch in the same process, as in tests).
void resetGameState();
