/*
 * Reads and writes the settings of the current engine's store. Each public function that changes
 * something flushes once at its end, while clearLevelFlags leaves that to its callers, so its 22
 * writes share their flush. The two launch functions test a stored value first and return without
 * writing when their work is already done.
 */
#include "game/shell/stored_settings.h"

#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
eng::SettingsStore& store() {
    return eng::Engine::current().settings();
}

void clearLevelFlags() {
    for (int level = kFirstCleanLevel; level <= kLastCleanLevel; ++level)
        store().setBool(levelCleanKey(level), false);
}
} // namespace

std::string levelCleanKey(int level) {
    return "LevelClean" + std::to_string(level);
}

void markLevelClean(int level) {
    store().setBool(levelCleanKey(level), true);
    store().flush();
}

int getCoins() {
    return store().getInt("Coins");
}

void setCoins(int coins) {
    store().setInt("Coins", coins);
    store().flush();
}

void changeCoins(int delta) {
    // Added in 64 bits because an int sum could overflow before it is clamped: 2147483640 plus 10
    // ends at 2147483647.
    int64_t sum = int64_t(store().getInt("Coins")) + delta;
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    store().setInt("Coins", int32_t(sum));
    store().flush();
}

void seedFirstLaunch(int dayOfMonth) {
    if (store().getBool("LaunchTime")) return;
    store().setBool("LaunchTime", true);
    store().setInt("Coins", 30);
    store().setInt("MiniGameLevel", 1);
    store().setInt("RateDate", dayOfMonth);
    store().setInt("FirstMail", 0);
    clearLevelFlags();
    store().setInt("close_clicked", 0);
    store().flush();
}

void resetLevelsOnNewDay(int dayOfMonth) {
    // A further launch on the same day number stops here and keeps the levels cleaned so far.
    if (store().getInt("FirstDate") == dayOfMonth) return;
    store().setInt("FirstDate", dayOfMonth);
    clearLevelFlags();
    store().flush();
}
