#pragma once
// The particle image embedded in a particle file (textureImageData): base64 text of a PNG, usually
// gzip- or zlib-compressed first. Decoding it here gives the PNG file bytes for the image loader.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr size_t kParticleImageMaxBytes = 16u << 20;

struct ParticleImageData {
    std::vector<uint8_t> png; // a whole PNG file when `error` is empty
    std::string error;        // why the text gives no usable PNG
};

// Base64-decodes (skipping whitespace), inflates by the first bytes (1F 8B gzip; 78 01/5E/9C/DA zlib;
// anything else raw) and checks that the result is a standard PNG of at most 16 MiB.
ParticleImageData decodeParticleImageData(std::string_view base64Text);

} // namespace eng
