#pragma once
// The stored settings, kept in the engine's settings store under literal keys:
//   "LaunchTime"    bool  the first-launch seeding has been done
//   "Coins"         int   coin balance, spent on word-game hints
//   "MiniGameLevel" int   the word-game level after its last advance
//   "RateDate"      int   day of the month on which the home screen never offers the rate popup
//   "FirstMail"     int   times the home screen has scheduled the rate popup (stops at 3)
//   "close_clicked" int   times the rate popup was closed, or 6: rated or sent away, never ask again
//   "FirstDate"     int   day of the month of the latest launch that started a new day
//   "LevelClean%d"  bool  level %d has been cleaned
#include <string>

// The first and last level whose clean flag the launch rules clear; level 0, the word game, has a flag
// that nothing writes.
inline constexpr int kFirstCleanLevel = 1;
inline constexpr int kLastCleanLevel = 22;

// "LevelClean%d" for a level number.
std::string levelCleanKey(int level);
// Marks a level clean and writes it through at once: a child who closes the game right after finishing
// keeps the clean level.
void markLevelClean(int level);

int getCoins();
void setCoins(int coins);
// Adds delta to the stored balance without a floor (callers check the balance first); a sum beyond the
// 32-bit range stops at its end rather than wrapping round.
void changeCoins(int delta);

// When "LaunchTime" is not yet true: the values of a fresh install, then a flush.
void seedFirstLaunch(int dayOfMonth);
// When "FirstDate" is not today's day of the month: every level from 1 to 22 becomes dirty again.
void resetLevelsOnNewDay(int dayOfMonth);
