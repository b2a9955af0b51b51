#include "engine/platform/image.h"

#include "engine/platform/image_header.h"
#include "engine/platform/jpeg_reader.h"
#include "engine/platform/png_reader.h"

// PNGs are read by libpng and JPEGs by libjpeg, row by row; stb writes the PNGs we save.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace eng {

namespace {
constexpr size_t kMaxImageFile = 64u << 20;

} // namespace

std::string readImageSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open the file";
    // PNG and JPEG headers sit at the front; a JPEG's size can follow large metadata blocks.
    std::vector<uint8_t> head(256 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    return readImageHeader(head.data(), head.size(), width, height);
}

namespace {

// Rows decoded at a time into a whole picture, which grows with the rows read (nothing is set aside for
// the size the header claims), so that a damaged file that claims a huge size is refused before it
// takes what it claims.
constexpr int kWholeBandRows = 64;

std::optional<Image> readWhole(PictureRows& rows, std::string& error) {
    if (!rows.start()) {
        error = rows.error();
        return std::nullopt;
    }
    Image img;
    img.width = rows.width(), img.height = rows.height();
    const bool read = rows.readBands(kWholeBandRows, [&](const uint8_t* rgba, int, int count) {
        img.rgba.insert(img.rgba.end(), rgba, rgba + size_t(count) * size_t(img.width) * 4);
    });
    if (!read) {
        error = rows.error();
        return std::nullopt;
    }
    return img;
}

// A picture file open for reading, closed when done, with the reader its first bytes call for.
struct OpenPicture {
    std::FILE* file;
    std::unique_ptr<PictureRows> rows;
    explicit OpenPicture(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {
        if (!file) return;
        uint8_t head[8];
        const size_t n = std::fread(head, 1, sizeof head, file);
        std::rewind(file);
        if (hasPngSignature(head, n))
            rows = std::make_unique<PngReader>(file);
        else if (hasJpegSignature(head, n))
            rows = std::make_unique<JpegReader>(file);
    }
    ~OpenPicture() {
        rows.reset();
        if (file) std::fclose(file);
    }
    OpenPicture(const OpenPicture&) = delete;
    OpenPicture& operator=(const OpenPicture&) = delete;
};

// What the first bytes say is wrong with a file that is no picture we read: its header names it.
std::string notAPicture(const std::string& path) {
    int w = 0, h = 0;
    const std::string error = readImageSize(path, w, h);
    return error.empty() ? "not a PNG or JPEG file" : error;
}

} // namespace

std::optional<Image> decodeImageBytes(const uint8_t* bytes, size_t size, std::string& error) {
    if (size > kMaxImageFile) {
        error = "the picture is too large";
        return std::nullopt;
    }
    int w = 0, h = 0;
    error = readImageHeader(bytes, size, w, h);
    if (!error.empty()) return std::nullopt;
    if (hasPngSignature(bytes, size)) {
        PngReader png(bytes, size);
        return readWhole(png, error);
    }
    JpegReader jpeg(bytes, size);
    return readWhole(jpeg, error);
}

std::optional<Image> decodeImageFile(const std::string& path, std::string& error) {
    OpenPicture in(path);
    if (!in.file) {
        error = "cannot open the file";
        return std::nullopt;
    }
    if (!in.rows) {
        error = notAPicture(path);
        return std::nullopt;
    }
    return readWhole(*in.rows, error);
}

bool decodeImageFileInBands(const std::string& path, int bandRows, const std::function<bool(int, int)>& begin,
                            const ImageBand& band, std::string& error) {
    OpenPicture in(path);
    if (!in.file || !in.rows) {
        error = in.file ? notAPicture(path) : "cannot open the file";
        return false;
    }
    if (!in.rows->start()) {
        error = in.rows->error();
        return false;
    }
    if (!begin(in.rows->width(), in.rows->height())) return false;
    if (in.rows->readBands(bandRows, band)) return true;
    error = in.rows->error();
    return false;
}

bool writePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) !=
           0;
}

} // namespace eng
