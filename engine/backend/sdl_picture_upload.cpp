#include "engine/backend/sdl_picture_upload.h"

#include "engine/backend/sdl_renderer.h"
#include "engine/core/texture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace eng {

namespace {

// Rows read and uploaded at a time: 128 KiB of a picture as wide as the screen.
constexpr int kBandRows = 32;

// Takes the bands as they come. While every pixel so far has the first one's colour nothing goes to the
// GPU; the first other colour makes the texture and fills the rows above it with that colour.
class BandUpload {
public:
    BandUpload(SDL_Renderer* renderer, const Texture& texture)
        : renderer_(renderer), texture_(texture), width_(texture.width()) {}
    ~BandUpload() {
        if (gpu_) SDL_DestroyTexture(gpu_);
    }
    BandUpload(const BandUpload&) = delete;
    BandUpload& operator=(const BandUpload&) = delete;

    void band(const uint8_t* rgba, int firstRow, int rows) {
        if (failed_) return;
        if (!gpu_) {
            if (firstRow == 0) std::memcpy(&colour_, rgba, 4);
            if (allOfColour(rgba, size_t(width_) * size_t(rows))) return;
            if (!make(width_, texture_.height()) || !fillWithColour(firstRow)) return;
        }
        update(rgba, firstRow, rows);
    }

    // The texture once every band came; a single texel when they were all of one colour.
    SDL_Texture* finish() {
        if (failed_) return nullptr;
        if (!gpu_ && make(1, 1)) update(reinterpret_cast<const uint8_t*>(&colour_), 0, 1);
        if (failed_) return nullptr;
        return std::exchange(gpu_, nullptr);
    }

private:
    bool allOfColour(const uint8_t* rgba, size_t pixels) const {
        for (size_t i = 0; i < pixels; ++i)
            if (std::memcmp(rgba + i * 4, &colour_, 4) != 0) return false;
        return true;
    }

    bool make(int w, int h) {
        gpu_ = createTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        gpuWidth_ = w;
        if (gpu_) {
            SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
            return true;
        }
        std::fprintf(stderr, "%s: cannot make a GPU texture: %s\n", texture_.name().c_str(), SDL_GetError());
        failed_ = true;
        return false;
    }

    bool fillWithColour(int rows) {
        std::vector<uint32_t> plain(size_t(width_) * size_t(std::min(rows, kBandRows)), colour_);
        for (int y = 0; y < rows && !failed_; y += kBandRows)
            update(reinterpret_cast<const uint8_t*>(plain.data()), y, std::min(kBandRows, rows - y));
        return !failed_;
    }

    void update(const uint8_t* rgba, int firstRow, int rows) {
        const SDL_Rect rect{0, firstRow, gpuWidth_, rows};
        if (SDL_UpdateTexture(gpu_, &rect, rgba, gpuWidth_ * 4) == 0) return;
        std::fprintf(stderr, "%s: cannot upload the picture: %s\n", texture_.name().c_str(), SDL_GetError());
        failed_ = true;
    }

    SDL_Renderer* renderer_;
    const Texture& texture_;
    int width_;
    SDL_Texture* gpu_ = nullptr;
    int gpuWidth_ = 0; // the picture's, or 1 for a single texel
    uint32_t colour_ = 0;
    bool failed_ = false;
};

} // namespace

SDL_Texture* uploadPicture(SDL_Renderer* renderer, const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    BandUpload upload(renderer, texture);
    const bool read = texture.readInBands(
        kBandRows, [&](const uint8_t* rgba, int firstRow, int rows) { upload.band(rgba, firstRow, rows); });
    return read ? upload.finish() : nullptr;
}

} // namespace eng
