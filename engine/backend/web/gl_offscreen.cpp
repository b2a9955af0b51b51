/*
 * Draws into a framebuffer backed by a texture, through the shared GlRenderer, and reads the
 * result back as a straight-alpha image. The methods that draw or read aim the shared renderer
 * here again first, since it may have been pointed elsewhere in between. Reading leaves
 * framebuffer 0 bound, so further drawing has to go through renderer() or clear() again.
 */
#include "engine/backend/web/gl_offscreen.h"

#include "engine/backend/straight_alpha.h"

#include <cstring>

namespace eng {

std::unique_ptr<GlOffscreen> GlOffscreen::create(GlRenderer& renderer, int widthPx, int heightPx,
                                                 std::string& error) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &most);
    // When the limit query yields 0, only the lower bound is checked.
    if (widthPx <= 0 || heightPx <= 0 || (most > 0 && (widthPx > most || heightPx > most))) {
        error = "the size must be positive and at most " + std::to_string(most) + " pixels";
        return nullptr;
    }
    // Triangles gathered so far belong to the target bound now, and the code below binds others.
    renderer.flush();
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, widthPx, heightPx, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        error = "the browser cannot draw into a picture of that size";
        return nullptr;
    }
    return std::make_unique<GlOffscreen>(renderer, framebuffer, texture, widthPx, heightPx);
}

GlOffscreen::GlOffscreen(GlRenderer& renderer, unsigned framebuffer, unsigned texture, int w, int h)
    : renderer_(renderer), framebuffer_(framebuffer), texture_(texture), width_(w),
      height_(h), design_{float(w), float(h)} {}

GlOffscreen::~GlOffscreen() {
    // Gathered triangles may still be meant for this framebuffer, so they are drawn before it is
    // deleted.
    renderer_.flush();
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlOffscreen::clear(Color4B c) {
    renderer_.begin(framebuffer_, design_, 0, 0, width_, height_);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The reference is to the shared renderer: drawing lands here only until begin() aims it at
// another target.
Renderer& GlOffscreen::renderer() {
    renderer_.begin(framebuffer_, design_, 0, 0, width_, height_);
    return renderer_;
}

Image GlOffscreen::readPixels() {
    renderer_.begin(framebuffer_, design_, 0, 0, width_, height_);
    Image image;
    image.width = width_;
    image.height = height_;
    std::vector<uint8_t> bottomUp(size_t(width_) * size_t(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    const size_t row = size_t(width_) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: at height 3, row 0 comes
    // from row 2.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&image.rgba[size_t(y) * row], &bottomUp[size_t(height_ - 1 - y) * row], row);
    toStraightAlpha(image);
    return image;
}

} // namespace eng
