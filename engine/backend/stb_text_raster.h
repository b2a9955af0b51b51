#pragma once
// Text through stb_truetype, for hosts without SDL2_ttf (the web page). It lays text out with the
// desktop's metrics: a line is the font's ascent to descent high and its advances wide, lines break at
// '\n' and stand one line skip apart, and an outlined layer grows by the outline on every side, so a
// label has the same size on every host.
#include "engine/gfx/text_rasterizer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class StbTextRasterizer : public TextRasterizer {
public:
    StbTextRasterizer();
    ~StbTextRasterizer() override;

    bool measure(const TextFont& font, const std::string& text, int& width, int& height,
                 std::string& error) override;
    bool render(const TextFont& font, const std::string& text, Color4B color, TextHAlignment align,
                Image& out, std::string& error) override;

    struct FontFile;

private:
    const FontFile* open(const std::string& path, std::string& error);
    std::map<std::string, std::unique_ptr<FontFile>> files_;
};

} // namespace eng
