#pragma once
// Sounds made from a recipe (synthesised layers and spoken words) and written as real MP3 files.
#include <string>
#include <vector>

namespace resgen {

constexpr int kSampleRate = 44100;

// Renders the recipe to mono samples in -1..1. `scratch` is a folder for the speech engine's files.
// Throws std::runtime_error on a bad recipe or when the speech engine fails.
std::vector<float> renderSound(const std::string& recipe, const std::string& scratch);

// Encodes mono samples as a constant-bit-rate MP3 file with LAME.
void writeMp3(const std::vector<float>& samples, const std::string& path);

} // namespace resgen
