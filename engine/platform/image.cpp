#include "engine/platform/image.h"

#include "engine/platform/image_header.h"
#include "engine/platform/png_reader.h"

// PNGs are read by libpng, row by row; stb decodes the JPEGs.
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace eng {

namespace {
constexpr size_t kMaxImageFile = 64u << 20;

bool readAll(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || size_t(size) > kMaxImageFile) {
        error = "the file is too large";
        return false;
    }
    in.seekg(0);
    out.resize(size_t(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        error = "cannot read the file";
        return false;
    }
    return true;
}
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

std::optional<Image> readPng(PngReader& png, std::string& error) {
    if (!png.start()) {
        error = png.error();
        return std::nullopt;
    }
    Image img;
    img.width = png.width(), img.height = png.height();
    img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
    if (!png.readAll(img.rgba.data())) {
        error = png.error();
        return std::nullopt;
    }
    return img;
}

// A file open for reading, closed when done.
struct OpenFile {
    std::FILE* file;
    explicit OpenFile(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {}
    ~OpenFile() {
        if (file) std::fclose(file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool startsAsPng() {
        uint8_t head[8];
        const bool png = std::fread(head, 1, sizeof head, file) == sizeof head && hasPngSignature(head, 8);
        std::rewind(file);
        return png;
    }
};

} // namespace

namespace {

// The size and header of a picture in memory, before anything is decoded.
bool bytesLookRight(const uint8_t* bytes, size_t size, std::string& error) {
    if (size > kMaxImageFile) {
        error = "the picture is too large";
        return false;
    }
    int w = 0, h = 0;
    error = readImageHeader(bytes, size, w, h);
    return error.empty();
}

// A JPEG decoded whole by stb, its pixels freed with it.
struct StbPixels {
    stbi_uc* rgba = nullptr;
    int width = 0, height = 0;
    StbPixels() = default;
    StbPixels(const StbPixels&) = delete;
    StbPixels& operator=(const StbPixels&) = delete;
    ~StbPixels() { stbi_image_free(rgba); }
    bool decode(const uint8_t* bytes, size_t size, std::string& error) {
        int comp = 0;
        rgba = stbi_load_from_memory(bytes, int(size), &width, &height, &comp, 4);
        if (!rgba) error = std::string("the pixels cannot be decoded (") + stbi_failure_reason() + ")";
        return rgba != nullptr;
    }
};

} // namespace

std::optional<Image> decodeImageBytes(const uint8_t* bytes, size_t size, std::string& error) {
    if (!bytesLookRight(bytes, size, error)) return std::nullopt;
    if (hasPngSignature(bytes, size)) {
        PngReader png(bytes, size);
        return readPng(png, error);
    }
    StbPixels jpeg;
    if (!jpeg.decode(bytes, size, error)) return std::nullopt;
    Image img;
    img.width = jpeg.width, img.height = jpeg.height;
    img.rgba.assign(jpeg.rgba, jpeg.rgba + size_t(img.width) * size_t(img.height) * 4);
    return img;
}

std::optional<Image> decodeImageFile(const std::string& path, std::string& error) {
    {
        OpenFile in(path);
        if (in.file && in.startsAsPng()) {
            PngReader png(in.file);
            return readPng(png, error);
        }
    }
    std::vector<uint8_t> bytes;
    if (!readAll(path, bytes, error)) return std::nullopt;
    return decodeImageBytes(bytes.data(), bytes.size(), error);
}

bool decodeImageFileInBands(const std::string& path, int bandRows, const std::function<bool(int, int)>& begin,
                            const ImageBand& band, std::string& error) {
    {
        OpenFile in(path);
        if (in.file && in.startsAsPng()) {
            PngReader png(in.file);
            if (!png.start()) {
                error = png.error();
                return false;
            }
            if (!begin(png.width(), png.height())) return false;
            if (png.readBands(bandRows, band)) return true;
            error = png.error();
            return false;
        }
    }
    // A JPEG comes whole, as stb decodes it, without a copy.
    std::vector<uint8_t> bytes;
    if (!readAll(path, bytes, error) || !bytesLookRight(bytes.data(), bytes.size(), error)) return false;
    StbPixels jpeg;
    if (!jpeg.decode(bytes.data(), bytes.size(), error)) return false;
    std::vector<uint8_t>().swap(bytes);
    if (!begin(jpeg.width, jpeg.height)) return false;
    band(jpeg.rgba, 0, jpeg.height);
    return true;
}

bool writePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) !=
           0;
}

} // namespace eng
