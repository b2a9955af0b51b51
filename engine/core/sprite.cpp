#include "engine/core/sprite.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"

#include <algorithm>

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
    const Texture::TexelBox shown = texture_->shownTexels();
    if (shown.empty()) return;
    // Only the part of the picture that shows anything is drawn, with one texel around it: filtering
    // reads one texel past a pixel's own, so every pixel left out reads only clear texels, which blend
    // to nothing.
    const float w = float(texture_->width()), h = float(texture_->height());
    const float left = float(std::max(shown.x0 - 1, 0)) / w,
                right = float(std::min(shown.x1 + 1, texture_->width())) / w;
    const float top = float(std::max(shown.y0 - 1, 0)) / h,
                bottom = float(std::min(shown.y1 + 1, texture_->height())) / h;
    // The picture's span at each edge of the sprite's own box (whose y goes up), flipped as it is shown;
    // each corner's place follows from its texel, so an unflipped whole picture spans exactly 0 to 1.
    const float uLeft = flipX_ ? right : left, uRight = flipX_ ? left : right;
    const float vBottom = flipY_ ? top : bottom, vTop = flipY_ ? bottom : top;
    const Size s = getContentSize();
    const Color4B c{color.r, color.g, color.b, opacity};
    auto corner = [&](float u, float v) {
        const float x = flipX_ ? 1 - u : u, y = flipY_ ? v : 1 - v;
        return Vertex{world.apply({x * s.width, y * s.height}), c, {u, v}};
    };
    Vertex quad[4] = {corner(uLeft, vBottom), corner(uRight, vBottom), corner(uRight, vTop),
                      corner(uLeft, vTop)};
    r.drawQuad(texture_.get(), quad, BlendFunc::normal());
}

} // namespace eng
