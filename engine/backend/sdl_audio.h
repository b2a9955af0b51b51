#pragma once
// Music and effects through SDL2_mixer. Every call is first recorded exactly as the recording audio does
// (the same events, ids and missing-file notes), so a desktop run and a headless run of the same game
// log the same sounds; then it is played. Without a sound device the game goes on silent, said once.
#include "engine/platform/audio.h"

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace eng {

class SdlAudio : public RecordingAudio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // A sound device is open (false: the calls are recorded and nothing is heard).
    bool available() const { return open_; }
    const std::string& error() const { return error_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    // SDL_mixer cannot change an effect's pitch: it plays at its own.
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    void setBackgroundMusicVolume(float v) override;

    // What is heard now, for tests.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    // The mixer's volume (0 to 128) of the channel the effect plays on, -1 when it plays nowhere.
    int effectMixVolume(unsigned id) const;
    int channelCount() const { return int(channels_.size()); }

private:
    struct Channel {
        unsigned id = 0; // the effect playing on it last
        float gain = 1;
    };
    Mix_Chunk* chunkFor(const std::string& file);
    int channelOf(unsigned id) const;
    void applyChannelVolume(int channel);
    void applyMusicVolume();

    bool open_ = false;
    std::string error_;
    std::map<std::string, Mix_Chunk*> chunks_; // decoded effects by full path, kept while the game runs
    std::map<std::string, bool> damaged_;      // files that did not decode, said once each
    std::vector<Channel> channels_;
    Mix_Music* music_ = nullptr;
};

} // namespace eng
