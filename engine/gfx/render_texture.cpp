/*
 * Lets a node tree be drawn into an off-screen target and keeps a copy of the result as a texture.
 * render and clear change the target and then copy its pixels with takePixels; draw and saveToFile
 * work from that copy. The target is made by ensureTarget on first need, so constructing the node
 * needs no graphics backend.
 */
#include "engine/gfx/render_texture.h"

#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/gfx/graphics_backend.h"
#include "engine/gfx/offscreen_target.h"
#include "engine/platform/bridge.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"

#include <cstdio>

namespace eng {

std::unique_ptr<RenderTexture> RenderTexture::create(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        std::fprintf(stderr, "render target of %dx%d pixels: the size must be positive\n", widthPx, heightPx);
        return nullptr;
    }
    return std::make_unique<RenderTexture>(widthPx, heightPx);
}

RenderTexture::RenderTexture(int widthPx, int heightPx) : width_(widthPx), height_(heightPx) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({float(widthPx), float(heightPx)});
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::ensureTarget() {
    // A failed creation leaves target_ null, so the next call tries again.
    if (target_) return true;
    GraphicsBackend* g = Engine::current().graphics();
    if (!g) return false;
    std::string error;
    target_ = g->createOffscreen(width_, height_, error);
    if (!target_) {
        std::fprintf(stderr, "render target of %dx%d pixels: %s\n", width_, height_, error.c_str());
        return false;
    }
    target_->setDesignSize({float(width_), float(height_)});
    // Only a new target is cleared here; later render calls add to what it already holds.
    target_->clear({0, 0, 0, 0});
    return true;
}

void RenderTexture::takePixels() {
    Image image = target_->readPixels();
    // An existing texture is refilled in place, so whoever holds the pointer from texture() sees
    // the new picture instead of keeping an old one.
    if (texture_)
        texture_->replacePixels(image.width, image.height, std::move(image.rgba));
    else
        texture_ =
            std::make_shared<Texture>("(render target)", image.width, image.height, std::move(image.rgba));
}

bool RenderTexture::render(Node* tree) {
    if (!tree || !ensureTarget()) return false;
    drawTree(tree, target_->renderer());
    takePixels();
    return true;
}

void RenderTexture::clear() {
    if (!ensureTarget()) return;
    target_->clear({0, 0, 0, 0});
    takePixels();
}

bool RenderTexture::saveToFile(const std::string& file) {
    // The name is appended to the writable path as it is, so a separator or ".." in it could lead
    // out of that folder.
    if (!isBareFileName(file)) {
        std::fprintf(stderr, "%s: a saved picture must be a bare file name\n", file.c_str());
        return false;
    }
    // Saving before anything was drawn makes the target and writes its transparent picture. Once a
    // texture exists, the target is not needed for saving.
    if (!texture_ && !ensureTarget()) return false;
    if (!texture_) takePixels();
    Image image{texture_->width(), texture_->height(), texture_->pixels()};
    std::string path = Engine::current().files().getWritablePath() + file;
    if (!writePng(path, image)) {
        std::fprintf(stderr, "%s: cannot write the picture\n", path.c_str());
        return false;
    }
    Engine::current().log().add("png", {{"file", file}});
    return true;
}

void RenderTexture::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!texture_) return;
    Color4B tint{color.r, color.g, color.b, opacity};
    float w = float(width_), h = float(height_);
    // The bottom corners take v = 1 and the top ones v = 0, because texture rows run down while
    // node y runs up.
    Vertex q[4] = {{world.apply({0, 0}), tint, {0, 1}},
                   {world.apply({w, 0}), tint, {1, 1}},
                   {world.apply({w, h}), tint, {1, 0}},
                   {world.apply({0, h}), tint, {0, 0}}};
    r.drawQuad(texture_.get(), q, BlendFunc::normal());
}

} // namespace eng
