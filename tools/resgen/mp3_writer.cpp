/*
 * Encodes mono float samples to a 96 kbit/s MP3 held wholly in memory, then writes it in one go.
 * The order of calls matters: settings, lame_init_params, encode, flush, and only then the tag
 * frame, which describes the finished stream.
 */
#include "tools/resgen/sound_files.h"

#include <cstdio>
#include <cstring>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>

namespace resgen {

void writeMp3(const std::vector<float>& samples, const std::string& path) {
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("LAME could not be started");
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 5);
    // The first frame carries the encoder's delay and padding, so players (and our tests) know the
    // exact length and loops can be gapless.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME refused its settings");
    std::vector<short> pcm(samples.size());
    // Samples must lie within -1 to 1, as nothing is clamped here. The cast drops the fraction:
    // 0.5 gives 16383.
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<short>(samples[i] * 32767.f);
    // The first part is the usual worst case for one encode call, 1.25 bytes a sample plus 7200;
    // the second 7200 leaves room for the flush, which writes after the first n bytes.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                               static_cast<int>(mp3.size()));
    if (n < 0) throw std::runtime_error("LAME failed to encode " + path);
    int tail = lame_encode_flush(lame.get(), mp3.data() + n, static_cast<int>(mp3.size()) - n);
    if (tail < 0) throw std::runtime_error("LAME failed to finish " + path);
    unsigned char tag[4096];
    size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    // The stream starts with a placeholder frame, which the tag overwrites in place, so the total
    // length does not change.
    if (tagSize > 0 && tagSize <= static_cast<size_t>(n + tail)) std::memcpy(mp3.data(), tag, tagSize);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error(path + ": cannot be written");
    size_t total = static_cast<size_t>(n + tail);
    bool ok = std::fwrite(mp3.data(), 1, total, out) == total;
    // fclose stands first so that the file is closed even after a short write; its result also
    // reveals buffered data that could not be stored.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) throw std::runtime_error(path + ": write failed");
}

} // namespace resgen
