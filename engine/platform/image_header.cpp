/*
 * Finds the width and height in the first bytes of a PNG or JPEG without decoding pixels.
 * readImageHeader picks the format by signature, pngSize reads fixed offsets, and jpegSize hops
 * from segment to segment. Both end in checkedSize, the one place that fills in width and height,
 * so these stay untouched on an error.
 */
#include "engine/platform/image_header.h"

#include <cstring>

namespace eng {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t bigEndian16(const uint8_t* p) {
    return uint32_t(p[0]) << 8 | uint32_t(p[1]);
}

std::string checkedSize(uint32_t w, uint32_t h, int& width, int& height) {
    // Compared while still unsigned: 0xFFFFFFFF is refused here instead of turning into -1 in the
    // cast below.
    if (w == 0 || h == 0 || w > uint32_t(kMaxPictureSide) || h > uint32_t(kMaxPictureSide))
        return "size " + std::to_string(w) + "x" + std::to_string(h) + " is not possible";
    width = int(w);
    height = int(h);
    return {};
}

// Signature, then the IHDR chunk: length 13, "IHDR", width, height.
std::string pngSize(const uint8_t* b, size_t n, int& width, int& height) {
    if (n < 24) return "the PNG header is cut short";
    if (bigEndian32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return "the PNG header does not start with its size";
    // The width starts at byte 16, after 8 bytes of signature, 4 of length and 4 of type; the
    // height ends at byte 24, the least size tested above.
    return checkedSize(bigEndian32(b + 16), bigEndian32(b + 20), width, height);
}

bool isFrameMarker(uint8_t m) {
    // Start-of-frame markers C0 to CF, less C4 (Huffman tables), C8 (reserved) and CC (arithmetic).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Markers from the start of the file to the first start-of-frame, which holds height and width.
std::string jpegSize(const uint8_t* b, size_t n, int& width, int& height) {
    size_t at = 2;
    for (;;) {
        while (at < n && b[at] == 0xFF) ++at; // fill bytes
        // Here `at` is on the marker code, and its two length bytes must be present too.
        if (at + 3 > n) return "the JPEG header is cut short";
        uint8_t marker = b[at];
        if (b[at - 1] != 0xFF) return "the JPEG header is damaged";
        if (marker == 0xD9 || marker == 0xDA) return "the JPEG file has no size before its pixels";
        size_t length = bigEndian16(b + at + 1);
        if (length < 2) return "the JPEG header is damaged";
        if (isFrameMarker(marker)) {
            if (at + 8 > n) return "the JPEG header is cut short";
            // From the marker code on come the length (2 bytes), the precision (1), the height at
            // +4 and the width at +6.
            return checkedSize(bigEndian16(b + at + 6), bigEndian16(b + at + 4), width, height);
        }
        // The length counts its own two bytes but not the marker code: a length of 16 moves `at`
        // by 17, to the next 0xFF.
        at += 1 + length;
    }
}

} // namespace

std::string readImageHeader(const uint8_t* bytes, size_t size, int& width, int& height) {
    if (size >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0) return pngSize(bytes, size, width, height);
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return jpegSize(bytes, size, width, height);
    if (size == 0) return "the file is empty";
    return "not a PNG or JPEG file";
}

} // namespace eng
