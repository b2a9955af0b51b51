#include "engine/platform/image.h"

#include "engine/platform/image_header.h"

#define STBI_ONLY_PNG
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

std::optional<Image> decodeImageBytes(const uint8_t* bytes, size_t size, std::string& error) {
    if (size > kMaxImageFile) {
        error = "the picture is too large";
        return std::nullopt;
    }
    int w = 0, h = 0, comp = 0;
    error = readImageHeader(bytes, size, w, h);
    if (!error.empty()) return std::nullopt;
    stbi_uc* px = stbi_load_from_memory(bytes, int(size), &w, &h, &comp, 4);
    if (!px) {
        error = std::string("the pixels cannot be decoded (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    Image img;
    img.width = w, img.height = h;
    img.rgba.assign(px, px + size_t(w) * size_t(h) * 4);
    stbi_image_free(px);
    return img;
}

std::optional<Image> decodeImageFile(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!readAll(path, bytes, error)) return std::nullopt;
    return decodeImageBytes(bytes.data(), bytes.size(), error);
}

bool writePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) !=
           0;
}

} // namespace eng
