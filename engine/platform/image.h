#pragma once
// PNG and JPEG files: their size from the header, their pixels decoded on demand, and PNG writing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // straight alpha, rows top down
};

// The size of a PNG or JPEG file from its header; an empty string on success, else the reason.
std::string readImageSize(const std::string& path, int& width, int& height);
std::optional<Image> decodeImageFile(const std::string& path, std::string& error);
std::optional<Image> decodeImageBytes(const uint8_t* bytes, size_t size, std::string& error);
bool writePng(const std::string& path, const Image& image);

} // namespace eng
