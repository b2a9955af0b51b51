#pragma once
// Music and sound effects. Effects get ids; a missing sound file is remembered as missing and plays
// nothing (id 0). Volumes run from 0 to 1.
#include <string>

namespace eng {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual void setBackgroundMusicVolume(float v) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
};

// Plays nothing; records every call in the event log (the headless host and tests).
class RecordingAudio : public Audio {
public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    void setBackgroundMusicVolume(float v) override;
    float getEffectsVolume() const override { return effects_; }
    float getBackgroundMusicVolume() const override { return music_; }

private:
    void recordVolume();
    unsigned nextId_ = 1;
    float effects_ = 1, music_ = 1;
};

} // namespace eng
