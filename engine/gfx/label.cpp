/*
 * Keeps a text's box and its pictures in step with its settings, in two stages. Setters that can
 * change the size measure at once through remeasure(), so the content size is known before
 * anything is drawn, and leave the label dirty. The next draw() renders the layers anew and lays
 * shadow, outline and fill over each other. Both stages need the graphics backend's rasterizer;
 * without one the size is zero and draw() returns early.
 */
#include "engine/gfx/label.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/gfx/graphics_backend.h"
#include "engine/platform/file_reports.h"
#include "engine/platform/files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

TextRasterizer* rasterizer() {
    GraphicsBackend* g = Engine::current().graphics();
    return g ? g->text() : nullptr;
}

} // namespace

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                            TextHAlignment align) {
    if (isDamagedFile(fontFile)) return nullptr;
    std::string path = Engine::current().files().fullPathForFilename(fontFile);
    if (path.empty()) {
        Engine::current().missing().note(fontFile);
        return nullptr;
    }
    auto label = std::make_unique<Label>(path, int(std::lround(size)));
    if (TextRasterizer* text = rasterizer()) {
        int w = 0, h = 0;
        std::string error;
        // Measuring an empty text tries the font out, so an unreadable one is reported under its
        // bare name and no label is made.
        if (!text->measure({path, label->size_, 0}, "", w, h, error)) {
            reportDamagedFile(fontFile, "font", error);
            return nullptr;
        }
    }
    label->align_ = align;
    label->setString(text);
    return label;
}

Label::Label(std::string fontPath, int size) : fontPath_(std::move(fontPath)), size_(size > 0 ? size : 1) {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::setString(const std::string& text) {
    // A dirty label is measured even if the text is the same. createWithTTF() relies on this for
    // an empty text, since text_ starts empty and dirty_ starts true.
    if (text == text_ && !dirty_) return;
    text_ = text;
    remeasure();
}

// The colour is rendered into the fill's picture but does not alter the size, so the label is
// redrawn without measuring.
void Label::setTextColor(Color4B c) {
    fill_ = c;
    dirty_ = true;
}

void Label::enableOutline(Color4B color, int width) {
    outline_ = color;
    outlineWidth_ = width > 0 ? width : 0;
    remeasure();
}

void Label::enableShadow(Color4B color, Vec2 offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowDx_ = int(std::lround(offset.x));
    // The sign turns because layers count y downwards: an offset of (2, -2) is stored as (2, 2).
    shadowDy_ = int(std::lround(-offset.y));
    remeasure();
}

void Label::disableShadow() {
    shadow_ = false;
    remeasure();
}

void Label::setHorizontalAlignment(TextHAlignment a) {
    align_ = a;
    remeasure();
}

// The union of the layers: the fill's size, grown by the outline on each side and by the shadow's offset.
void Label::remeasure() {
    dirty_ = true;
    TextRasterizer* text = rasterizer();
    int w = 0, h = 0;
    std::string error;
    if (!text || !text->measure({fontPath_, size_, 0}, text_, w, h, error)) {
        // Once a failure has been reported, later ones stay quiet; having no rasterizer does not
        // count as a failure.
        if (text && !failed_) reportDamagedFile(fontPath_, "font", error);
        failed_ = text != nullptr;
        setContentSize({0, 0});
        return;
    }
    int n = outlineWidth_;
    int dx = shadow_ ? std::abs(shadowDx_) : 0, dy = shadow_ ? std::abs(shadowDy_) : 0;
    // A 100x20 fill with an outline of 2 and a stored shadow offset of (3, 4) gives 107x28.
    setContentSize({float(w + 2 * n + dx), float(h + 2 * n + dy)});
}

bool Label::renderLayer(Layer& layer, int outline, Color4B color, int x, int y) {
    Image image;
    std::string error;
    // The rasterizer is not checked here: draw() has made sure that there is one before it calls
    // rasterize().
    if (!rasterizer()->render({fontPath_, size_, outline}, text_, color, align_, image, error)) {
        reportDamagedFile(fontPath_, "font", error);
        return false;
    }
    layer.x = x, layer.y = y;
    if (image.width <= 0 || image.height <= 0) {
        layer.texture.reset();
    } else if (layer.texture) {
        // Reusing the texture keeps its id and raises its version, so a backend can tell that its
        // copy is out of date.
        layer.texture->replacePixels(image.width, image.height, std::move(image.rgba));
    } else {
        layer.texture =
            std::make_shared<Texture>("(label)", image.width, image.height, std::move(image.rgba));
    }
    return true;
}

// Shadow at (dx, dy), outline at (0, 0), fill at (N, N), in pixels from the outline's top-left; shifted
// so that the union starts at (0, 0).
bool Label::rasterize() {
    int n = outlineWidth_;
    // With an outline of 2 and a stored shadow offset of (-3, 4), ox is -3 and oy is 0: the fill
    // lands at (5, 2), the outline at (3, 0) and the shadow at (0, 4).
    int ox = shadow_ ? std::min(0, shadowDx_) : 0, oy = shadow_ ? std::min(0, shadowDy_) : 0;
    bool ok = renderLayer(fillLayer_, 0, fill_, n - ox, n - oy);
    if (n > 0)
        ok = ok && renderLayer(outlineLayer_, n, outline_, -ox, -oy);
    else
        outlineLayer_.texture.reset();
    // The shadow is rendered with the outline's width, so it has the shape of the outlined text.
    if (shadow_)
        ok = ok && renderLayer(shadowLayer_, n, shadowColor_, shadowDx_ - ox, shadowDy_ - oy);
    else
        shadowLayer_.texture.reset();
    return ok;
}

void Label::drawLayer(Renderer& r, const Affine& world, const Layer& layer, Color4B tint) const {
    if (!layer.texture) return;
    float h = getContentSize().height;
    float x0 = float(layer.x), x1 = x0 + float(layer.texture->width());
    // Turns the layer's y-down position into node space: in a box 28 high, a layer 24 high at y =
    // 4 spans 0 to 24. The picture's rows run top down, so the lower corners take v = 1.
    float y1 = h - float(layer.y), y0 = y1 - float(layer.texture->height());
    Vertex q[4] = {{world.apply({x0, y0}), tint, {0, 1}},
                   {world.apply({x1, y0}), tint, {1, 1}},
                   {world.apply({x1, y1}), tint, {1, 0}},
                   {world.apply({x0, y1}), tint, {0, 0}}};
    r.drawQuad(layer.texture.get(), q, BlendFunc::normal());
}

void Label::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!rasterizer() || getContentSize().width <= 0) return;
    if (dirty_) {
        // Cleared before rendering, so a render that fails is not tried again each frame but only
        // after the next change.
        dirty_ = false;
        if (!rasterize()) return;
    }
    // The layers already hold their own colours; the tint adds only the node's colour and opacity.
    Color4B tint{color.r, color.g, color.b, opacity};
    drawLayer(r, world, shadowLayer_, tint);
    drawLayer(r, world, outlineLayer_, tint);
    drawLayer(r, world, fillLayer_, tint);
}

} // namespace eng
