/*
 * Builds sprites from textures looked up by file name or passed in, and draws them as one textured
 * quad. The texture decides the content size each time it is set, and draw reads that size back
 * for its corners. A sprite without a texture takes up space but draws nothing.
 */
#include "engine/core/sprite.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"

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
    Size s = getContentSize();
    // Flipping swaps only texture coordinates: with flipX_ set, u runs from 1 to 0 while the
    // corners stay in place.
    float u0 = flipX_ ? 1.f : 0.f, u1 = 1.f - u0;
    float vTop = flipY_ ? 1.f : 0.f, vBottom = 1.f - vTop;
    Color4B c{color.r, color.g, color.b, opacity};
    Vertex v[4] = {{world.apply({0, 0}), c, {u0, vBottom}},
                   {world.apply({s.width, 0}), c, {u1, vBottom}},
                   {world.apply({s.width, s.height}), c, {u1, vTop}},
                   {world.apply({0, s.height}), c, {u0, vTop}}};
    r.drawQuad(texture_.get(), v, BlendFunc::normal());
}

} // namespace eng
