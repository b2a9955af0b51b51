/*
 * Stands in for a sound player by writing each request to the event log. Starting music or an
 * effect first checks that the file can be found; if not, the name is noted as missing and no
 * event is logged. Stop, pause and resume requests are logged without checking that anything was
 * started.
 */
#include "engine/platform/audio.h"

#include "engine/core/engine.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"

#include <algorithm>

namespace eng {

namespace {
// A sound that is not among the resources plays nothing, and is remembered for the tests.
bool soundExists(const std::string& file) {
    Engine& e = Engine::current();
    if (!e.files().fullPathForFilename(file).empty()) return true;
    e.missing().note(file);
    return false;
}
} // namespace

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!soundExists(file)) return;
    Engine::current().log().add("music", {{"file", file}, {"loop", loop}});
}

void RecordingAudio::stopBackgroundMusic() { Engine::current().log().add("stopMusic"); }
void RecordingAudio::pauseBackgroundMusic() { Engine::current().log().add("pauseMusic"); }
void RecordingAudio::resumeBackgroundMusic() { Engine::current().log().add("resumeMusic"); }

// Pitch, pan and gain are ignored and do not appear in the event.
unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float, float, float) {
    if (!soundExists(file)) return 0;
    // Ids start at 1, which leaves 0 to mean that nothing was played. A missing file uses up no
    // id.
    unsigned id = nextId_++;
    Engine::current().log().add("effect", {{"file", file}, {"id", int64_t(id)}, {"loop", loop}});
    return id;
}

void RecordingAudio::stopEffect(unsigned id) { Engine::current().log().add("stopEffect", {{"id", int64_t(id)}}); }
void RecordingAudio::pauseAllEffects() { Engine::current().log().add("pauseAll"); }
void RecordingAudio::resumeAllEffects() { Engine::current().log().add("resumeAll"); }
void RecordingAudio::stopAllEffects() { Engine::current().log().add("stopAllEffects"); }

void RecordingAudio::setEffectsVolume(float v) {
    // The clamped value is what gets stored and logged: 1.5 becomes 1.
    effects_ = std::clamp(v, 0.0f, 1.0f);
    recordVolume();
}

void RecordingAudio::setBackgroundMusicVolume(float v) {
    music_ = std::clamp(v, 0.0f, 1.0f);
    recordVolume();
}

void RecordingAudio::recordVolume() {
    // Both volumes are logged whichever one was set.
    Engine::current().log().add("volume", {{"effects", double(effects_)}, {"music", double(music_)}});
}

} // namespace eng
