#include "game/shell/scene_router.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "game/shell/game_state.h"
#include "game/shell/loading.h"

#include <cstdio>
#include <iterator>

namespace {

struct Route {
    int code;
    const char* screen;
};

constexpr Route kRoutes[] = {
    {.code = 0, .screen = "Home"},
    {.code = 1, .screen = "BathRoom"},
    {.code = 2, .screen = "SaveLife"},
    {.code = 100, .screen = "LevelScreen"},
    {.code = 101, .screen = "HalloweenLevelScreen"},
    {.code = 111, .screen = "PlayArea"},
};

SceneFactory g_factories[std::size(kRoutes)] = {};

int routeIndex(int code) {
    for (size_t i = 0; i < std::size(kRoutes); ++i)
        if (kRoutes[i].code == code) return int(i);
    return -1;
}

} // namespace

bool setRoute(int code, SceneFactory make) {
    int i = routeIndex(code);
    if (i < 0) return false;
    g_factories[i] = make;
    return true;
}

void clearRoutes() {
    for (SceneFactory& make : g_factories) make = nullptr;
}

const char* routeScreenName(int code) {
    int i = routeIndex(code);
    return i < 0 ? nullptr : kRoutes[i].screen;
}

void NextScene1() {
    int i = routeIndex(NextNo);
    if (i < 0) return;
    if (!g_factories[i]) {
        std::fprintf(stderr, "no screen is connected to route %d (%s)\n", NextNo, kRoutes[i].screen);
        return;
    }
    // A rubbing sound's lock is freed by a timer of the screen that set it; a screen left mid-rub took
    // that timer along, and the next screen must not stay silent.
    soundON = false;
    eng::director().replaceScene(g_factories[i]());
}

void goThroughLoading() {
    eng::director().replaceScene(Loading::createScene());
}
