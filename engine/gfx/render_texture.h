#pragma once
// An off-screen render target: draws a node tree into a picture of a given pixel size, one design unit
// per pixel, and saves it as a PNG with alpha in the writable folder. On screen it shows the last
// picture drawn, centred on its anchor.
#include "engine/core/node.h"

#include <memory>
#include <string>

namespace eng {

class Texture;
class OffscreenTarget;

class RenderTexture : public Node {
public:
    // Null when the size is not positive.
    static std::unique_ptr<RenderTexture> create(int widthPx, int heightPx);
    RenderTexture(int widthPx, int heightPx);
    ~RenderTexture() override;

    // Draws the tree (the node with its children, placed by its own transform) over what the target
    // holds; clear() starts from transparent. False when no backend can draw off screen.
    bool render(Node* tree);
    void clear();
    // The picture drawn so far; null before anything was drawn.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Writes the picture as `file` (a bare name) in the writable folder and records a "png" event.
    bool saveToFile(const std::string& file);

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    bool ensureTarget();
    void takePixels();

    int width_, height_;
    std::unique_ptr<OffscreenTarget> target_;
    std::shared_ptr<Texture> texture_;
};

} // namespace eng
