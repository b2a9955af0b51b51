#include "game/glimmer_game.h"

#include "game/shell/app_links.h"
#include "game/minigames/play_area.h"
#include "game/shell/game_app.h"
#include "game/shell/scene_router.h"

std::unique_ptr<eng::Application> createGlimmerGame() {
    setRoute(111, &openWordGame);
    return std::make_unique<GameApp>();
}

eng::DesktopAppLinks glimmerAppLinks() {
    return {.classPath = kActivityClassPath, .storePage = kStorePage, .mailTo = kFeedbackMail};
}
