/*
 * Plays the game with no window, from a script file, from standard input or through runMonkey.
 * Signal handlers go in first, then the writable folder is chosen and locked, and only then is an
 * engine made. For a script, the engine, the game and a runner are built in that order and the
 * runner's result becomes the exit status. The runner's lines go to standard output and complaints
 * to standard error.
 */
#include "app/headless_host.h"

#include "app/game_setup.h"
#include "app/monkey_host.h"
#include "engine/backend/headless/runner.h"
#include "engine/backend/headless/script_file.h"
#include "engine/backend/screenshot.h"
#include "engine/backend/software_graphics.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/platform/folder_lock.h"
#include "game/glimmer_game.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

void reportCrash(int sig) {
    const char* what = strsignal(sig);
    // An array rather than a pointer, so that sizeof gives the text's length and its closing zero,
    // which the write leaves off.
    const char head[] = "glimmer: the game crashed: ";
    (void)!write(2, head, sizeof head - 1);
    (void)!write(2, what, strlen(what));
    (void)!write(2, "\n", 1);
    // Ends the process at once, without destructors or stream flushing, and with the same status 1
    // as a caught exception.
    _exit(1);
}

void catchCrashes() {
    // These arrive as signals, not as C++ exceptions, so the catch in runHeadless cannot see them.
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, reportCrash);
}

// A run without --data keeps nothing: its folder goes when the run ends.
struct TemporaryFolder {
    std::string path;
    TemporaryFolder() {
        // mkdtemp replaces the six X's in this string in place. When it fails, path stays empty,
        // which runHeadless reports.
        std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// A script file is checked whole before it runs, so a typo on line 40 does not leave a half-played run.
bool checkScript(const std::string& text) {
    std::istringstream in(text);
    std::string line, error;
    int number = 0;
    while (std::getline(in, line)) {
        // The parsed command is dropped, as only the error counts here; the runner reads the text
        // again from its start.
        eng::parseScriptLine(line, ++number, error);
        if (!error.empty()) {
            std::cerr << "glimmer: script " << error << "\n";
            return false;
        }
    }
    return true;
}

int playScript(eng::Runner& runner, const std::string& script) {
    // Standard input is played as it comes, without the check of the whole that a file gets, since
    // reading it to the end first would hold up whoever types or pipes it.
    if (script.empty() || script == "-") return runner.run(std::cin);
    std::string text, error;
    if (!eng::readScriptFile(script, text, error)) {
        std::cerr << "glimmer: " << error << "\n";
        return 2;
    }
    if (!checkScript(text)) return 2;
    std::istringstream in(text);
    return runner.run(in);
}

} // namespace

int runHeadless(const HostOptions& options, const char* argv0) {
    catchCrashes();
    // Declared before the lock, so the lock is destroyed first and the folder removed after it.
    TemporaryFolder temporary;
    const std::string writable = options.dataDir.empty() ? temporary.path : options.dataDir;
    if (writable.empty()) {
        std::cerr << "glimmer: cannot make a temporary folder for the run\n";
        return 1;
    }
    eng::FolderLock lock;
    if (std::string error; !lock.take(writable, error)) {
        std::cerr << "glimmer: " << error << "\n";
        return 1;
    }
    const std::string resources =
        options.resourcesDir.empty() ? defaultResourcesDir(argv0) : options.resourcesDir;
    // Outside the try, because runMonkey makes its own engines and catches their exceptions. The
    // folder and the lock stay held until it returns.
    if (options.monkey > 0) return runMonkey(options, resources, writable);
    try {
        eng::Engine engine;
        std::string error;
        if (!prepareEngine(engine, options, resources, writable, error)) {
            std::cerr << "glimmer: " << error << "\n";
            return 2;
        }
        eng::installSoftwareGraphics(engine);
        std::unique_ptr<eng::Application> game = createGlimmerGame();
        game->initGLContextAttrs();
        game->applicationDidFinishLaunching();
        eng::Runner runner(engine, *game, [](const std::string& line) {
            // Flushed at each line, so a program reading through a pipe gets it without delay.
            std::cout << line << '\n' << std::flush;
        });
        runner.setScreenshot([&options](eng::Node& scene, const std::string& file, std::string& why) {
            return eng::saveScreenshot(scene, options.screenW, options.screenH, file, why);
        });
        return playScript(runner, options.script);
    } catch (const std::exception& e) {
        std::cerr << "glimmer: the game crashed: " << e.what() << "\n";
        return 1;
    }
}
