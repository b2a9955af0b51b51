#pragma once
// Text through SDL2_ttf. Works without a display, so the desktop and the headless host share it. Fonts
// stay open per file, size and outline width: an outlined font is its own font, because changing the
// outline of an open font throws away its glyph cache.
#include "engine/gfx/text_rasterizer.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace eng {

class SdlTextRasterizer : public TextRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    bool ready() const { return ready_; }
    bool measure(const TextFont& font, const std::string& text, int& width, int& height,
                 std::string& error) override;
    bool render(const TextFont& font, const std::string& text, Color4B color, TextHAlignment align,
                Image& out, std::string& error) override;

private:
    TTF_Font* open(const TextFont& font, std::string& error);
    SDL_Surface* renderSurface(TTF_Font* f, const std::string& text, Color4B color, TextHAlignment align);

    bool ready_ = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

} // namespace eng
