#include "engine/backend/sdl_renderer.h"

#include "engine/backend/gl_triangles.h"
#include "engine/backend/sdl_clip.h"
#include "engine/backend/sdl_picture_upload.h"
#include "engine/core/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __linux__
#include <sched.h>
#endif

namespace eng {

namespace {

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero:
        return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One:
        return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcColor:
        return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
        return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor:
        return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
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

namespace {

// See sizeSoftwareRasteriser: four threads draw the busiest room whole at 1024 x 768 in under a frame's
// time under Xvfb (13 ms, against 7 ms with one a core on 13 cores and 18 ms with three).
constexpr long kPixelsPerDrawThread = 1024 * 768 / 4;

// The cores this process may run on, which a pinned run has fewer of than the machine.
long usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, SDL_GetCPUCount());
}

} // namespace

void sizeSoftwareRasteriser(int displayIndex) {
    SDL_DisplayMode mode;
    if (std::getenv("LP_NUM_THREADS") || SDL_GetDesktopDisplayMode(displayIndex, &mode) != 0) return;
    const long threads = softwareDrawThreads(long(mode.w) * long(mode.h), usableCores());
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

long softwareDrawThreads(long screenPixels, long cores) {
    return std::clamp((screenPixels + kPixelsPerDrawThread - 1) / kPixelsPerDrawThread, 1L,
                      std::max(1L, cores));
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    sizeSoftwareRasteriser(std::max(0, SDL_GetWindowDisplayIndex(window)));
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Texture* createTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height) {
    SDL_RenderFlush(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, access, width, height);
    // Renderers that are not OpenGL's refuse the bind, and have nothing to put in step.
    if (texture && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) SDL_GL_UnbindTexture(texture);
    return texture;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) setView({float(w), float(h)}, w, h);
    SDL_RendererInfo info;
    software_ =
        renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (!software_) gl_ = GlTriangles::find(renderer_);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::setView(Size design, int widthPx, int heightPx) {
    sx_ = design.width > 0 ? float(widthPx) / design.width : 1.0f;
    sy_ = design.height > 0 ? float(heightPx) / design.height : 1.0f;
    width_ = float(widthPx);
    height_ = float(heightPx);
}

void SdlRenderer::forgetUploads() {
    // The old copies see their renderer gone and do not free what the reset already took.
    alive_ = std::make_shared<bool>(true);
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture) {
    // The owner is checked through its liveness token, not its address alone: a new renderer may be
    // made where an old one was freed. Comparing the tokens' shared state costs no atomic count, which
    // matters once per sprite.
    if (texture.backendOwner == this && texture.backendVersion == texture.version() &&
        texture.backendHandle) {
        auto* gpu = static_cast<GpuTexture*>(texture.backendHandle.get());
        if (!gpu->owner.owner_before(alive_) && !alive_.owner_before(gpu->owner)) return gpu->texture;
    }
    // A renderer that keeps the pixels has them decoded into the picture first; a window's reads them
    // from the file as it uploads them.
    if (!releaseAfterUpload_) texture.pixels();
    SDL_Texture* t = uploadPicture(renderer_, texture);
    if (!t) return nullptr;
    if (releaseAfterUpload_) texture.releasePixels();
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
    int failed =
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (failed == 0) return mode;
    if (!warnedBlend_) {
        std::fprintf(stderr,
                     "this renderer cannot draw a custom blend function; drawing with normal blending\n");
        warnedBlend_ = true;
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return SDL_BLENDMODE_BLEND;
}

// Triangles wholly off the target (a node parked far away) or with coordinates that are not finite are
// left out before anything is uploaded; triangles reaching far beyond it are clipped (see sdl_clip.h).
void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendFunc blend) {
    if (!renderer_ || vertexCount <= 0 || indexCount <= 0) return;
    scratch_.resize(size_t(vertexCount));
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_FPoint p{v.pos.x * sx_, height_ - v.pos.y * sy_};
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        scratch_[size_t(i)] = {p, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
    if (x1 < 0 || y1 < 0 || x0 > width_ || y0 > height_) return;
    // A target's width or height around it on every side.
    float margin = std::max(width_, height_);
    SDL_FRect guard{-margin, -margin, width_ + 2 * margin, height_ + 2 * margin};
    if (x0 < guard.x || y0 < guard.y || x1 > guard.x + guard.w || y1 > guard.y + guard.h) {
        clipTriangles(scratch_, indices, indexCount, guard, clipped_);
        if (clipped_.empty()) return;
        indices = clipped_.data();
        indexCount = int(clipped_.size());
    }
    SDL_Texture* t = nullptr;
    if (texture) {
        t = textureFor(*texture);
        if (!t) return;
    }
    if (t) indices = splitTransposedQuads(indices, indexCount);
    if (software_ || treeDepth_ == 0) {
        if (software_) indices = splitLargeTriangles(indices, indexCount);
        usableMode(blend, t);
        submit(t, scratch_.data(), int(scratch_.size()), indices, indexCount);
        return;
    }
    if (!batchIndices_.empty() && (t != batchTexture_ || !(blend == batchBlend_))) drawBatch();
    batchTexture_ = t, batchBlend_ = blend;
    const int base = int(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), scratch_.begin(), scratch_.end());
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void SdlRenderer::endTree() {
    if (treeDepth_ > 0 && --treeDepth_ == 0) drawBatch();
}

void SdlRenderer::drawBatch() {
    if (batchIndices_.empty()) return;
    usableMode(batchBlend_, batchTexture_);
    submit(batchTexture_, batchVertices_.data(), int(batchVertices_.size()), batchIndices_.data(),
           int(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlRenderer::submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (!gl_ || !gl_->draw(renderer_, texture, vertices, vertexCount, indices, indexCount))
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

namespace {

bool same(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// An axis-aligned rectangle on the target whose picture runs across it turned by a quarter: moving
// along a horizontal edge changes v (or along a vertical one changes u).
bool isTransposedRect(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position, &pd = d.position;
    bool horizontalFirst = same(pa.y, pb.y) && same(pb.x, pc.x) && same(pc.y, pd.y) && same(pd.x, pa.x);
    bool verticalFirst = same(pa.x, pb.x) && same(pb.y, pc.y) && same(pc.x, pd.x) && same(pd.y, pa.y);
    if (horizontalFirst) return same(a.tex_coord.x, b.tex_coord.x) && !same(a.tex_coord.y, b.tex_coord.y);
    if (verticalFirst) return same(a.tex_coord.y, b.tex_coord.y) && !same(a.tex_coord.x, b.tex_coord.x);
    return false;
}

} // namespace

// SDL's software renderer draws a two-triangle rectangle as a flipped copy, which cannot turn a
// picture by a quarter; depending on the corner order it then shows it mirrored. Such quads (a sprite
// at 90 degrees) are drawn as four triangles around their centre, which takes the triangle path.
const int* SdlRenderer::splitTransposedQuads(const int* indices, int& indexCount) {
    bool copied = false;
    int n = indexCount;
    for (int q = 0; q + 6 <= n; q += 6) {
        const int* k = (copied ? indexScratch_.data() : indices) + q;
        if (k[3] != k[0] || k[4] != k[2]) continue;
        const SDL_Vertex &a = scratch_[size_t(k[0])], &b = scratch_[size_t(k[1])],
                         &c = scratch_[size_t(k[2])], &d = scratch_[size_t(k[5])];
        if (!isTransposedRect(a, b, c, d)) continue;
        if (!copied) {
            indexScratch_.assign(indices, indices + n);
            copied = true;
            k = indexScratch_.data() + q;
        }
        int corner[4] = {k[0], k[1], k[2], k[5]};
        SDL_Vertex mid = a;
        mid.position = {(a.position.x + c.position.x) / 2, (a.position.y + c.position.y) / 2};
        mid.tex_coord = {(a.tex_coord.x + c.tex_coord.x) / 2, (a.tex_coord.y + c.tex_coord.y) / 2};
        int m = int(scratch_.size());
        scratch_.push_back(mid);
        int fan[12] = {corner[0], corner[1], m, corner[1], corner[2], m,
                       corner[2], corner[3], m, corner[3], corner[0], m};
        std::copy(fan, fan + 6, indexScratch_.begin() + q);
        indexScratch_.insert(indexScratch_.end(), fan + 6, fan + 12);
    }
    if (!copied) return indices;
    indexCount = int(indexScratch_.size());
    return indexScratch_.data();
}

namespace {

// Larger triangles come out of SDL's software filler with their picture shifted (a full-screen
// background shows half of itself moved sideways); up to this many pixels across they are exact.
constexpr float kSoftwareTriangleExtent = 256;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mean = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
             mean(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

} // namespace

// Cuts every triangle wider or taller than the software filler draws exactly into four, until each
// is small enough; the pieces meet exactly, so the picture shows no seams.
const int* SdlRenderer::splitLargeTriangles(const int* indices, int& indexCount) {
    auto large = [this](int a, int b, int c) {
        const SDL_FPoint &p = scratch_[size_t(a)].position, &q = scratch_[size_t(b)].position,
                         &r = scratch_[size_t(c)].position;
        float w = std::max({p.x, q.x, r.x}) - std::min({p.x, q.x, r.x});
        float h = std::max({p.y, q.y, r.y}) - std::min({p.y, q.y, r.y});
        return w > kSoftwareTriangleExtent || h > kSoftwareTriangleExtent;
    };
    bool any = false;
    for (int i = 0; i + 3 <= indexCount && !any; i += 3)
        any = large(indices[i], indices[i + 1], indices[i + 2]);
    if (!any) return indices;
    smallTriangles_.clear();
    std::vector<int> pending(indices, indices + indexCount);
    while (pending.size() >= 3) {
        int c = pending.back(), b = pending[pending.size() - 2], a = pending[pending.size() - 3];
        pending.resize(pending.size() - 3);
        if (!large(a, b, c)) {
            smallTriangles_.insert(smallTriangles_.end(), {a, b, c});
            continue;
        }
        int ab = int(scratch_.size()), bc = ab + 1, ca = ab + 2;
        SDL_Vertex mab = midpoint(scratch_[size_t(a)], scratch_[size_t(b)]);
        SDL_Vertex mbc = midpoint(scratch_[size_t(b)], scratch_[size_t(c)]);
        SDL_Vertex mca = midpoint(scratch_[size_t(c)], scratch_[size_t(a)]);
        scratch_.push_back(mab);
        scratch_.push_back(mbc);
        scratch_.push_back(mca);
        pending.insert(pending.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    indexCount = int(smallTriangles_.size());
    return smallTriangles_.data();
}

} // namespace eng
