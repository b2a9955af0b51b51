// The SDL2_mixer audio on SDL's dummy sound device (it mixes for real, with no speaker): what it plays,
// stops, pauses and resumes by id, that it logs exactly what the recording audio logs, and that missing
// or damaged files and a missing sound device leave the game running.
#include "engine/backend/sdl_audio.h"
#include "engine/core/engine.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace eng;
namespace fs = std::filesystem;

// A mono 16-bit WAV tone of the given length.
void writeTone(const fs::path& path, double seconds) {
    const uint32_t rate = 22050;
    // A 3 s tone has 66150 samples, which is 132300 bytes of data.
    const uint32_t samples = uint32_t(rate * seconds);
    std::vector<int16_t> data(samples);
    for (uint32_t i = 0; i < samples; ++i)
        data[i] = int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    // These write a value's bytes as they lie in memory. WAV fields are little-endian, so the host
    // has to be as well.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus two bytes a sample.
    o.write("RIFF", 4), u32(o, 36 + samples * 2), o.write("WAVE", 4);
    // A 16-byte format body: PCM, one channel, the sample rate, 44100 bytes a second, 2 bytes a
    // frame, 16 bits a sample.
    o.write("fmt ", 4), u32(o, 16), u16(o, 1), u16(o, 1), u32(o, rate), u32(o, rate * 2), u16(o, 2),
        u16(o, 16);
    o.write("data", 4), u32(o, samples * 2);
    o.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size() * 2));
}

// A temporary folder of sounds that lasts as long as the object. The process id in its name keeps
// test processes running side by side out of each other's files.
struct SoundFolder {
    fs::path dir;
    SoundFolder() {
        dir = fs::temp_directory_path() / ("glimmer-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Long enough to be still playing while a test checks it, whereas the short one below ends
        // within a test.
        writeTone(dir / "tone.wav", 3.0);
        writeTone(dir / "short.wav", 0.05);
        // This file can be found but not decoded, a different case from a name that does not
        // exist.
        std::ofstream(dir / "broken.mp3") << "this is not a sound at all";
    }
    ~SoundFolder() { fs::remove_all(dir); }
};

// What a test needs before it makes an audio object. The driver variable must be set before
// SdlAudio opens the device, so the stage is declared first. The folder is declared before the
// engine and is therefore removed after the engine is gone.
struct AudioStage {
    SoundFolder folder;
    Engine engine;
    explicit AudioStage(const char* driver = "dummy") {
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine.files().addSearchPath(folder.dir.string());
    }
};

// The same calls, made on either audio.
void script(Audio& a) {
    a.setEffectsVolume(0.5f);
    a.playBackgroundMusic("tone.wav", true);
    unsigned one = a.playEffect("tone.wav", false, 1, 0, 1);
    // Looping keeps this 0.05 s sound going until it is stopped by id below.
    unsigned two = a.playEffect("short.wav", true, 1, -1, 0.5f);
    // This name should end up in the engine's list of missing files, and the damaged file after it
    // should not.
    a.playEffect("nowhere.mp3", false, 1, 0, 1);
    a.playEffect("broken.mp3", false, 1, 0, 1);
    a.stopEffect(one);
    a.pauseAllEffects();
    a.resumeAllEffects();
    a.stopEffect(two);
    a.pauseBackgroundMusic();
    a.resumeBackgroundMusic();
    // Above the top of the range, so the comparison of the logs covers an out-of-range volume too.
    a.setBackgroundMusicVolume(2);
    a.stopAllEffects();
    a.stopBackgroundMusic();
}

// Turns each event into one line of text, so that whole logs can be compared with == and a
// mismatch is readable. An event "k" with a field a of 1 and a null field b becomes "k a=1
// b=null".
std::vector<std::string> flatten(const std::vector<RecordedEvent>& events) {
    std::vector<std::string> out;
    for (const RecordedEvent& e : events) {
        std::string line = e.kind;
        for (const EventField& f : e.fields) {
            line += " " + f.key + "=";
            std::visit(
                [&line](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The choice is made at compile time because std::to_string accepts neither a
                    // string nor a null pointer. Floating-point values come out with six decimals,
                    // so smaller differences do not show.
                    if constexpr (std::is_same_v<T, std::string>)
                        line += v;
                    else if constexpr (std::is_same_v<T, std::nullptr_t>)
                        line += "null";
                    else
                        line += std::to_string(v);
                },
                f.value);
        }
        out.push_back(line);
    }
    return out;
}

// Runs the same script on both audios, each in a block with its own engine, so the logs and
// missing lists start fresh. The results are kept outside the blocks because the engines are gone
// by the time they are compared.
TEST(SdlAudio, LogsExactlyWhatTheRecordingAudioLogs) {
    std::vector<std::string> recorded, played, missingRecorded, missingPlayed;
    {
        AudioStage s;
        RecordingAudio a;
        script(a);
        recorded = flatten(s.engine.log().events());
        missingRecorded = s.engine.missing().names();
    }
    {
        AudioStage s;
        SdlAudio a;
        ASSERT_TRUE(a.available()) << a.error();
        script(a);
        played = flatten(s.engine.log().events());
        missingPlayed = s.engine.missing().names();
    }
    EXPECT_EQ(played, recorded);
    EXPECT_EQ(missingPlayed, missingRecorded);
    EXPECT_EQ(missingPlayed, std::vector<std::string>{"nowhere.mp3"});
}

// Follows two effects and the music through one sequence on a single audio object. The steps build
// on each other: the second effect loops so that it is still there for the pause and for
// stopAllEffects.
TEST(SdlAudio, PlaysStopsPausesAndResumesById) {
    AudioStage s;
    SdlAudio a;
    ASSERT_TRUE(a.available()) << a.error();
    unsigned one = a.playEffect("tone.wav", false, 1, 0, 1);
    unsigned two = a.playEffect("tone.wav", true, 1, 0.5f, 1);
    // Zero is no effect's id, and the two ids must differ for the checks below to mean anything.
    ASSERT_NE(one, 0u);
    ASSERT_NE(two, one);
    EXPECT_TRUE(a.isEffectPlaying(one));
    EXPECT_TRUE(a.isEffectPlaying(two));

    a.stopEffect(one);
    EXPECT_FALSE(a.isEffectPlaying(one));
    EXPECT_TRUE(a.isEffectPlaying(two)) << "stopping one effect leaves the others";

    a.pauseAllEffects();
    EXPECT_TRUE(a.isEffectPaused(two));
    a.resumeAllEffects();
    EXPECT_TRUE(a.isEffectPlaying(two));

    a.playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(a.isMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_TRUE(a.isMusicPaused());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isMusicPlaying());

    a.stopAllEffects();
    EXPECT_FALSE(a.isEffectPlaying(two));
    EXPECT_TRUE(a.isMusicPlaying()) << "stopping the effects leaves the music";
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isMusicPlaying());

    // A short effect ends by itself; its id then no longer plays.
    unsigned blip = a.playEffect("short.wav", false, 1, 0, 1);
    // Waits up to about 1 s for a 0.05 s sound and leaves the loop as soon as it has ended, so a
    // slow machine gets time without holding up a fast one.
    for (int i = 0; i < 100 && a.isEffectPlaying(blip); ++i) SDL_Delay(10);
    EXPECT_FALSE(a.isEffectPlaying(blip));
    // Stopping an id whose channel now plays another effect leaves that effect alone.
    unsigned next = a.playEffect("tone.wav", false, 1, 0, 1);
    a.stopEffect(blip);
    EXPECT_TRUE(a.isEffectPlaying(next));
}

// SDL_mixer starts with 8 channels by default, so 40 effects at once need more to be allocated.
// The 3 s tone keeps the first ones playing while the last are started.
TEST(SdlAudio, ManyEffectsAtOnceGetMoreChannels) {
    AudioStage s;
    SdlAudio a;
    ASSERT_TRUE(a.available()) << a.error();
    std::vector<unsigned> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(a.playEffect("tone.wav", false, 1, 0, 1));
    EXPECT_GE(a.channelCount(), 40);
    for (unsigned id : ids) EXPECT_TRUE(a.isEffectPlaying(id)) << id;
}

TEST(SdlAudio, VolumesAreClampedAndKept) {
    AudioStage s;
    SdlAudio a;
    a.setEffectsVolume(1.5f);
    a.setBackgroundMusicVolume(-1);
    // 1.5 is cut to 1 and -1 is raised to 0.
    EXPECT_FLOAT_EQ(a.getEffectsVolume(), 1);
    EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), 0);
    a.setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(a.getEffectsVolume(), 0.25f);
    unsigned id = a.playEffect("tone.wav", false, 1, 0, 0.5f);
    EXPECT_TRUE(a.isEffectPlaying(id));
    // 0.25 times 0.5 times 128 is 16.
    EXPECT_EQ(a.effectMixVolume(id), 16) << "effects volume times the effect's gain, of 128";
    a.setEffectsVolume(1);
    // The new volume reaches an effect that is already playing: 1 times 0.5 times 128 is 64.
    EXPECT_EQ(a.effectMixVolume(id), 64);
    // In SDL_mixer an argument of -1 asks for the music volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

// Covers two kinds of trouble, each with its own stage: a file that cannot be decoded and a device
// that cannot be opened. Both must leave a message on stderr and an audio object that still takes
// calls.
TEST(SdlAudio, DamagedFilesAndNoSoundDeviceAreSaidAndSkipped) {
    {
        AudioStage s;
        SdlAudio a;
        testing::internal::CaptureStderr();
        unsigned id = a.playEffect("broken.mp3", false, 1, 0, 1);
        a.playEffect("broken.mp3", false, 1, 0, 1);
        a.playBackgroundMusic("broken.mp3", false);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(id, 0u) << "the file is there, so the call is logged as the headless host logs it";
        EXPECT_FALSE(a.isEffectPlaying(id));
        EXPECT_FALSE(a.isMusicPlaying());
        EXPECT_NE(err.find("broken.mp3: damaged sound"), std::string::npos) << err;
    }
    {
        AudioStage s("no-such-driver");
        // Capturing starts before the audio object is made, because the message comes from its
        // constructor.
        testing::internal::CaptureStderr();
        SdlAudio a;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(a.available());
        EXPECT_NE(err.find("sound is off"), std::string::npos) << err;
        unsigned id = a.playEffect("tone.wav", false, 1, 0, 1);
        EXPECT_NE(id, 0u);
        EXPECT_FALSE(a.isEffectPlaying(id));
        a.stopAllEffects();
        // The effect and the stop are both logged even though nothing sounds.
        EXPECT_EQ(s.engine.log().events().size(), 2u);
    }
}

} // namespace

namespace {

// The game's own sounds are MP3 files made by the resource generator.
TEST(SdlAudio, PlaysTheGamesMp3Sounds) {
    fs::path sound = fs::path(GLIMMER_RESOURCES) / "Sounds" / "pickup.mp3";
    // Without built resources there is nothing to check, so the test is skipped rather than
    // failed.
    if (!fs::exists(sound)) GTEST_SKIP() << "the resources are not built: " << sound;
    AudioStage s;
    s.engine.files().addSearchPath(sound.parent_path().string());
    SdlAudio a;
    ASSERT_TRUE(a.available()) << a.error();
    testing::internal::CaptureStderr();
    // Looped, so that a short sound is still playing when it is checked below.
    unsigned id = a.playEffect("pickup.mp3", true, 1, 0, 1);
    a.playBackgroundMusic("pickup.mp3", true);
    // Empty output means that neither the effect nor the music was reported as damaged.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(a.isEffectPlaying(id));
    EXPECT_TRUE(a.isMusicPlaying());
}

} // namespace
