/*
 * Builds the game object for a host and hands over its desktop links. createGlimmerGame first
 * fills the router from kScreens, then makes the GameApp, so the listed screens have their routes
 * before the application exists. A new screen needs one row with a code of its own.
 */
#include "game/glimmer_game.h"

#include "game/levels/rescue/save_life.h"
#include "game/levels/room/bath_room.h"
#include "game/menus/halloween_level_screen.h"
#include "game/menus/home.h"
#include "game/menus/level_screen.h"
#include "game/minigames/play_area.h"
#include "game/shell/app_links.h"
#include "game/shell/game_app.h"
#include "game/shell/scene_router.h"

namespace {

struct Screen {
    int code;
    SceneFactory make;
};

// The screens the router opens, by their routing code.
const Screen kScreens[] = {
    {.code = 0, .make = &Home::createScene},
    {.code = 1, .make = &BathRoom::createScene},
    {.code = 2, .make = &SaveLife::createScene},
    {.code = 100, .make = &LevelScreen::createScene},
    {.code = 101, .make = &HalloweenLevelScreen::createScene},
    {.code = 111, .make = &openWordGame},
};

void connectScreens() {
    // Old routes go first, so a second game starts from this table alone.
    clearRoutes();
    for (const Screen& s : kScreens) setRoute(s.code, s.make);
}

} // namespace

std::unique_ptr<eng::Application> createGlimmerGame() {
    connectScreens();
    return std::make_unique<GameApp>();
}

eng::DesktopAppLinks glimmerAppLinks() {
    return {.classPath = kActivityClassPath, .storePage = kStorePage, .mailTo = kFeedbackMail};
}
