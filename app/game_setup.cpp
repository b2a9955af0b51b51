/*
 * Readies an engine for one launch: both folders are checked first, then the file roots are set,
 * the settings are opened, and the clock, random seed, view and app methods follow. The window
 * host and the headless host run it before the game is created, and the monkey run repeats it for
 * each launch.
 */
#include "app/game_setup.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/bridge.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "game/glimmer_game.h"

#include <filesystem>

bool prepareEngine(eng::Engine& engine, const HostOptions& options, const std::string& resourcesDir,
                   const std::string& writableDir, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(resourcesDir, ec)) {
        error = "no resources at " + resourcesDir + " (build them, or pass --resources DIR)";
        return false;
    }
    // The error code is not looked at: the is_directory check below decides, whether the folder
    // was there already or has just been made.
    std::filesystem::create_directories(writableDir, ec);
    if (!std::filesystem::is_directory(writableDir, ec)) {
        error = "cannot make the writable folder " + writableDir;
        return false;
    }
    engine.files().setResourceRoot(resourcesDir);
    engine.files().setWritablePath(writableDir);
    engine.openSettings();
    if (!options.date.empty()) {
        eng::LocalDate d;
        // The date has already passed parseDate in parseHostOptions, or was written by dateText in
        // the monkey run.
        eng::parseDate(options.date, d);
        engine.setClock(std::make_unique<eng::FixedClock>(d));
    }
    engine.random().seed(options.seed);
    engine.director().setOpenGLView(std::make_unique<eng::GLView>(
        "Glimmer Home", eng::Size{float(options.screenW), float(options.screenH)}));
    eng::DesktopAppLinks links = glimmerAppLinks();
    links.analytics = options.analytics;
    eng::defineDesktopAppMethods(engine.bridge(), links, engine.url(), engine.files().getWritablePath());
    return true;
}

std::string defaultResourcesDir(const char* argv0) {
    return programFolder(argv0) + "/resources";
}
