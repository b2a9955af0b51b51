/*
 * Steps through an MP3 from header to header without decoding the audio. After an optional ID3 tag
 * is skipped, each header is checked and its frame length computed, which gives the position of
 * the next one. The first frame may hold encoder data instead of sound; it supplies the delay and
 * padding that Mp3Info::seconds subtracts. A bad frame ends the walk with `ok` false and the byte
 * position or reason in `error`.
 */
#include "mp3_frames.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace restest {

Mp3Info readMp3(const std::string& path) {
    Mp3Info info;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // In kbit/s. The zeros at both ends mark index values that give no usable rate, and they are
    // refused below before `rate` is divided by.
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    size_t at = 0;
    // The ID3 size has 7 bits per byte and leaves out its own 10-byte header: bytes 0, 0, 2, 1
    // mean 2 * 128 + 1 = 257, so the frames start at 267.
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + ((b[6] & 127) << 21 | (b[7] & 127) << 14 | (b[8] & 127) << 7 | (b[9] & 127));
    bool first = true;
    while (at + 4 <= b.size()) {
        uint32_t h = uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
        // Eleven set sync bits, then version bits 3 for MPEG-1 and layer bits 1 for Layer III.
        if ((h >> 21) != 0x7FF || ((h >> 19) & 3) != 3 || ((h >> 17) & 3) != 1) {
            info.error = "no MPEG-1 Layer III frame at byte " + std::to_string(at);
            return info;
        }
        int bitrate = kBitrates[(h >> 12) & 15], rate = kRates[(h >> 10) & 3];
        if (bitrate == 0 || rate == 0) {
            info.error = "bad bit rate or sample rate at byte " + std::to_string(at);
            return info;
        }
        if (info.sampleRate && rate != info.sampleRate) {
            info.error = "the sample rate changes at byte " + std::to_string(at);
            return info;
        }
        info.sampleRate = rate;
        // At 128 kbit/s and 44100 Hz this is 417 bytes, or 418 with the padding bit set.
        size_t length = 144000u * bitrate / rate + ((h >> 9) & 1);
        if (at + length > b.size()) {
            info.error = "the last frame is cut short";
            return info;
        }
        bool mono = ((h >> 6) & 3) == 3;
        // The tag follows the 4-byte header and the side information, which is 17 bytes in mono
        // and 32 otherwise.
        size_t tag = at + 4 + (mono ? 17 : 32);
        bool infoFrame = first && tag + 4 <= b.size() &&
                         (std::string(b.begin() + tag, b.begin() + tag + 4) == "Info" ||
                          std::string(b.begin() + tag, b.begin() + tag + 4) == "Xing");
        if (infoFrame) {
            uint32_t flags = uint32_t(b[tag + 4]) << 24 | uint32_t(b[tag + 5]) << 16 |
                             uint32_t(b[tag + 6]) << 8 | b[tag + 7];
            // Each flag bit announces an optional field, so the encoder's part moves: with the low
            // four bits set it starts 120 bytes after the tag.
            size_t lame = tag + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) +
                          (flags & 8 ? 4 : 0);
            if (lame + 24 <= at + length) {
                // Two 12-bit numbers share three bytes: 0x24, 0x05, 0x00 give a delay of 0x240 =
                // 576 and a padding of 0x500 = 1280.
                info.delay = b[lame + 21] << 4 | b[lame + 22] >> 4;
                info.padding = (b[lame + 22] & 15) << 8 | b[lame + 23];
            }
        } else {
            ++info.frames;
        }
        first = false;
        at += length;
    }
    info.ok = info.frames > 0;
    if (!info.ok) info.error = "no audio frames";
    return info;
}

} // namespace restest
