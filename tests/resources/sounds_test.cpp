// Every sound is a real MP3 of its stated length; the rubbing sounds last their restart periods; the
// spoken and musical sounds decode (through SDL_mixer, as the game plays them) to something audible.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "generated_root.h"
#include "mp3_frames.h"

namespace {

// Uses the row's own folder, so a sound listed under the wrong one is looked for there.
std::string soundPath(const restest::SoundRow& row) {
    return restest::resourceRoot() + "/" + row.folder + "/" + row.name;
}

TEST(GeneratedSounds, EachIsAnMp3InSoundsOfItsStatedLength) {
    auto rows = restest::soundRows();
    ASSERT_GE(rows.size(), 31u);
    for (const auto& row : rows) {
        EXPECT_EQ(restest::foldersHolding(row.name), std::vector<std::string>{"Sounds"}) << row.name;
        // A length of 0 is what soundRows leaves when the recipe does not begin with "len".
        ASSERT_GT(row.length, 0) << row.name << ": its recipe states no length";
        restest::Mp3Info mp3 = restest::readMp3(soundPath(row));
        ASSERT_TRUE(mp3.ok) << row.name << ": " << mp3.error;
        EXPECT_EQ(mp3.sampleRate, 44100) << row.name;
        // readMp3 leaves the delay at 0 when it finds no encoder data, and without that data the
        // length below would include the encoder's silence.
        EXPECT_GT(mp3.delay, 0) << row.name << ": no encoder info frame";
        // One frame is 1152 / 44100 = 0.026 s, so a length one frame off passes and one two frames
        // off does not.
        EXPECT_NEAR(mp3.seconds(), row.length, 0.03) << row.name;
    }
}

// A rubbing sound is started again each period while the child rubs, so it should fill that period.
TEST(GeneratedSounds, RubbingSoundsLastTheirRestartPeriods) {
    const std::map<std::string, double> periods = {
        {"webclean.mp3", 0.4}, {"mop.mp3", 1.1},     {"waterspray.mp3", 0.65}, {"towel.mp3", 0.75},
        {"rub.mp3", 0.62},     {"soaprub.mp3", 1.3}, {"PaintSfx.mp3", 0.43}};
    for (const auto& [name, period] : periods) {
        restest::Mp3Info mp3 = restest::readMp3(restest::resourceRoot() + "/Sounds/" + name);
        ASSERT_TRUE(mp3.ok) << name << ": " << mp3.error;
        EXPECT_NEAR(mp3.seconds(), period, 0.05) << name;
    }
    restest::Mp3Info music = restest::readMp3(restest::resourceRoot() + "/Sounds/bgmusic.mp3");
    // A missing file leaves the sample rate at 0, for which seconds() returns 0, so it fails here
    // too.
    EXPECT_GE(music.seconds(), 10.0);
}

// Opens the mixer once for the whole suite and records in ready_ whether that worked. Tests have
// to check ready_ before calling loudness, which needs an open device.
class DecodedSound : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to be set before SDL_Init, which chooses the driver; with "dummy" the test runs on
        // machines that have no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The steps run in this order and stop at the first that fails. The mixer is opened as
        // 16-bit mono, and Mix_LoadWAV converts what it loads to the open format.
        ready_ = SDL_Init(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0 &&
                 Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    // Root mean square level of the loudest tenth of a second, 0..1.
    static double loudness(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((restest::resourceRoot() + "/Sounds/" + name).c_str());
        // -1 cannot be a real level, so the caller can tell a failed decode from silence.
        if (!chunk) return -1;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        // `alen` counts bytes, two to a sample. At 44100 Hz in mono the window is 4410 samples.
        // Windows do not overlap, and a tail shorter than one is left out.
        size_t n = chunk->alen / 2, window = static_cast<size_t>(frequency * channels / 10);
        double best = 0;
        for (size_t start = 0; start + window <= n; start += window) {
            double sum = 0;
            for (size_t i = start; i < start + window; ++i) sum += double(s[i]) * s[i];
            // Taking the loudest window keeps pauses around a short word from lowering the result.
            // Dividing by 32768 maps full scale to 1, so a steady 3277 gives about 0.1.
            best = std::max(best, std::sqrt(sum / window) / 32768.0);
        }
        Mix_FreeChunk(chunk);
        return best;
    }
    static bool ready_;
};
bool DecodedSound::ready_ = false;

TEST_F(DecodedSound, PraiseWordsAndTheTuneAreAudible) {
    if (!ready_) GTEST_SKIP() << "no MP3 decoder in this SDL_mixer: " << Mix_GetError();
    for (const char* name : {"awsome.mp3", "excellent.mp3", "goodjob.mp3", "nice.mp3", "perfect.mp3",
                             "weldone.mp3", "wow.mp3", "bgmusic.mp3", "Particle1.mp3", "rub.mp3"}) {
        double level = loudness(name);
        // Both -1 and a quiet sound fall below the limit; the message tells them apart.
        EXPECT_GT(level, 0.05) << name << (level < 0 ? ": does not decode" : ": is nearly silent");
    }
}

} // namespace
