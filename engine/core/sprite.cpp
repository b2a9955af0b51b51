#include "engine/core/sprite.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"

#include <algorithm>
#include <vector>

namespace eng {

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    std::shared_ptr<Texture> tex = Engine::current().textures().get(file);
    if (!tex) return nullptr;
    return std::make_unique<Sprite>(std::move(tex));
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    return std::make_unique<Sprite>(std::move(texture));
}

std::unique_ptr<Sprite> Sprite::createStandIn(Size area) {
    auto standIn = std::make_unique<Sprite>(nullptr);
    // Must follow construction, since the constructor's setTexture has just set the size to zero
    // for the null texture.
    standIn->setContentSize(area);
    return standIn;
}

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(std::move(texture));
}

std::string Sprite::imageName() const {
    return texture_ ? texture_->name() : std::string();
}

bool Sprite::setTexture(const std::string& file) {
    std::shared_ptr<Texture> tex = Engine::current().textures().get(file);
    // A failed lookup leaves the present picture and size untouched.
    if (!tex) return false;
    setTexture(std::move(tex));
    return true;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!texture_ || opacity == 0) return;
    // Only the parts of the picture that show anything are drawn (see shown_parts.h): the pixels left
    // out would blend clear texels, which change nothing.
    const std::vector<TexelBox>& parts = texture_->shownParts();
    if (parts.empty()) return;
    const float w = float(texture_->width()), h = float(texture_->height());
    const Size s = getContentSize();
    const Color4B c{color.r, color.g, color.b, opacity};
    // Each corner's place follows from its texel, flipped as the picture is shown, so an unflipped whole
    // picture spans exactly its box and parts side by side share their corners.
    auto corner = [&](int tx, int ty) {
        const float u = float(tx) / w, v = float(ty) / h;
        const float x = flipX_ ? 1 - u : u, y = flipY_ ? v : 1 - v;
        return Vertex{world.apply({x * s.width, y * s.height}), c, {u, v}};
    };
    // Corners bottom-left, bottom-right, top-right, top-left of the sprite's own box, whose y goes up.
    auto quadOf = [&](const TexelBox& p, Vertex* q) {
        const int left = flipX_ ? p.x1 : p.x0, right = flipX_ ? p.x0 : p.x1;
        const int bottom = flipY_ ? p.y0 : p.y1, top = flipY_ ? p.y1 : p.y0;
        q[0] = corner(left, bottom), q[1] = corner(right, bottom), q[2] = corner(right, top);
        q[3] = corner(left, top);
    };
    if (parts.size() == 1) {
        Vertex q[4];
        quadOf(parts[0], q);
        r.drawQuad(texture_.get(), q, BlendFunc::normal());
        return;
    }
    // A sparse picture in squares. Renderers copy what they are given, so one list serves every sprite.
    static std::vector<Vertex> corners;
    static std::vector<int> order;
    corners.resize(4 * parts.size()), order.clear();
    for (size_t n = 0; n < parts.size(); ++n) {
        quadOf(parts[n], &corners[4 * n]);
        const int base = int(4 * n);
        order.insert(order.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    r.drawTriangles(texture_.get(), corners.data(), int(corners.size()), order.data(), int(order.size()),
                    BlendFunc::normal());
}

} // namespace eng
