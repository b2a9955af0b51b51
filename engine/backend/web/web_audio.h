#pragma once
// Music and effects through the browser's Web Audio (web/glimmer_audio.js), which decodes the game's
// MP3 files itself. Every call is first recorded exactly as the recording audio does, so the page and
// the headless host log the same sounds. Browsers let a page sound only after a touch: effects asked
// for before it are not heard, music starts at that first touch.
#include "engine/platform/audio.h"

namespace eng {

class WebAudio : public RecordingAudio {
public:
    WebAudio();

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
};

} // namespace eng
