/*
 * Renders a sound recipe into one mono buffer at kSampleRate and reads speech back from a WAV file
 * on the way. Each operation adds its samples onto what is already there, so layers may overlap
 * and come in any order. The buffer grows as layers need it, and the sum may pass 1 while mixing.
 * Only after the last operation does renderSound apply the requested length and scale down a peak
 * that is too high.
 */
#include "tools/resgen/sound_files.h"

#include "tools/resgen/recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it hands our environment on to the speech process.
extern char** environ;

namespace resgen {
namespace {

constexpr double kTau = 6.28318530717958647692;

double envelope(double t, double dur, double attack, double release) {
    if (t < 0 || t > dur) return 0;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double r = release > 0 ? std::min(1.0, (dur - t) / release) : 1.0;
    return a * r;
}

// Phase counts cycles, not radians, and only its fraction matters. Shape 1 is a square, 2 a
// triangle, 3 a rising saw, and any other number a sine. Square and saw peak at 0.6 and 0.7, below
// the other two.
double wave(int shape, double phase) {
    double f = phase - std::floor(phase);
    switch (shape) {
    case 1:
        return f < 0.5 ? 0.6 : -0.6;
    case 2:
        return 4 * std::abs(f - 0.5) - 1;
    case 3:
        return (2 * f - 1) * 0.7;
    default:
        return std::sin(kTau * f);
    }
}

// Grows the buffer with silence and never shortens it, so earlier layers survive. Call it before
// adding samples, since the mixing loops index the buffer directly.
void ensureLength(std::vector<float>& out, double seconds) {
    size_t n = static_cast<size_t>(seconds * kSampleRate);
    if (out.size() < n) out.resize(n, 0.f);
}

// A tone that glides from f0 to f1, with an optional vibrato.
void addTone(std::vector<float>& out, double t0, double dur, double f0, double f1, double amp, int shape,
             double attack, double release, double vibHz, double vibDepth) {
    ensureLength(out, t0 + dur);
    double phase = 0;
    size_t start = static_cast<size_t>(t0 * kSampleRate), n = static_cast<size_t>(dur * kSampleRate);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The glide is linear in Hz: from 200 to 400 over 2 s it passes 300 at 1 s. When dur is 0
        // the loop does not run, so the division is not reached.
        double f = f0 + (f1 - f0) * (t / dur);
        f *= 1 + vibDepth * std::sin(kTau * vibHz * t);
        // Adding up the phase step by step keeps the wave continuous while the frequency moves;
        // computing f * t afresh would bend the pitch wrongly during a glide.
        phase += f / kSampleRate;
        out[start + i] += static_cast<float>(amp * envelope(t, dur, attack, release) * wave(shape, phase));
    }
}

// Recipe order is start, length, first frequency, last frequency, amplitude; all five are
// required, and number() throws for a missing one.
void addTone(std::vector<float>& out, const Operation& op) {
    addTone(out, op.number(0), op.number(1), op.number(2), op.number(3), op.number(4),
            static_cast<int>(op.option("wave", 0)), op.option("att", 0.005), op.option("rel", 0.05),
            op.option("vib", 0), op.option("vibd", 0));
}

// Filtered noise: a low-pass and a high-pass of one pole each, and a tremolo for scrubbing strokes.
void addNoise(std::vector<float>& out, const Operation& op) {
    double t0 = op.number(0), dur = op.number(1), amp = op.number(2);
    ensureLength(out, t0 + dur);
    double lp = op.option("lp", 8000), hp = op.option("hp", 60);
    // One-pole smoothing factors for the two cutoffs: 8000 Hz gives a of about 0.68, 60 Hz gives b
    // of about 0.0085.
    double a = 1 - std::exp(-kTau * lp / kSampleRate), b = 1 - std::exp(-kTau * hp / kSampleRate);
    double trem = op.option("trem", 0), depth = op.option("tremd", 0.8);
    double attack = op.option("att", 0.01), release = op.option("rel", 0.05);
    // The lowest bit is forced on because the xorshift steps below would stay at zero for ever if
    // they started there.
    uint32_t seed = static_cast<uint32_t>(op.option("seed", 7) * 2654435761u) | 1u;
    double low = 0, base = 0;
    size_t start = static_cast<size_t>(t0 * kSampleRate), n = static_cast<size_t>(dur * kSampleRate);
    for (size_t i = 0; i < n; ++i) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        double white = (seed / 4294967295.0) * 2 - 1;
        low += a * (white - low);
        // base follows the slow part of low, so low - base keeps the band between hp and lp.
        base += b * (low - base);
        double t = static_cast<double>(i) / kSampleRate;
        // Swings between 1 - depth and 1, starting at the quiet end: with depth 0.8 each stroke
        // rises from 0.2 to 1 and falls back.
        double tremolo = trem > 0 ? 1 - depth * 0.5 * (1 + std::cos(kTau * trem * t)) : 1;
        out[start + i] +=
            static_cast<float>(amp * 3 * (low - base) * tremolo * envelope(t, dur, attack, release));
    }
}

// Counts semitones from A4 = 440 Hz. "C5" is -9 + 12 = 3 steps up, about 523.25 Hz; "Bb3" is 2 - 1
// - 12 = -11 steps, about 233.08 Hz. The octave number is required.
double noteFrequency(const std::string& name) {
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                              {'G', -2}, {'A', 0},  {'B', 2}};
    auto it = steps.find(name.at(0));
    if (it == steps.end()) throw std::runtime_error("bad note \"" + name + "\"");
    int semis = it->second;
    size_t i = 1;
    if (i < name.size() && name[i] == '#') ++semis, ++i;
    if (i < name.size() && name[i] == 'b') --semis, ++i;
    int octave = std::stoi(name.substr(i));
    return 440.0 * std::pow(2.0, (semis + 12 * (octave - 4)) / 12.0);
}

// A melody: "C5 E5 G5:2 -:1" with the beat length in seconds; '-' is a rest, chords join with '+'.
void addNotes(std::vector<float>& out, const Operation& op) {
    if (op.texts.empty()) throw std::runtime_error("'notes' needs a quoted melody");
    double t = op.number(0), beat = op.number(1), amp = op.number(2);
    int shape = static_cast<int>(op.option("wave", 0));
    double legato = op.option("legato", 0.9);
    std::istringstream in(op.texts[0]);
    std::string token;
    while (in >> token) {
        double beats = 1;
        size_t colon = token.find(':');
        // The length suffix is cut off first, so "-:1" still compares equal to "-" and the last
        // note of a chord carries no suffix.
        if (colon != std::string::npos) beats = std::stod(token.substr(colon + 1)), token.resize(colon);
        if (token != "-") {
            std::stringstream chord(token);
            std::string note;
            while (std::getline(chord, note, '+')) {
                double f = noteFrequency(note);
                // Chord notes share one start and each gets the full amp, so their levels add up.
                // With beat 0.5 and legato 0.9, a one-beat note sounds for 0.45 s and fades over
                // its last 0.25 s.
                addTone(out, t, beats * beat * legato, f, f, amp, shape, 0.01, beats * beat * 0.5, 0, 0);
            }
        }
        t += beats * beat;
    }
    // Keeps a closing rest, and the gap after the last note, as silence in the buffer.
    ensureLength(out, t);
}

// Walks the chunks until "data", reads it as 16-bit little-endian mono and resamples it to
// kSampleRate. The format chunk must come before the data, because its rate is needed there.
std::vector<float> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF")
        throw std::runtime_error(path + ": not a WAV file");
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id(bytes.data() + at, 4);
        uint32_t size = u32(at + 4);
        if (id == "fmt ") rate = u32(at + 12);
        if (id == "data") {
            // A header may claim more data than the file holds, so the size is cut to the bytes
            // present.
            size = std::min<uint32_t>(size, static_cast<uint32_t>(bytes.size() - at - 8));
            std::vector<float> pcm(size / 2);
            for (size_t i = 0; i < pcm.size(); ++i) {
                int16_t s = static_cast<int16_t>(static_cast<uint8_t>(bytes[at + 8 + 2 * i]) |
                                                 static_cast<uint8_t>(bytes[at + 9 + 2 * i]) << 8);
                pcm[i] = s / 32768.f;
            }
            if (rate == 0) throw std::runtime_error(path + ": WAV without a format chunk");
            std::vector<float> out(static_cast<size_t>(pcm.size() * static_cast<double>(kSampleRate) / rate));
            for (size_t i = 0; i < out.size(); ++i) {
                // Linear interpolation: from 22050 Hz, output sample 3 lies at source position
                // 1.5, halfway between samples 1 and 2. At the end the last sample is repeated.
                double src = i * static_cast<double>(rate) / kSampleRate;
                size_t k = static_cast<size_t>(src);
                double f = src - k;
                float a = pcm[std::min(k, pcm.size() - 1)], b = pcm[std::min(k + 1, pcm.size() - 1)];
                out[i] = static_cast<float>(a + (b - a) * f);
            }
            return out;
        }
        // Chunks are padded to an even size, and the pad byte is not counted in size.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(path + ": WAV without data");
}

// Speaks the text with espeak-ng (started directly, never through a shell) and mixes it in at t0.
void addSpeech(std::vector<float>& out, const Operation& op, const std::string& scratch) {
    if (op.texts.empty()) throw std::runtime_error("'speech' needs a quoted text");
    std::string wav = scratch + "/speech-" + std::to_string(getpid()) + "-" +
                      std::to_string(std::hash<std::string>{}(op.texts[0])) + ".wav";
    std::string pitch = std::to_string(static_cast<int>(op.option("pitch", 70)));
    std::string speed = std::to_string(static_cast<int>(op.option("speed", 150)));
    std::vector<std::string> args = {"espeak-ng", "-v",  "en-us", "-p", pitch,
                                     "-s",        speed, "-w",    wav,  op.texts[0]};
    std::vector<char*> argv;
    // These pointers lead into args, so args must stay unchanged until the process has been
    // started.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("espeak-ng could not be started (is it installed?)");
    int status = 0;
    waitpid(pid, &status, 0);
    // A program that cannot be run may also show up only here, as a failed exit status after a
    // successful spawn.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("espeak-ng failed");
    std::vector<float> voice = readWav(wav);
    std::remove(wav.c_str());
    double t0 = op.numbers.empty() ? 0 : op.number(0), gain = op.option("gain", 1.0);
    size_t start = static_cast<size_t>(t0 * kSampleRate);
    if (out.size() < start + voice.size()) out.resize(start + voice.size(), 0.f);
    for (size_t i = 0; i < voice.size(); ++i) out[start + i] += static_cast<float>(voice[i] * gain);
}

} // namespace

std::vector<float> renderSound(const std::string& recipe, const std::string& scratch) {
    std::vector<float> out;
    double length = 0;
    for (const Operation& op : parseRecipe(recipe)) {
        if (op.name == "len")
            length = op.number(0);
        else if (op.name == "tone")
            addTone(out, op);
        else if (op.name == "noise")
            addNoise(out, op);
        else if (op.name == "notes")
            addNotes(out, op);
        else if (op.name == "speech")
            addSpeech(out, op, scratch);
        else
            throw std::runtime_error("unknown sound operation '" + op.name + "'");
    }
    // Applied after all layers, so "len" works anywhere in the recipe: it cuts a longer mix or
    // pads a shorter one. Without it the layers set the length.
    if (length > 0) out.resize(static_cast<size_t>(length * kSampleRate), 0.f);
    if (out.empty()) throw std::runtime_error("the sound is empty");
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    // Only loud mixes are scaled: a peak of 1.9 halves every sample, while a quiet mix keeps its
    // level. Samples cut off by "len" no longer count.
    if (peak > 0.95f)
        for (float& s : out) s *= 0.95f / peak;
    return out;
}

} // namespace resgen
