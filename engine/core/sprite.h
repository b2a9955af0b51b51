#pragma once
// A picture on screen. Its content size is the picture's size in pixels, one design unit per pixel.
#include "engine/core/node.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

class Sprite : public Node {
public:
    // Null when the picture is missing (remembered by the engine) or damaged (said on stderr).
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    // No picture, only an area of the given size: it draws nothing and shows no image, but it has a box,
    // so it can stand in for a picture that could not be loaded and still be touched.
    static std::unique_ptr<Sprite> createStandIn(Size area);
    explicit Sprite(std::shared_ptr<Texture> texture);

    const char* typeName() const override { return "Sprite"; }
    std::string imageName() const override;

    // Shows another picture; the content size follows it. A missing picture leaves the sprite as it was
    // and returns false.
    bool setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void setFlippedX(bool f) { flipX_ = f, DrawnChanges::mark(); }
    void setFlippedY(bool f) { flipY_ = f, DrawnChanges::mark(); }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    std::shared_ptr<Texture> texture_;
    bool flipX_ = false, flipY_ = false;
};

} // namespace eng
