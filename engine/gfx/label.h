#pragma once
// A line (or lines) of text in a TTF font, with an optional outline and shadow. The font is a bare file
// name found through the search paths. Each layer (shadow, outline, fill) is its own picture, drawn
// bottom up with normal blending; the content size is the union of the layers.
#include "engine/core/node.h"
#include "engine/gfx/text_rasterizer.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

class Label : public Node {
public:
    // Null when the font is missing (remembered by the engine) or cannot be read (said on stderr).
    static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                                float size, TextHAlignment align = TextHAlignment::Left);
    Label(std::string fontPath, int size);

    const char* typeName() const override { return "Label"; }
    const std::string* textValue() const override { return &text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return fill_; }
    // Outline of `width` pixels around every glyph; 0 turns it off.
    void enableOutline(Color4B color, int width);
    int outlineWidth() const { return outlineWidth_; }
    // Offset in node units, y up: (2, -2) puts the shadow right of and below the text.
    void enableShadow(Color4B color, Vec2 offset);
    void disableShadow();
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return align_; }

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    struct Layer {
        std::shared_ptr<Texture> texture;
        int x = 0, y = 0; // top-left in the label's pixels, y down
    };
    void remeasure();
    bool rasterize();
    bool renderLayer(Layer& layer, int outline, Color4B color, int x, int y);
    void drawLayer(Renderer& r, const Affine& world, const Layer& layer, Color4B tint) const;

    std::string fontPath_;
    int size_;
    std::string text_;
    Color4B fill_{255, 255, 255, 255};
    Color4B outline_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    int shadowDx_ = 0, shadowDy_ = 0; // pixels, y down
    TextHAlignment align_ = TextHAlignment::Left;
    bool dirty_ = true;
    bool failed_ = false;
    Layer shadowLayer_, outlineLayer_, fillLayer_;
};

} // namespace eng
