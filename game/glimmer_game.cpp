#include "game/glimmer_game.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"

namespace {

// Until the launch of the shell is in, the game opens on an empty scene.
class GlimmerGame : public eng::Application {
public:
    bool applicationDidFinishLaunching() override
    {
        eng::director().runWithScene(eng::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

std::unique_ptr<eng::Application> createGlimmerGame() { return std::make_unique<GlimmerGame>(); }

eng::DesktopAppLinks glimmerAppLinks() { return {}; }
