/*
 * Gathers triangles in memory and draws them with one shader when flushed. drawTriangles gets a GL
 * texture for the picture from textureFor, then copies the vertices into one list, extending the
 * last run or opening a new one. flush uploads that list and draws the runs in the order they
 * came, so layers keep their order. begin flushes before it changes target and view, because runs
 * record neither. A liveness token shared with the uploaded textures tells whether their GL names
 * still belong to the current context.
 */
#include "engine/backend/web/gl_renderer.h"

#include "engine/core/texture.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// Maps view units to clip space, 0 to -1 and the full view size to 1: in a view 640 wide, x = 320
// lands at 0, the middle.
const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec4 aColor;
attribute vec2 aUv;
uniform vec2 uView;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_Position = vec4(aPos / uView * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

GLenum glFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::SrcColor:
        return GL_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
        return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

// Returns 0 when the shader does not compile, which build() takes as a reason to stop.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    std::fprintf(stderr, "the picture shader did not build: %s\n", log);
    glDeleteShader(s);
    return 0;
}

// The GPU copy of one picture; freed with its eng::Texture while the renderer that made it lives.
struct GpuTexture {
    GLuint texture = 0;
    std::weak_ptr<bool> owner;
    ~GpuTexture() {
        // After a restore the same number may name a texture of the new context, so a handle whose
        // owner has expired deletes nothing.
        if (texture && !owner.expired()) glDeleteTextures(1, &texture);
    }
};

} // namespace

GlRenderer::GlRenderer() : alive_(std::make_shared<bool>(true)) {
    build();
}

void GlRenderer::restore() {
    // The old names died with the old context: nothing is deleted, and the pictures, tied to the old
    // liveness token, upload again when next drawn.
    program_ = buffer_ = white_ = 0;
    alive_ = std::make_shared<bool>(true);
    // Runs gathered before the loss name textures of the old context, so they are dropped rather
    // than drawn.
    runs_.clear();
    vertices_.clear();
    build();
}

// On a failure program_ stays 0, which makes ready() false and drawTriangles return at once.
void GlRenderer::build() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Locations take effect at linking, so they are bound before it; flush() relies on these same
    // numbers.
    glBindAttribLocation(p, 0, "aPos");
    glBindAttribLocation(p, 1, "aColor");
    glBindAttribLocation(p, 2, "aUv");
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "the picture shader did not link\n");
        glDeleteProgram(p);
        return;
    }
    program_ = p;
    viewLoc_ = glGetUniformLocation(p, "uView");
    glGenBuffers(1, &buffer_);
    // Untextured triangles sample one white texel, so one shader serves both.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (white_) glDeleteTextures(1, &white_);
    if (program_) glDeleteProgram(program_);
}

void GlRenderer::begin(unsigned framebuffer, Size view, int x, int y, int w, int h) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, w, h);
    // The vertex shader divides by the view size, so a zero or negative side becomes 1.
    viewW_ = view.width > 0 ? view.width : 1;
    viewH_ = view.height > 0 ? view.height : 1;
}

// Returns the GL name to sample, uploading when there is no current copy, or 0 when the picture
// has no size or too few bytes for it.
unsigned GlRenderer::textureFor(const Texture* texture) {
    if (!texture) return white_;
    if (texture->backendOwner == this && texture->backendVersion == texture->version() &&
        texture->backendHandle) {
        auto* gpu = static_cast<GpuTexture*>(texture->backendHandle.get());
        // After restore() the old token is gone and lock() gives null, which never equals alive_,
        // so the picture uploads again.
        if (gpu->owner.lock() == alive_) return gpu->texture;
    }
    const std::vector<uint8_t>& rgba = texture->pixels();
    int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return 0;
    auto gpu = std::make_shared<GpuTexture>();
    glGenTextures(1, &gpu->texture);
    gpu->owner = alive_;
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // WebGL 1 samples pictures of any size only without mipmaps and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->backendHandle = gpu;
    texture->backendOwner = this;
    texture->backendVersion = texture->version();
    return gpu->texture;
}

// Straight-alpha blending as the software renderer does it: colour by the pair of factors, coverage
// added over what is there, so an off-screen picture keeps its alpha.
void GlRenderer::applyBlend(BlendFunc blend) {
    // Additive blending leaves the target's alpha as it was; pairs other than normal and additive
    // use the same factors for colour and alpha.
    glEnable(GL_BLEND);
    if (blend == BlendFunc::normal())
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (blend == BlendFunc::additive())
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(glFactor(blend.src), glFactor(blend.dst));
}

void GlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendFunc blend) {
    if (!program_ || vertexCount <= 0 || indexCount <= 0) return;
    // One index out of range drops the whole call, before anything has been gathered.
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;
    unsigned t = textureFor(texture);
    if (!t) return;
    // Only the last run can grow, which keeps the drawing order: pictures A, B, A make three runs.
    // A run's first is its starting place in the shared vertex list.
    if (runs_.empty() || runs_.back().texture != t || !(runs_.back().blend == blend))
        runs_.push_back({t, blend, int(vertices_.size()), 0});
    const size_t before = vertices_.size();
    // Indices left over after the last whole triangle are ignored: 7 indices give 2 triangles.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const Vertex *a = &vertices[indices[i]], *b = &vertices[indices[i + 1]],
                     *c = &vertices[indices[i + 2]];
        // A node parked far away or with coordinates that are not finite draws nothing.
        if (!std::isfinite(a->pos.x + a->pos.y + b->pos.x + b->pos.y + c->pos.x + c->pos.y)) continue;
        for (const Vertex* v : {a, b, c})
            vertices_.push_back(
                {v->pos.x, v->pos.y, v->color.r, v->color.g, v->color.b, v->color.a, v->uv.x, v->uv.y});
    }
    // Counts what was really added: 6 indices with one triangle skipped add 3. A run may stay at
    // 0, and flush() passes over it.
    runs_.back().count += int(vertices_.size() - before);
}

void GlRenderer::flush() {
    if (vertices_.empty() || !program_) {
        runs_.clear();
        vertices_.clear();
        return;
    }
    glUseProgram(program_);
    // One view serves everything gathered, since it is set here and not per run.
    glUniform2f(viewLoc_, viewW_, viewH_);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // With a buffer bound, these pointers are byte offsets into it. The colour bytes below are
    // normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    const Run* last = nullptr;
    for (const Run& r : runs_) {
        if (r.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, r.texture);
        // The blend is set for the first run drawn and then only where it differs from the run
        // before.
        if (!last || !(last->blend == r.blend)) applyBlend(r.blend);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
        ++drawCalls_;
        last = &r;
    }
    runs_.clear();
    vertices_.clear();
}

} // namespace eng
