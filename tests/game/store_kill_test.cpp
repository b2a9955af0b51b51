// A killed game never loses its store. A play, reached from the home screen by touches, is recorded as
// a script while it runs in process, noting every state the store file takes: word levels, and rooms
// finished by their cleaning layer (2) and by the room itself (8). The glimmer program then plays the same
// script and is killed at random moments; each time the store it leaves reads back whole, and holds only
// values that one of the noted states holds. A room whose end the panel showed a frame before the kill is
// found clean.
#include "room_player.h"
#include "room_tool_player.h"
#include "support/game_fixture.h"
#include "word_player.h"

#include "engine/backend/headless/selector.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/platform/files.h"
#include "engine/platform/plist.h"
#include "engine/platform/settings_store.h"
#include "game/levels/room/bath_room.h"
#include "game/minigames/word_list.h"
#include "game/shell/game_state.h"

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
constexpr int kRoomKills = 60;
// The question that marks a room's end in the script.
constexpr const char* kMarker = "scene";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoreKill : public GameFixture {
protected:
    // --- The play, run here and written down line by line for the program.
    std::string line(const std::string& text) {
        script_ += text + "\n";
        std::string answer = run(text);
        if (note()) script_ += std::string(kMarker) + "\n";
        return answer;
    }
    void frames(int n) {
        int pending = 0;
        for (int i = 0; i < n; ++i) {
            runner->stepFrame();
            ++pending;
            if (note()) {
                script_ += "frames " + std::to_string(pending) + "\n" + kMarker + "\n";
                pending = 0;
            }
        }
        if (pending > 0) script_ += "frames " + std::to_string(pending) + "\n";
    }
    void wait(double seconds) { frames(int(std::lround(seconds * 60))); }
    bool until(const std::string& screenName, double seconds) {
        for (int n = 0; screen() != screenName && n < seconds * 60; ++n) frames(1);
        return screen() == screenName;
    }
    // What the players send goes through the recorder, a frame at a time.
    std::string send(const std::string& text) {
        if (text.rfind("frames ", 0) == 0) {
            frames(std::stoi(text.substr(7)));
            return {};
        }
        if (text.rfind("wait ", 0) == 0) {
            wait(std::stod(text.substr(5)));
            return {};
        }
        return line(text);
    }
    RoomPlayer::Script recorder() {
        return [this](const std::string& text) { return send(text); };
    }
    eng::Node* screenLayer() const {
        const eng::Scene* scene = engine->director().getRunningScene();
        return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }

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

    // Every text the store file has held, in order. True when a room's panel has just shown its end: the
    // script then asks a question, so that a run of the program can be stopped right there.
    bool note() {
        std::string text = readFile(engine->settings().path());
        if (!text.empty() && (states_.empty() || states_.back() != text)) states_.push_back(text);
        if (!room() || (!ended_.empty() && ended_.back() == ViewNo)) return false;
        for (const eng::Node* next : find("image=Setting_next.png"))
            if (next->getScaleX() > 0) {
                ended_.push_back(ViewNo);
                return true;
            }
        return false;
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
            for (const std::string& w : words.level->words) ASSERT_TRUE(word.trace(w)) << word.failure;
            wait(1.1);
            ASSERT_TRUE(tapImage("congrateNext.png")) << "level " << level;
            wait(0.4);
        }
        ASSERT_EQ(engine->settings().getInt("MiniGameLevel"), kLevels + 1);
    }

    // Room 2, finished by its cleaning layer and left by next, then room 8, finished by its own tools.
    void playRooms() {
        ASSERT_TRUE(cleaner.cleanLevel(2)) << cleaner.failure;
        ASSERT_TRUE(until("BathRoom", 0));
        for (int f = 0; f < 3 * 60 && ended_.size() < 1; ++f) frames(1);
        ASSERT_EQ(ended_, std::vector<int>{2});
        wait(0.5);
        ASSERT_TRUE(tapImage("Setting_next.png"));
        ASSERT_TRUE(until("LevelScreen", 10)) << screen();
        wait(1);
        ASSERT_TRUE(cleaner.tapMapIcon(8)) << cleaner.failure;
        ASSERT_TRUE(until("BathRoom", 15)) << screen();
        ASSERT_TRUE(cleaner.throwAllTrash() && cleaner.playToolStages()) << cleaner.failure;
        ASSERT_TRUE(tools.playRoomTools()) << "room tool " << room()->nextTool;
        for (int f = 0; f < 12 * 60 && ended_.size() < 2; ++f) frames(1);
        ASSERT_EQ(ended_, (std::vector<int>{2, 8}));
        wait(1);
    }

    // The script, saved where the program can read it.
    std::string saveScript(const ScratchFolder& io) const {
        const std::string scriptFile = io.path + "/play.txt";
        std::ofstream(scriptFile, std::ios::binary) << script_;
        return scriptFile;
    }

    // One whole run: it ends as the play here did. Returns how long it took.
    double wholeRun(const std::string& scriptFile) {
        ScratchFolder run;
        const Clock::time_point t0 = Clock::now();
        const pid_t pid = start(run.path, scriptFile);
        int status = 0;
        waitpid(pid, &status, 0);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(readFile(run.path + "/settings.store"), states_.back())
            << "the program's run and the run here part ways";
        return seconds;
    }

    // Runs of the program killed at `kills` random moments over a run of `seconds`.
    void killAtRandom(const std::string& scriptFile, double seconds, int kills, uint32_t seed) {
        std::mt19937 dice(seed);
        std::uniform_real_distribution<double> moment(0, seconds * 1.1);
        std::map<std::string, int> outcomes;
        for (int k = 0; k < kills; ++k) {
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

    // The program fed the script on its standard input up to the answer to question `question` (counted
    // from 0), and killed as soon as that answer is out: it waits for its next line meanwhile. Returns
    // the store it left.
    std::string killAfterAnswer(const std::string& dataDir, int question) const {
        std::string prefix;
        std::istringstream lines(script_);
        int asked = 0;
        for (std::string l; asked <= question && std::getline(lines, l);) {
            prefix += l + "\n";
            asked += l == kMarker;
        }
        // A program that ends early must not end the test with it.
        signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return "no pipes";
        std::vector<std::string> args{GLIMMER_PROGRAM, "--headless", "--resources", GLIMMER_RESOURCES,
                                      "--data",        dataDir,      "--seed",      "1",
                                      "--date",        kDate};
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 2);
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        const char* p = prefix.data();
        for (size_t left = prefix.size(); left > 0;) {
            const ssize_t n = write(in[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= size_t(n);
        }
        int answers = 0;
        char c = 0;
        while (answers <= question && read(out[0], &c, 1) == 1) answers += c == '\n';
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(in[1]);
        close(out[0]);
        return answers > question ? readFile(dataDir + "/settings.store") : "the program never answered";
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
    // The rooms whose end the panel showed, in order; each put a question into the script.
    std::vector<int> ended_;
    WordPlayer word{recorder(), [this] { return screenLayer(); }};
    RoomPlayer cleaner{recorder(), [this] { return screenLayer(); }};
    RoomToolPlayer tools{recorder(), [this] { return room(); }};
};

} // namespace

TEST_F(StoreKill, AKilledGameLeavesAWholeStoreOfFlushedValues) {
    launch(1024, 768, kDate, 1);
    note();
    playWordLevels();
    if (HasFatalFailure()) return;
    ASSERT_GE(states_.size(), size_t(2 + kLevels));

    ScratchFolder io;
    const std::string scriptFile = saveScript(io);
    const double seconds = wholeRun(scriptFile);
    if (HasFailure()) return;
    killAtRandom(scriptFile, seconds, kKills, 20261223);
}

TEST_F(StoreKill, AKilledGameKeepsEveryRoomItShowedFinished) {
    launch(1024, 768, kDate, 1);
    note();
    playRooms();
    if (HasFatalFailure()) return;

    // Killed right after the frame that showed each room's end, the program has stored the room clean.
    for (size_t k = 0; k < ended_.size(); ++k) {
        SCOPED_TRACE("room " + std::to_string(ended_[k]));
        ScratchFolder run;
        const std::string text = killAfterAnswer(run.path, int(k));
        Values values;
        ASSERT_EQ(eng::parseSettings(text, values), "") << text;
        const std::string key = "LevelClean" + std::to_string(ended_[k]);
        ASSERT_TRUE(values.count(key)) << text;
        EXPECT_EQ(values.at(key), eng::SettingsStore::Value(true)) << text;
    }

    ScratchFolder io;
    const std::string scriptFile = saveScript(io);
    const double seconds = wholeRun(scriptFile);
    if (HasFailure()) return;
    killAtRandom(scriptFile, seconds, kRoomKills, 20261224);
}
