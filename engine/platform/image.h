#pragma once
// PNG and JPEG files: their size from the header, their pixels decoded on demand (whole, or a band of
// rows at a time), and PNG writing.
#include "engine/platform/picture_rows.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // straight alpha, rows top down
};

// Rows read at a time into a whole picture, which grows with the rows read (nothing is set aside for
// the size the header claims), so that a damaged file that claims a huge size is refused before it
// takes what it claims.
constexpr int kWholePictureBandRows = 64;

// The size of a PNG or JPEG file from its header; an empty string on success, else the reason.
std::string readImageSize(const std::string& path, int& width, int& height);
std::optional<Image> decodeImageFile(const std::string& path, std::string& error);
std::optional<Image> decodeImageBytes(const uint8_t* bytes, size_t size, std::string& error);
// The pixels in bands of rows straight from the file, never whole in memory: `begin` is told the size
// first (false stops there, no error), then each band follows (an interlaced PNG comes as one band).
// False with the reason when the file is damaged.
bool decodeImageFileInBands(const std::string& path, int bandRows, const std::function<bool(int, int)>& begin,
                            const ImageBand& band, std::string& error);
bool writePng(const std::string& path, const Image& image);

} // namespace eng
