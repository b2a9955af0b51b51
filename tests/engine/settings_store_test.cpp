/*
 * Tests a key/value settings store that lives in one text file, from the exact bytes it writes to
 * what survives when the writing process is killed. The fixture gives a test an empty folder and a
 * path with no file yet; a test then writes through one store object and reads through a second
 * one, or through the parse and format functions alone. Damage is made by planting a bad text
 * before a store is opened, because loading happens in the constructor and its result stays
 * readable in loadMessage(). The kill tests fork children that flush without end, stop them with
 * SIGKILL, and check that the file holds one whole flush. The store persists between kill rounds,
 * so the counter in it carries on from round to round.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace eng {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, SettingsStore::Value>;

// Binary mode keeps the bytes as they are, so the result can be compared with an exact text. A
// file that cannot be opened gives an empty string instead of an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text is in the file before a store is opened on the next line.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A store text with a correct end line, for damage that the checksum alone would not reveal.
std::string sealed(const std::string& body, size_t count) {
    // Eight hexadecimal digits and the terminating zero: a CRC-32 never needs more, and %08lx pads
    // a smaller one with zeros.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08lx",
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    // The checksum covers the body with its last line break, but not the end line itself. The
    // count is taken as given, so a test can state a wrong one, such as 2 for a body with one
    // entry, and still pass the checksum.
    return body + "end " + std::to_string(count) + " " + crc + "\n";
}

// Gives a test its own folder, named from the process id and the test name, so tests running in
// parallel processes do not touch each other's files.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have died before TearDown, and its leftovers
        // would change what the store finds.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string path_;
};

// Pins the file format byte for byte: header, one line per key with a type letter, and an end line
// with the number of keys and the checksum. A change to the writer that alters a single byte fails
// here, even if the reader was changed to match.
TEST_F(SettingsStoreTest, WritesTheDocumentedText) {
    SettingsStore store(path_);
    store.setInt("Coins", 30);
    store.setBool("LevelClean12", true);
    store.setInt("close_clicked", -6);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(path_),
              "glimmer-settings 1\ni Coins 30\nb LevelClean12 1\ni close_clicked -6\nend 3 5078f8ac\n");
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "the temporary file is left over";
}

TEST_F(SettingsStoreTest, RoundTripsEveryValueAndAwkwardKeys) {
    // The keys hold the characters that the format itself uses, a space, a percent sign and line
    // breaks, besides non-ASCII bytes and a zero byte. The last key needs its explicit length 6,
    // since a plain literal would end at the zero and become "nul".
    const Values expected = {
        {"LaunchTime", true},     {"LevelClean1", false}, {"Coins", INT32_MIN},
        {"FirstDate", INT32_MAX}, {"with space", 1},      {"100%", true},
        {"line\nbreak\r", 2},     {"t\xC3\xA4st", 3},     {std::string("nul\0in", 6), 4},
    };
    {
        // The inner scope destroys this store before the file is opened again, so the second store
        // can get its values from the disk only.
        SettingsStore store(path_);
        for (const auto& [key, value] : expected) {
            if (std::holds_alternative<bool>(value))
                store.setBool(key, std::get<bool>(value));
            else
                store.setInt(key, std::get<int32_t>(value));
        }
        ASSERT_TRUE(store.flush());
    }
    SettingsStore reopened(path_);
    EXPECT_EQ(reopened.loadMessage(), "");
    // Comparing variants also compares the type held: a boolean true that came back as the integer
    // 1 would fail, although getInt and getBool would both accept it.
    EXPECT_EQ(reopened.all(), expected);
    EXPECT_EQ(reopened.getInt("Coins"), INT32_MIN);
    EXPECT_TRUE(reopened.getBool("LaunchTime"));
}

TEST_F(SettingsStoreTest, MissingStoreGivesDefaultsQuietly) {
    SettingsStore store(path_);
    EXPECT_EQ(store.loadMessage(), "");
    EXPECT_TRUE(store.all().empty());
    EXPECT_FALSE(store.getBool("LevelClean3"));
    EXPECT_TRUE(store.getBool("LevelClean3", true));
    EXPECT_EQ(store.getInt("Coins"), 0);
    EXPECT_EQ(store.getInt("Coins", 30), 30);
    // Opening and reading must not create the file; only a flush may.
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(SettingsStoreTest, ReadsAcrossTypesAndRefusesAnEmptyKey) {
    SettingsStore store(path_);
    store.setBool("b", true);
    store.setInt("i", 5);
    store.setInt("zero", 0);
    EXPECT_EQ(store.getInt("b"), 1);
    EXPECT_TRUE(store.getBool("i"));
    // The key exists with the value 0, so the answer is false in spite of the default true. The
    // default counts for missing keys only, not for values of the other type.
    EXPECT_FALSE(store.getBool("zero", true));
    ::testing::internal::CaptureStderr();
    store.setBool("", true);
    store.setInt("", 1);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("an empty key cannot be stored"), std::string::npos) << err;
    EXPECT_EQ(store.all().count(""), 0u);
}

TEST_F(SettingsStoreTest, FailedFlushKeepsValuesAndSaysWhy) {
    // The parent folder does not exist, so the first flush has nowhere to write. The value must
    // stay in memory, so that a later flush on the same object can still save it.
    SettingsStore store((dir_ / "no-such-folder" / "settings.txt").string());
    store.setInt("Coins", 7);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
    EXPECT_EQ(store.getInt("Coins"), 7);
    // A disk that keeps refusing is told of once, not at every flush.
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Once the folder is there again the store is saved, and a later refusal is told again.
    fs::create_directories(dir_ / "no-such-folder");
    EXPECT_TRUE(store.flush());
    fs::remove_all(dir_ / "no-such-folder");
    ::testing::internal::CaptureStderr();
    // Nothing was set since the successful save, yet this flush must fail. Flush therefore has to
    // try the disk even without changes, and the success before it must have re-armed the message.
    EXPECT_FALSE(store.flush());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
}

TEST(SettingsFormat, EveryTruncationIsDetected) {
    Values values = {{"LaunchTime", true}, {"Coins", 30}, {"LevelClean12", false}, {"RateDate", 17}};
    const std::string text = formatSettings(values);
    Values out;
    ASSERT_EQ(parseSettings(text, out), "");
    ASSERT_EQ(out, values);
    // Takes each proper prefix, from the empty text up to the one that lacks just the final line
    // break. Even that last one must be refused, although its entries and checksum digits are all
    // there.
    for (size_t len = 0; len < text.size(); ++len) {
        SCOPED_TRACE(len);
        EXPECT_NE(parseSettings(text.substr(0, len), out), "");
        // On the first pass out still holds the values of the good parse above, so this also
        // proves that a failed parse empties it and does not leave old or partial entries.
        EXPECT_TRUE(out.empty());
    }
}

TEST(SettingsFormat, RoundTripsEveryKeyByte) {
    Values values;
    // Puts each byte from 1 to 255 at the start of a key, with a "k" behind it. The value equals
    // the byte, so two keys that were escaped to the same text or exchanged would show in the
    // comparison.
    for (int c = 1; c < 256; ++c) values[std::string(1, static_cast<char>(c)) + "k"] = c;
    Values out;
    ASSERT_EQ(parseSettings(formatSettings(values), out), "");
    EXPECT_EQ(out, values);
}

// One damaged text and the reason expected for it. The reason is only the middle of the load
// message; the test adds the path and the name of the kept copy around it.
struct DamagedCase {
    const char* name;
    std::string text;
    const char* reason;
};

TEST_F(SettingsStoreTest, DamagedStoreIsKeptAsideAndDefaultsStart) {
    const std::string good = formatSettings({{"Coins", 30}, {"LevelClean1", true}});
    std::string flipped = good;
    // Turns "Coins 30" into "Coins 90", which is still a well-formed entry, so only the checksum
    // can tell that the text was changed.
    flipped[good.find("30")] = '9';
    const DamagedCase cases[] = {
        {"not a store", "Coins=30\n", "not a settings store (the first line is not \"glimmer-settings 1\")"},
        {"newer version", "glimmer-settings 2\nend 0 00000000\n",
         "unsupported store version (expected \"glimmer-settings 1\")"},
        {"cut inside the end line", good.substr(0, good.size() - 3),
         "the file is truncated (it does not end with a whole line)"},
        {"cut after an entry", good.substr(0, good.find("b LevelClean1")),
         "the file is truncated (no end line)"},
        {"changed value", flipped, "checksum does not match (the file is damaged)"},
        {"bad end line", "glimmer-settings 1\nend x 00000000\n", "bad end line \"end x 00000000\""},
        {"wrong count", sealed("glimmer-settings 1\ni Coins 30\n", 2),
         "the end line counts 2 keys but the file holds 1"},
        {"repeated key", sealed("glimmer-settings 1\ni Coins 30\ni Coins 31\n", 2),
         "line 3: key \"Coins\" appears twice"},
        {"integer out of range", sealed("glimmer-settings 1\ni Coins 2147483648\n", 1),
         "line 2: bad integer value for key \"Coins\""},
        {"bad boolean", sealed("glimmer-settings 1\nb LaunchTime yes\n", 1),
         "line 2: bad boolean value for key \"LaunchTime\""},
        {"unknown type", sealed("glimmer-settings 1\ns Name x\n", 1), "line 2: unknown type \"s\""},
        {"bad key escape", sealed("glimmer-settings 1\ni a%4 1\n", 1), "line 2: bad key"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case in an empty folder, or the second case would find .corrupt-1 taken and
        // get .corrupt-2.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeFile(path_, c.text);
        ::testing::internal::CaptureStderr();
        SettingsStore store(path_);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.loadMessage(), "settings store " + path_ + " is unreadable: " + c.reason +
                                           "; kept aside as " + path_ + ".corrupt-1; starting from defaults");
        EXPECT_EQ(err, store.loadMessage() + "\n");
        EXPECT_TRUE(store.all().empty());
        EXPECT_FALSE(fs::exists(path_));
        // The damaged file must be gone from its old path and its bytes must be complete in the
        // copy, so nothing the user had is lost when the defaults are saved later.
        EXPECT_EQ(readFile(path_ + ".corrupt-1"), c.text);
    }
}

TEST_F(SettingsStoreTest, EarlierCorruptCopiesAreNeverOverwritten) {
    writeFile(path_ + ".corrupt-1", "first");
    writeFile(path_, "second");
    ::testing::internal::CaptureStderr();
    // Number 1 is taken, so "second" moves to number 2. The flush then writes a good store, which
    // "third" overwrites, and the next opening has to go on to number 3.
    SettingsStore a(path_);
    a.setInt("Coins", 3);
    ASSERT_TRUE(a.flush());
    writeFile(path_, "third");
    SettingsStore b(path_);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(path_ + ".corrupt-1"), "first");
    EXPECT_EQ(readFile(path_ + ".corrupt-2"), "second");
    EXPECT_EQ(readFile(path_ + ".corrupt-3"), "third");
    EXPECT_NE(b.loadMessage().find("kept aside as " + path_ + ".corrupt-3"), std::string::npos);
}

// The writer that the kill test runs in a child: every flush is one counter written under many keys,
// so a store that mixes two flushes, or half of one, is caught on reading.
constexpr int kCounterKeys = 40;

std::string counterKey(int i) {
    return "Count" + std::to_string(i);
}

// Loops until it is killed. It leaves with _exit so that the forked child does not run the exit
// handlers or flush the buffers copied from the test process. The status tells what went wrong: 2
// for a failed flush, 3 for an unreadable store, 4 for a failed pipe write.
[[noreturn]] void runWriter(const std::string& path, int reportFd) {
    SettingsStore store(path);
    if (!store.loadMessage().empty()) ::_exit(3);
    // Continues from the number on disk, or from 0 with no store yet, so counters grow across
    // rounds.
    int32_t counter = store.getInt(counterKey(0));
    char ready = 'r';
    // Sent only after the store has loaded, so the parent's random pause starts when the writer is
    // about to flush.
    if (::write(reportFd, &ready, 1) != 1) ::_exit(4);
    for (;;) {
        ++counter;
        for (int i = 0; i < kCounterKeys; ++i) store.setInt(counterKey(i), counter);
        store.setBool("Even", counter % 2 == 0);
        if (!store.flush()) ::_exit(2);
        // Reported only after flush returned true. A write this small to a pipe is atomic, so a
        // kill cannot leave half a number for the parent to read.
        if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(4);
    }
}

// The counter of the store on disk, after checking that the store is whole and consistent.
int32_t readConsistentCounter(const std::string& path) {
    SettingsStore store(path);
    EXPECT_EQ(store.loadMessage(), "");
    // No keys means that no flush has landed yet, which is a valid state after an early kill.
    if (store.all().empty()) return 0;
    EXPECT_EQ(store.all().size(), static_cast<size_t>(kCounterKeys + 1));
    // The default -1 can never be a written counter, so a missing key stands out from a real
    // value.
    int32_t counter = store.getInt(counterKey(0), -1);
    for (int i = 1; i < kCounterKeys; ++i)
        EXPECT_EQ(store.getInt(counterKey(i), -1), counter) << counterKey(i);
    EXPECT_EQ(store.getBool("Even"), counter % 2 == 0);
    return counter;
}

TEST_F(SettingsStoreTest, SurvivesSigkillAtRandomMoments) {
    // The seed comes from the test framework, so a run with the same seed draws the same pauses.
    std::mt19937 rng(::testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<int> pauseUs(0, 10000);
    int32_t onDisk = 0;
    int kills = 0;
    for (int round = 0; round < 120; ++round) {
        int fds[2];
        // The pipe carries the ready byte and then the counters. The parent must close its own
        // write end after the fork, or the reading loop below would never see the end of the data
        // and would hang.
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runWriter(path_, fds[1]);
        }
        ::close(fds[1]);
        char ready = 0;
        // Blocks until the writer has loaded the store. If the child ends early the read returns 0
        // and the test stops here.
        ASSERT_EQ(::read(fds[0], &ready, 1), 1) << "the writer did not start";
        ::usleep(static_cast<useconds_t>(pauseUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that left through _exit had a failure of its own, which must not pass as a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
        ++kills;
        // Each report follows a completed flush; the flush in progress at the kill may have landed too.
        int32_t reported = onDisk;
        // Drains the reports left in the pipe by the dead writer and keeps the last. If 57 and 58
        // were reported, the store may hold 58, or 59 when the kill came between the flush and its
        // report. With no report the expected number stays that of the round before.
        int32_t value;
        while (::read(fds[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(fds[0]);
        int32_t counter = readConsistentCounter(path_);
        ASSERT_TRUE(counter == reported || counter == reported + 1)
            << "round " << round << ": store holds " << counter << ", last flush reported " << reported;
        ASSERT_GE(counter, onDisk);
        onDisk = counter;
    }
    EXPECT_GE(kills, 100);
    EXPECT_GE(onDisk, 20) << "too few flushes happened for the kills to land at varied moments";
}

// Two programs flushing one folder, each killed at its own random moment: the store is always one whole
// flush of one of them, and the next writer clears the temporary files the dead ones left.
TEST_F(SettingsStoreTest, TwoWritersKilledAtRandomMomentsNeverBreakTheStore) {
    std::mt19937 rng(::testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<int> pauseUs(0, 6000);
    // With two writers the counter may go down, since one of them can flush a lower number after
    // the other. So only the highest number seen is kept, and no round is compared with the one
    // before.
    int32_t highest = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t writers[2];
        int fds[2][2];
        for (int w = 0; w < 2; ++w) {
            ASSERT_EQ(::pipe(fds[w]), 0);
            // The parent closes the first pipe's write end before it forks the second writer.
            // Otherwise that writer would hold a copy, and waiting for a first writer that died
            // early would hang.
            writers[w] = ::fork();
            ASSERT_GE(writers[w], 0);
            if (writers[w] == 0) {
                ::close(fds[w][0]);
                runWriter(path_, fds[w][1]);
            }
            ::close(fds[w][1]);
        }
        // Waits for both before killing either. One writer may already be flushing while the other
        // loads, so this also checks that a store can be read while it is being replaced.
        for (int w = 0; w < 2; ++w) {
            char ready = 0;
            EXPECT_EQ(::read(fds[w][0], &ready, 1), 1) << "writer " << w << " found the store broken";
        }
        // The pauses add up: the second writer goes on alone for its own pause after the first is
        // dead.
        for (pid_t writer : writers) {
            ::usleep(static_cast<useconds_t>(pauseUs(rng)));
            ::kill(writer, SIGKILL);
        }
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            ASSERT_EQ(::waitpid(writers[w], &status, 0), writers[w]);
            EXPECT_TRUE(WIFSIGNALED(status)) << "writer " << w << " stopped by itself, status " << status;
            ::close(fds[w][0]);
        }
        // The checks above do not end the test by themselves, so stop here once both children are
        // reaped, before the same failure repeats in each later round.
        if (::testing::Test::HasFailure()) return;
        highest = std::max(highest, readConsistentCounter(path_));
    }
    EXPECT_GE(highest, 20) << "too few flushes happened for the kills to land at varied moments";
    // Opening the store, without any flush, must be enough to remove the temporary files of the
    // killed writers.
    SettingsStore last(path_);
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "a dead writer's file is left over";
}

} // namespace
} // namespace eng
