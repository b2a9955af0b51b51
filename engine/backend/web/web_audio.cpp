/*
 * Passes each sound call on to the page's script after the recording base class has taken it. The
 * base class runs first because it gives out the effect ids; the script gets the same id, so a
 * later stopEffect names the same sound on both sides. Volumes are kept in the base class and read
 * back from there before they are sent.
 */
#include "engine/backend/web/web_audio.h"

#include "engine/core/engine.h"
#include "engine/platform/files.h"

extern "C" {
// web/glimmer_audio.js
void glimmer_audio_start();
void glimmer_audio_effect(unsigned id, const char* path, int loop, float pitch, float pan, float gain);
void glimmer_audio_stop_effect(unsigned id);
void glimmer_audio_pause_effects();
void glimmer_audio_resume_effects();
void glimmer_audio_stop_effects();
void glimmer_audio_music(const char* path, int loop);
void glimmer_audio_stop_music();
void glimmer_audio_pause_music();
void glimmer_audio_resume_music();
void glimmer_audio_volumes(float effects, float music);
}

namespace eng {

namespace {
std::string fullPath(const std::string& file) {
    return Engine::current().files().fullPathForFilename(file);
}
} // namespace

WebAudio::WebAudio() {
    glimmer_audio_start();
}

void WebAudio::playBackgroundMusic(const std::string& file, bool loop) {
    RecordingAudio::playBackgroundMusic(file, loop);
    std::string path = fullPath(file);
    // A file that resolves to no path is still recorded, but nothing is asked of the page.
    if (!path.empty()) glimmer_audio_music(path.c_str(), loop);
}

void WebAudio::stopBackgroundMusic() {
    RecordingAudio::stopBackgroundMusic();
    glimmer_audio_stop_music();
}

void WebAudio::pauseBackgroundMusic() {
    RecordingAudio::pauseBackgroundMusic();
    glimmer_audio_pause_music();
}

void WebAudio::resumeBackgroundMusic() {
    RecordingAudio::resumeBackgroundMusic();
    glimmer_audio_resume_music();
}

unsigned WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    unsigned id = RecordingAudio::playEffect(file, loop, pitch, pan, gain);
    // Id 0 means the base class started no effect, so the page gets none either. The path is a
    // temporary that lives only until this call returns, so the script has to read it during the
    // call.
    if (id != 0) glimmer_audio_effect(id, fullPath(file).c_str(), loop, pitch, pan, gain);
    return id;
}

void WebAudio::stopEffect(unsigned id) {
    RecordingAudio::stopEffect(id);
    glimmer_audio_stop_effect(id);
}

void WebAudio::pauseAllEffects() {
    RecordingAudio::pauseAllEffects();
    glimmer_audio_pause_effects();
}

void WebAudio::resumeAllEffects() {
    RecordingAudio::resumeAllEffects();
    glimmer_audio_resume_effects();
}

void WebAudio::stopAllEffects() {
    RecordingAudio::stopAllEffects();
    glimmer_audio_stop_effects();
}

void WebAudio::setEffectsVolume(float v) {
    RecordingAudio::setEffectsVolume(v);
    // The script takes both volumes at once, so the unchanged one is sent again at its present
    // value.
    glimmer_audio_volumes(getEffectsVolume(), getBackgroundMusicVolume());
}

void WebAudio::setBackgroundMusicVolume(float v) {
    RecordingAudio::setBackgroundMusicVolume(v);
    glimmer_audio_volumes(getEffectsVolume(), getBackgroundMusicVolume());
}

} // namespace eng
