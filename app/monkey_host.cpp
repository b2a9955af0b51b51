/*
 * Sends random input to the game over as many launches as that takes. One monkey lives through the
 * whole run and carries the event count and the report, while each launch gets a new engine, game
 * and runner on the same writable folder. A launch plays the prelude, then hands the runner to the
 * monkey. Leaving the loop, or an exception inside it, leads to the JSON report; a failed setup
 * returns 2 without one.
 */
#include "app/monkey_host.h"

#include "app/game_setup.h"
#include "engine/backend/headless/monkey.h"
#include "engine/backend/headless/runner.h"
#include "engine/backend/headless/script.h"
#include "engine/backend/headless/script_file.h"
#include "engine/backend/software_graphics.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/platform/system.h"
#include "game/glimmer_game.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace {

std::string dateText(const eng::LocalDate& d) {
    char text[16];
    // Zero padding gives the form that --date takes: year 2024, month 3, day 7 becomes 2024-03-07.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// A script given with --monkey leads each launch to the screen the monkey is meant for; it is read and
// checked whole first.
bool readPrelude(const std::string& file, std::vector<std::pair<std::string, eng::ScriptCommand>>& out) {
    std::string text, error;
    if (!eng::readScriptFile(file, text, error)) {
        std::cerr << "glimmer: " << error << "\n";
        return false;
    }
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::optional<eng::ScriptCommand> c = eng::parseScriptLine(line, number, error);
        if (!error.empty()) {
            std::cerr << "glimmer: script " << error << "\n";
            return false;
        }
        // A line that gives neither a command nor an error is skipped. The text is kept beside its
        // command so that a record can repeat it as it was written.
        if (c) out.emplace_back(line, *c);
    }
    return true;
}

// Launch 1 writes FILE, launch 2 FILE.2, and so on.
std::string recordPath(const std::string& file, int launch) {
    return launch == 1 ? file : file + "." + std::to_string(launch);
}

// The date must be filled in by now, or the replay command would have nothing after --date;
// runMonkey sees to that before it opens a record. For launch 2 of a record named run.txt, the
// command names run.txt.2.
void writeHeader(std::ostream& out, const HostOptions& o, int launch) {
    out << "# glimmer monkey, seed " << o.seed << ", launch " << launch << "\n"
        << "# replay: glimmer --headless --seed " << o.seed << " --date " << o.date << " --screen "
        << o.screenW << "x" << o.screenH << " --data DIR --script " << recordPath(o.record, launch) << "\n"
        << "# with the launches in order on one fresh DIR\n";
}

} // namespace

int runMonkey(const HostOptions& options, const std::string& resourcesDir, const std::string& writableDir) {
    // A copy, because the first launch may fill in the date and later launches must find it there.
    HostOptions o = options;
    std::vector<std::pair<std::string, eng::ScriptCommand>> prelude;
    // A script of "-" gives no prelude: standard input is not read in a monkey run.
    if (!o.script.empty() && o.script != "-" && !readPrelude(o.script, prelude)) return 2;
    // Made outside the loop, so the count goes on from launch to launch, and outside the try, so
    // the catch can still print the report.
    eng::Monkey monkey(o.seed, o.monkey);
    try {
        for (int launch = 1; !monkey.finished(); ++launch) {
            eng::Engine engine;
            std::string error;
            if (!prepareEngine(engine, o, resourcesDir, writableDir, error)) {
                std::cerr << "glimmer: " << error << "\n";
                return 2;
            }
            // Every launch of one run sees the day the first one saw, as its replay will.
            if (o.date.empty()) o.date = dateText(engine.clock().today());
            eng::installSoftwareGraphics(engine);
            std::ofstream record;
            if (!o.record.empty()) {
                record.open(recordPath(o.record, launch), std::ios::binary | std::ios::trunc);
                if (!record) {
                    std::cerr << "glimmer: cannot write " << recordPath(o.record, launch) << "\n";
                    return 2;
                }
                writeHeader(record, o, launch);
                monkey.setRecord(&record);
            }
            std::unique_ptr<eng::Application> game = createGlimmerGame();
            game->initGLContextAttrs();
            game->applicationDidFinishLaunching();
            // The runner's own lines are dropped, which keeps them out of the JSON on standard
            // output.
            eng::Runner runner(engine, *game, [](const std::string&) {});
            for (const auto& [line, command] : prelude) {
                // These commands go to the runner directly and not through the monkey, so they are
                // copied into the record here; a replay then reaches the same screen before the
                // random events.
                if (record.is_open()) record << line << "\n";
                runner.execute(command);
            }
            const long before = monkey.report().events;
            // False ends the run. Whether that was a failure is decided after the loop, from the
            // report.
            if (!monkey.exercise(engine, runner)) break;
            // The record stream ends with this turn of the loop, so the monkey has to let go of it
            // before the next launch.
            monkey.setRecord(nullptr);
            // Without this stop, a game that ends itself at once would be launched forever. With
            // 500 events wanted and the count at 120 both before and after a launch, the run ends
            // here.
            if (monkey.report().events == before && !monkey.finished()) {
                std::cerr << "glimmer: the game ended itself before the monkey could send anything\n";
                break;
            }
        }
    } catch (const std::exception& e) {
        std::cout << monkey.reportJson() << "\n";
        std::cerr << "glimmer: the game crashed: " << e.what() << "\n";
        return 1;
    }
    std::cout << monkey.reportJson() << "\n" << std::flush;
    if (!monkey.report().failure.empty()) {
        std::cerr << "glimmer: monkey: " << monkey.report().failure << "\n";
        return 1;
    }
    return 0;
}
