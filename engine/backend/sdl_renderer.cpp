#include "engine/backend/sdl_renderer.h"

#include "engine/core/texture.h"

#include <cstdio>

namespace eng {

namespace {

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// The GPU copy of one picture; freed with its eng::Texture unless the renderer went first (destroying
// an SDL renderer frees its textures).
struct GpuTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<bool> owner;
    ~GpuTexture() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

} // namespace

SDL_BlendMode sdlBlendMode(BlendFunc blend) {
    if (blend == BlendFunc::normal()) return SDL_BLENDMODE_BLEND;
    if (blend == BlendFunc::additive()) return SDL_BLENDMODE_ADD;
    SDL_BlendFactor src = sdlFactor(blend.src), dst = sdlFactor(blend.dst);
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) setView({float(w), float(h)}, w, h);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::setView(Size design, int widthPx, int heightPx) {
    sx_ = design.width > 0 ? float(widthPx) / design.width : 1.0f;
    sy_ = design.height > 0 ? float(heightPx) / design.height : 1.0f;
    height_ = float(heightPx);
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture) {
    if (texture.backendOwner == this && texture.backendVersion == texture.version() && texture.backendHandle)
        return static_cast<GpuTexture*>(texture.backendHandle.get())->texture;
    const std::vector<uint8_t>& rgba = texture.pixels();
    int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        std::fprintf(stderr, "%s: cannot make a GPU texture: %s\n", texture.name().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto gpu = std::make_shared<GpuTexture>();
    gpu->texture = t;
    gpu->owner = alive_;
    texture.backendHandle = gpu;
    texture.backendOwner = this;
    texture.backendVersion = texture.version();
    ++uploads_;
    return t;
}

// Renderers that refuse a custom mode draw with normal blending instead, saying so once.
SDL_BlendMode SdlRenderer::usableMode(BlendFunc blend, SDL_Texture* texture) {
    SDL_BlendMode mode = sdlBlendMode(blend);
    int failed = texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (failed == 0) return mode;
    if (!warnedBlend_) {
        std::fprintf(stderr, "this renderer cannot blend with factors %d/%d; drawing with normal blending\n",
                     int(blend.src), int(blend.dst));
        warnedBlend_ = true;
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendFunc blend) {
    if (!renderer_ || vertexCount <= 0) return;
    SDL_Texture* t = nullptr;
    if (texture) {
        t = textureFor(*texture);
        if (!t) return;
    }
    usableMode(blend, t);
    scratch_.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[size_t(i)] = {{v.pos.x * sx_, height_ - v.pos.y * sy_},
                               {v.color.r, v.color.g, v.color.b, v.color.a},
                               {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, t, scratch_.data(), vertexCount, indices, indexCount);
}

} // namespace eng
