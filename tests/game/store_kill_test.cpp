// A killed game never loses its store. A play of word levels, reached from the home screen by touches,
// is recorded as a script while it runs in process, noting every state the store file takes. The
// glimmer program then plays the same script and is killed at random moments; each time the store it
// leaves reads back whole, and holds only values that one of the noted states holds.
#include "support/game_fixture.h"

#include "engine/backend/headless/selector.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/platform/files.h"
#include "engine/platform/plist.h"
#include "engine/platform/settings_store.h"
#include "game/minigames/word_list.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Values = std::map<std::string, eng::SettingsStore::Value>;
using Clock = std::chrono::steady_clock;

constexpr const char* kDate = "2026-12-23";
constexpr int kLevels = 3;
constexpr int kKills = 120;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoreKill : public GameFixture {
protected:
    // --- The play, run here and written down line by line for the program.
    void line(const std::string& text) {
        script_ += text + "\n";
        run(text);
        note();
    }
    void frames(int n) {
        if (n <= 0) return;
        script_ += "frames " + std::to_string(n) + "\n";
        for (int i = 0; i < n; ++i) {
            runner->stepFrame();
            note();
        }
    }
    void wait(double seconds) { frames(int(std::lround(seconds * 60))); }
    bool until(const std::string& screenName, double seconds) {
        int n = 0;
        while (screen() != screenName && n < seconds * 60) {
            runner->stepFrame();
            note();
            ++n;
        }
        script_ += "frames " + std::to_string(n) + "\n";
        return screen() == screenName;
    }
    static std::string xy(eng::Vec2 p) {
        return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
    }
    void tapAt(eng::Vec2 p) { line("tap " + xy(p)); }
    bool tapImage(const std::string& image) {
        auto found = find("image=" + image);
        if (found.size() != 1) return false;
        tapAt(centre(found[0]));
        return true;
    }
    // A word traced over the wheel with one finger, from tile to tile through the points between.
    void trace(const std::string& letters) {
        auto tile = [&](char c) {
            auto found = find("image=" + std::string(1, c) + ".png,tag=" + std::to_string(int(c)));
            EXPECT_EQ(found.size(), 1u) << c;
            return found.empty() ? eng::Vec2{-100, -100} : centre(found[0]);
        };
        eng::Vec2 at = tile(letters[0]);
        line("down " + xy(at));
        for (size_t i = 1; i < letters.size(); ++i) {
            const eng::Vec2 next = tile(letters[i]);
            frames(1);
            line("move " + xy((at + next) * 0.5f));
            frames(1);
            line("move " + xy(next));
            at = next;
        }
        frames(1);
        line("up " + xy(at));
        frames(1);
    }
    // The map icon of the word game.
    const eng::Node* wordGameIcon() const {
        std::vector<const eng::Node*> stack{engine->director().getRunningScene()};
        while (!stack.empty()) {
            const eng::Node* n = stack.back();
            stack.pop_back();
            if (n->imageName().rfind("Level0_", 0) == 0) return n;
            for (const auto& c : n->children()) stack.push_back(c.get());
        }
        return nullptr;
    }

    // Every text the store file has held, in order.
    void note() {
        std::string text = readFile(engine->settings().path());
        if (!text.empty() && (states_.empty() || states_.back() != text)) states_.push_back(text);
    }

    void playWordLevels() {
        ASSERT_TRUE(until("Home", 5)) << screen();
        wait(0.5);
        ASSERT_TRUE(tapImage("HomePlay.png"));
        ASSERT_TRUE(until("LevelScreen", 12)) << screen();
        wait(11); // the first showing scrolls the whole map by itself
        const eng::Node* icon = wordGameIcon();
        ASSERT_NE(icon, nullptr);
        for (int i = 0; i < 10 && centre(icon).x > 900; ++i) {
            line("drag 900 300 300 300 10");
            frames(2);
        }
        ASSERT_LT(centre(icon).x, 1000);
        tapAt(centre(icon));
        ASSERT_TRUE(until("PlayArea", 15)) << screen();
        const eng::PlistResult list = eng::readPlistFile(engine->files().fullPathForFilename("Words.plist"));
        for (int level = 1; level <= kLevels; ++level) {
            wait(0.5);
            WordLevelResult words = readWordLevel(list, level);
            ASSERT_TRUE(words.ok()) << words.error;
            for (const std::string& w : words.level->words) trace(w);
            wait(1.1);
            ASSERT_TRUE(tapImage("congrateNext.png")) << "level " << level;
            wait(0.4);
        }
        ASSERT_EQ(engine->settings().getInt("MiniGameLevel"), kLevels + 1);
    }

    // The program started on the script, with its output thrown away.
    pid_t start(const std::string& dataDir, const std::string& scriptFile) const {
        std::vector<std::string> args{GLIMMER_PROGRAM, "--headless", "--resources", GLIMMER_RESOURCES,
                                      "--data",        dataDir,      "--seed",      "1",
                                      "--date",        kDate,        "--script",    scriptFile};
        pid_t pid = fork();
        if (pid == 0) {
            int null = open("/dev/null", O_RDWR);
            dup2(null, 1);
            dup2(null, 2);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }

    // The store a run left is whole and every value in it is what one noted state holds.
    void expectWhole(const std::string& text, const std::string& when) {
        Values values;
        const std::string error = eng::parseSettings(text, values);
        ASSERT_EQ(error, "") << when << "\n" << text;
        bool fits = false;
        for (const std::string& state : states_) {
            Values noted;
            eng::parseSettings(state, noted);
            bool all = true;
            for (const auto& [key, value] : values) all = all && noted.count(key) && noted.at(key) == value;
            fits = fits || all;
        }
        EXPECT_TRUE(fits) << when << ": the store holds values that no flush of the game held\n" << text;
    }

    std::string script_;
    std::vector<std::string> states_;
};

} // namespace

TEST_F(StoreKill, AKilledGameLeavesAWholeStoreOfFlushedValues) {
    launch(1024, 768, kDate, 1);
    note();
    playWordLevels();
    if (HasFatalFailure()) return;
    ASSERT_GE(states_.size(), size_t(2 + kLevels));

    ScratchFolder io;
    const std::string scriptFile = io.path + "/play.txt";
    std::ofstream(scriptFile, std::ios::binary) << script_;

    // One whole run first: it ends as the play here did, and tells how long a run takes.
    std::string whole;
    double seconds = 0;
    {
        ScratchFolder run;
        const Clock::time_point t0 = Clock::now();
        const pid_t pid = start(run.path, scriptFile);
        int status = 0;
        waitpid(pid, &status, 0);
        seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        whole = readFile(run.path + "/settings.store");
        EXPECT_EQ(whole, states_.back()) << "the program's run and the run here part ways";
    }

    std::mt19937 dice(20261223);
    std::uniform_real_distribution<double> moment(0, seconds * 1.1);
    std::map<std::string, int> outcomes;
    for (int k = 0; k < kKills; ++k) {
        ScratchFolder run;
        const pid_t pid = start(run.path, scriptFile);
        const double at = moment(dice);
        std::this_thread::sleep_for(std::chrono::duration<double>(at));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string text = readFile(run.path + "/settings.store");
        ++outcomes[text];
        if (!text.empty()) expectWhole(text, "killed after " + std::to_string(at) + " s");
        if (HasFailure()) break;
    }
    // The moments spread over the run: the kills found the store in several of its states.
    EXPECT_GE(outcomes.size(), 3u);
}
