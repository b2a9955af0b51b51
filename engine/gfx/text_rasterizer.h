#pragma once
// Text to pixels, one layer at a time: the backend opens the font file and renders one string in one
// colour, with or without an outline. Labels build their outline and shadow from such layers.
#include "engine/core/geometry.h"
#include "engine/platform/image.h"

#include <string>

namespace eng {

enum class TextHAlignment { Left, Center, Right };

struct TextFont {
    std::string path; // full path of a TTF file
    int size = 12;    // points at 72 DPI, about the pixel height of a line
    int outline = 0;  // outline width in pixels; the outlined layer grows by this much on every side
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // The pixel size of the rendered text; "" is 0 wide and one line high. False with a reason when
    // the font cannot be opened.
    virtual bool measure(const TextFont& font, const std::string& text, int& width, int& height,
                         std::string& error) = 0;
    // The text as straight-alpha RGBA pixels in the colour; lines break at '\n' and are aligned in the
    // block. "" gives an empty image and true.
    virtual bool render(const TextFont& font, const std::string& text, Color4B color, TextHAlignment align,
                        Image& out, std::string& error) = 0;
};

} // namespace eng
