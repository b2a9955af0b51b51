/*
 * Plays through SDL_mixer what the base class records. The overrides call the base first and reach
 * the mixer only while open_ is true, so the record does not depend on a sound device. Effect ids
 * come from the base; channels_, indexed by mixer channel, ties them to what is heard, and
 * channelOf searches it for the stop and query calls. Decoded effects are kept until destruction,
 * while music is held one track at a time.
 */
#include "engine/backend/sdl_audio.h"

#include "engine/core/engine.h"
#include "engine/platform/file_reports.h"
#include "engine/platform/files.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {
constexpr int kFirstChannels = 16;
// A busy scene may start many effects at once: the mixer grows up to this many channels.
constexpr int kMaxChannels = 256;

std::string fullPath(const std::string& file) {
    return Engine::current().files().fullPathForFilename(file);
}

// Turns a level of 0 to 1 into the mixer's 0 to 128, so 0.5 gives 64; levels outside that range
// are clamped.
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
    } else {
        // MP3 is what the game ships; WAV and OGG come along for free where the library has them.
        if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0)
            std::fprintf(stderr, "sound: this SDL_mixer cannot decode MP3 (%s)\n", Mix_GetError());
        // A failed open is undone right here, since the destructor returns at once when open_ is
        // false.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error_ = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            open_ = true;
            // The table takes its size from the count the mixer reports, so that every channel
            // number has a slot.
            channels_.resize(size_t(Mix_AllocateChannels(kFirstChannels)));
        }
    }
    if (!open_) std::fprintf(stderr, "sound is off: no sound device could be opened (%s)\n", error_.c_str());
    applyMusicVolume();
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the chunks and the music are freed, because the mixer reads from them
    // while they play. The device is closed after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    RecordingAudio::playBackgroundMusic(file, loop);
    if (!open_) return;
    std::string path = fullPath(file);
    // Leaving here keeps the previous track playing. A track that fails to load further down
    // leaves silence instead, as the old one is already gone.
    if (path.empty() || isDamagedFile(file)) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        reportDamagedFile(file, "sound", Mix_GetError());
        return;
    }
    applyMusicVolume();
    // For music the number counts plays, so 1 is once; for effects it counts repeats, so
    // playEffect passes 0 for once.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopBackgroundMusic() {
    RecordingAudio::stopBackgroundMusic();
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseBackgroundMusic() {
    RecordingAudio::pauseBackgroundMusic();
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    RecordingAudio::resumeBackgroundMusic();
    if (open_) Mix_ResumeMusic();
}

// Returns null when the file is not found or did not decode. The chunk belongs to chunks_, so a
// caller must not free it. Failures are remembered by path, which spares a second decoding
// attempt.
Mix_Chunk* SdlAudio::chunkFor(const std::string& file) {
    std::string path = fullPath(file);
    if (path.empty() || damaged_.count(path)) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        reportDamagedFile(file, "sound", Mix_GetError());
        damaged_[path] = true;
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    unsigned id = RecordingAudio::playEffect(file, loop, pitch, pan, gain);
    // From here on the recorded id is returned even if nothing can be heard, so the game sees the
    // same ids with or without sound.
    if (!open_ || id == 0) return id;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return id;
    // Channel -1 asks for any free one; a negative result means that none was free.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The table doubles from 16 through 32, 64 and 128 up to 256, and the effect is tried once
    // more after each growth.
    if (ch < 0 && int(channels_.size()) < kMaxChannels) {
        channels_.resize(size_t(Mix_AllocateChannels(int(channels_.size()) * 2)));
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= int(channels_.size())) return id; // every channel busy: this one goes unheard
    // Overwriting the slot drops the id of the effect that played here before, so later calls with
    // that old id find no channel.
    channels_[size_t(ch)] = {id, std::clamp(gain, 0.0f, 1.0f)};
    // A channel keeps its volume from one effect to the next, so it has to be set again for the
    // new gain.
    applyChannelVolume(ch);
    // Pan runs from -1 (left) to 1 (right); the mixer takes a level per side.
    float p = std::clamp(pan, -1.0f, 1.0f);
    // The side panned towards stays full and the other drops: pan 0.5 gives left 128 and right
    // 255, pan 0 gives 255 on both.
    Mix_SetPanning(ch, uint8_t(std::lround(255 * std::min(1.0f, 1 - p))),
                   uint8_t(std::lround(255 * std::min(1.0f, 1 + p))));
    return id;
}

// Slots are not cleared when an effect ends, so the channel found may be silent already; callers
// that care ask Mix_Playing as well. Id 0 marks a slot not used yet and must not match.
int SdlAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].id == id) return int(i);
    return -1;
}

void SdlAudio::stopEffect(unsigned id) {
    RecordingAudio::stopEffect(id);
    int ch = channelOf(id);
    // A channel that has since been given to another effect is left alone.
    if (open_ && ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::pauseAllEffects() {
    RecordingAudio::pauseAllEffects();
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    RecordingAudio::resumeAllEffects();
    if (open_) Mix_Resume(-1);
}

void SdlAudio::stopAllEffects() {
    RecordingAudio::stopAllEffects();
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float v) {
    RecordingAudio::setEffectsVolume(v);
    // Each channel is set anew because its level is the product of the common volume and its own
    // gain.
    for (size_t i = 0; i < channels_.size(); ++i) applyChannelVolume(int(i));
}

void SdlAudio::setBackgroundMusicVolume(float v) {
    RecordingAudio::setBackgroundMusicVolume(v);
    applyMusicVolume();
}

void SdlAudio::applyChannelVolume(int channel) {
    // Volume 0.5 with gain 0.5 gives 0.25, which is 32 on the mixer's scale.
    if (open_) Mix_Volume(channel, mixVolume(getEffectsVolume() * channels_[size_t(channel)].gain));
}

void SdlAudio::applyMusicVolume() {
    if (open_) Mix_VolumeMusic(mixVolume(getBackgroundMusicVolume()));
}

bool SdlAudio::isEffectPlaying(unsigned id) const {
    int ch = channelOf(id);
    // Mix_Playing also counts paused channels, so the pause has to be tested separately.
    return open_ && ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

bool SdlAudio::isEffectPaused(unsigned id) const {
    int ch = channelOf(id);
    return open_ && ch >= 0 && Mix_Playing(ch) && Mix_Paused(ch);
}

int SdlAudio::effectMixVolume(unsigned id) const {
    int ch = channelOf(id);
    // A volume of -1 only asks for the current level and changes nothing.
    return open_ && ch >= 0 ? Mix_Volume(ch, -1) : -1;
}

bool SdlAudio::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}
bool SdlAudio::isMusicPaused() const {
    return open_ && Mix_PlayingMusic() && Mix_PausedMusic();
}

} // namespace eng
