/*
 * Turns base64 text into the bytes of a PNG in three stages: decode the text, unwrap one layer of
 * compression if the first bytes show one, then check the file signature. A stage that fails sets
 * the error and leaves the image bytes empty, so a caller sees one or the other. Compression is
 * recognised from the data alone, and a second layer inside the first is not unwrapped.
 */
#include "engine/gfx/particle_image_data.h"

#include <zlib.h>

#include "engine/platform/base64.h"

namespace eng {
namespace {

bool startsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    size_t i = 0;
    for (uint8_t b : prefix)
        if (bytes[i++] != b) return false;
    return true;
}

bool isZlibHeader(const std::vector<uint8_t>& b) {
    // Read as a 16-bit number, a zlib header divides by 31, as 0x789C = 30876 = 31 × 996 does. A
    // PNG starts with 0x89, so it can't match.
    return b.size() >= 2 && b[0] == 0x78 && (b[1] == 0x01 || b[1] == 0x5E || b[1] == 0x9C || b[1] == 0xDA);
}

// Inflates one gzip or zlib stream, stopping as soon as the output would pass the size limit.
std::string inflateLimited(const std::vector<uint8_t>& in, bool gzip, std::vector<uint8_t>& out) {
    z_stream zs{};
    // Adding 16 makes zlib expect a gzip wrapper instead of its own.
    if (inflateInit2(&zs, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK)
        return "the decompressor failed to start";
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    const char* what = gzip ? "gzip" : "zlib";
    std::string error;
    uint8_t chunk[65536];
    for (;;) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        int rc = inflate(&zs, Z_NO_FLUSH);
        size_t produced = sizeof chunk - zs.avail_out;
        // Tested before appending, so `out` stays within the limit; exactly 16 MiB still passes.
        if (out.size() + produced > kParticleImageMaxBytes) {
            error = "the image decompresses to more than 16 MiB";
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // Must come before the truncation test, since a complete stream can also end with no input
        // left and a partly filled chunk.
        if (rc == Z_STREAM_END) break;
        // Input gone with room left in the chunk means the stream broke off. A full chunk may hide
        // more output, so that case loops again.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && zs.avail_in == 0 && produced < sizeof chunk)) {
            error = std::string("the ") + what + " data is truncated";
            break;
        }
        if (rc != Z_OK) {
            error =
                std::string("the ") + what + " data is damaged (" + (zs.msg ? zs.msg : "inflate error") + ")";
            break;
        }
    }
    inflateEnd(&zs);
    return error;
}

} // namespace

ParticleImageData decodeParticleImageData(std::string_view base64Text) {
    ParticleImageData result;
    std::optional<std::vector<uint8_t>> raw = decodeBase64(base64Text);
    if (!raw) {
        result.error = "textureImageData is not valid base64";
        return result;
    }
    if (raw->empty()) {
        result.error = "textureImageData is empty";
        return result;
    }
    bool gzip = startsWith(*raw, {0x1F, 0x8B});
    if (gzip || isZlibHeader(*raw)) {
        std::string why = inflateLimited(*raw, gzip, result.png);
        if (!why.empty()) {
            result.png.clear();
            result.error = "textureImageData: " + why;
            return result;
        }
    } else {
        result.png = std::move(*raw);
    }
    const std::vector<uint8_t>& png = result.png;
    if (startsWith(png, {0x49, 0x49, 0x2A, 0x00}) || startsWith(png, {0x4D, 0x4D, 0x00, 0x2A})) {
        result.error = "textureImageData holds a TIFF image; only PNG is supported";
    } else if (!startsWith(png, {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})) {
        result.error = "textureImageData is not a PNG image";
    } else if (png.size() >= 16 && png[12] == 'C' && png[13] == 'g' && png[14] == 'B' && png[15] == 'I') {
        // Bytes 12 to 15 are the first chunk's type, after the 8-byte signature and a 4-byte
        // length.
        result.error =
            "textureImageData holds a non-standard PNG (CgBI: premultiplied BGRA, raw deflate) that "
            "standard decoders reject; save it as a standard PNG";
    }
    if (!result.error.empty()) result.png.clear();
    return result;
}

} // namespace eng
