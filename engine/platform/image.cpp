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
#include <utility>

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

// What the first bytes of a file that is no picture we read say is wrong: its header names it.
std::string whyNotAPicture(const std::string& path) {
    int w = 0, h = 0;
    const std::string error = readImageSize(path, w, h);
    return error.empty() ? "not a PNG or JPEG file" : error;
}

// A picture open for reading, from its file or from bytes in memory, closed when done, with the reader
// its first bytes call for.
struct OpenPicture {
    std::FILE* file;
    std::string path; // none for bytes in memory
    std::unique_ptr<PictureRows> rows;
    OpenPicture(std::FILE* opened, std::string from) : file(opened), path(std::move(from)) {
        if (!file) return;
        uint8_t head[8];
        const size_t n = std::fread(head, 1, sizeof head, file);
        std::rewind(file);
        if (hasPngSignature(head, n))
            rows = std::make_unique<PngReader>(file);
        else if (hasJpegSignature(head, n))
            rows = std::make_unique<JpegReader>(file);
    }
    explicit OpenPicture(const std::string& path) : OpenPicture(std::fopen(path.c_str(), "rb"), path) {}
    // The bytes are only read, though fmemopen takes them as its own buffer.
    OpenPicture(const uint8_t* bytes, size_t size)
        : OpenPicture(fmemopen(const_cast<uint8_t*>(bytes), size, "rb"), "") {}
    ~OpenPicture() {
        rows.reset();
        if (file) std::fclose(file);
    }
    OpenPicture(const OpenPicture&) = delete;
    OpenPicture& operator=(const OpenPicture&) = delete;

    // Started, with the reason when it cannot be: no file, not a picture we read, a damaged header.
    bool start(std::string& error) {
        if (!file) {
            error = "cannot open the file";
            return false;
        }
        if (!rows) {
            error = path.empty() ? "not a PNG or JPEG file" : whyNotAPicture(path);
            return false;
        }
        if (rows->start()) return true;
        error = rows->error();
        return false;
    }
};

std::optional<Image> readWhole(OpenPicture& in, std::string& error) {
    if (!in.start(error)) return std::nullopt;
    PictureRows& rows = *in.rows;
    Image img;
    img.width = rows.width(), img.height = rows.height();
    const bool read = rows.readBands(kWholePictureBandRows, [&](const uint8_t* rgba, int, int count) {
        img.rgba.insert(img.rgba.end(), rgba, rgba + size_t(count) * size_t(img.width) * 4);
    });
    if (!read) {
        error = rows.error();
        return std::nullopt;
    }
    return img;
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
    OpenPicture in(bytes, size);
    return readWhole(in, error);
}

std::optional<Image> decodeImageFile(const std::string& path, std::string& error) {
    OpenPicture in(path);
    return readWhole(in, error);
}

bool decodeImageFileInBands(const std::string& path, int bandRows, const std::function<bool(int, int)>& begin,
                            const ImageBand& band, std::string& error) {
    OpenPicture in(path);
    if (!in.start(error)) return false;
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
