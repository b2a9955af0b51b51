/*
 * Gives the shared variables their start values in two places: as initializers at process start,
 * and as assignments in resetGameState for a new launch within the same process. The two lists
 * must stay in step.
 */
#include "game/shell/game_state.h"

#include "game/shell/app_links.h"

int ViewNo = 0;
int NextNo = 0;
int LevelX = 0;
int GameOverCounter = 0;
int SelectedPuzzel = 0;
int RateCounter = 0;
bool isFullAd = false;
bool isViewScale = false;
bool isReward = false;
float iDiffX = 0.0f;
float iSx = 1.0f;
float iSy = 1.0f;
float bgS = 1.0f;
unsigned int onSound = 0;
bool soundON = false;
int SelectedLevel = 1;
bool isSound = true;
bool isFirst = true;
bool isSplashScreen = true;
const char* AppActivityClassName = kActivityClassPath;

// Assigns the variables one by one, so one added above without a line here would carry its value
// over into the next launch in the same process.
void resetGameState() {
    ViewNo = 0;
    NextNo = 0;
    LevelX = 0;
    GameOverCounter = 0;
    SelectedPuzzel = 0;
    RateCounter = 0;
    isFullAd = false;
    isViewScale = false;
    isReward = false;
    iDiffX = 0.0f;
    iSx = 1.0f;
    iSy = 1.0f;
    bgS = 1.0f;
    onSound = 0;
    soundON = false;
    SelectedLevel = 1;
    isSound = true;
    isFirst = true;
    isSplashScreen = true;
    AppActivityClassName = kActivityClassPath;
}
