#pragma once
// The application object the platform calls at start, when the app goes to the background and when it
// comes back. Start fits the design area to the screen, keeps the stored settings, registers the search
// paths and opens the first loading screen.
#include "engine/core/application.h"

class GameApp : public eng::Application {
public:
    // A new application starts from the process's initial state.
    GameApp();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The process-wide variables by name, for the headless host.
    std::vector<eng::NamedValue> globals() const override;
};

// The resource folders, in the order bare file names are looked up in them.
inline constexpr const char* kSearchPaths[] = {
    "Resources",       "Common",         "MainScreen",   "LevelScreen", "Sounds",
    "Tools",           "BgItems",        "DustBinDirts", "NewDirts",    "WordGame",
    "OtherActivities", "HalloweenViews", "Animations",   "PuzzelView",  "Lvl15_22",
};
