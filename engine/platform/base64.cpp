/*
 * Decodes base64 through a table built at compile time that maps each byte value to its six bits
 * or to a negative marker. The decoder shifts these values into a group, writes three bytes per
 * four characters, and settles the incomplete last group after the loop.
 */
#include "engine/platform/base64.h"

#include <array>

namespace eng {
namespace {

constexpr int8_t kNotBase64 = -1;
constexpr int8_t kSpace = -2;
constexpr int8_t kPad = -3;

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> t{};
    // Zero is the value of 'A', so unused entries need a marker of their own.
    for (auto& v : t) v = kNotBase64;
    for (int i = 0; i < 26; ++i) {
        t['A' + i] = static_cast<int8_t>(i);
        t['a' + i] = static_cast<int8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i) t['0' + i] = static_cast<int8_t>(52 + i);
    t['+'] = 62;
    t['/'] = 63;
    t['='] = kPad;
    for (char c : {' ', '\t', '\n', '\r', '\f', '\v'}) t[static_cast<unsigned char>(c)] = kSpace;
    return t;
}

constexpr std::array<int8_t, 256> kTable = makeTable();

} // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int inGroup = 0;
    int padding = 0;
    for (char ch : text) {
        int8_t v = kTable[static_cast<unsigned char>(ch)];
        if (v == kSpace) continue;
        if (v == kNotBase64) return std::nullopt;
        if (v == kPad) {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt; // data after padding
        // "QUJD" gives 16, 20, 9 and 3, which join to 0x414243 and leave as the bytes 0x41, 0x42,
        // 0x43.
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++inGroup == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            inGroup = 0;
        }
    }
    // A lone sextet carries no whole byte; padding must complete the last group exactly.
    if (inGroup == 1) return std::nullopt;
    // "QQ" and "QQ==" pass, while "QQ=" and "QUJD=" are refused.
    if (padding > 0 && (inGroup == 0 || inGroup + padding != 4)) return std::nullopt;
    // Two characters hold 12 bits, of which the low 4 are dropped: "QQ" is 1040, and 1040 >> 4 is
    // 65. Three hold 18 bits, and the low 2 are dropped.
    if (inGroup == 2) {
        out.push_back(static_cast<uint8_t>(group >> 4));
    } else if (inGroup == 3) {
        out.push_back(static_cast<uint8_t>(group >> 10));
        out.push_back(static_cast<uint8_t>(group >> 2));
    }
    return out;
}

} // namespace eng
