/*
 * Measures and draws UTF-8 text through SDL2_ttf and hands the pixels back as an RGBA image. Both
 * measure and render get their font from open, which loads it on first use and keeps it until the
 * destructor. Text without a line break takes the plain blended call, other text the wrapped one,
 * so that measured and drawn sizes come from the same layout.
 */
#include "engine/backend/text_raster_sdl.h"

#include <cstring>

namespace eng {

namespace {

bool isMultiLine(const std::string& text) {
    return text.find('\n') != std::string::npos;
}

int wrappedAlign(TextHAlignment a) {
    switch (a) {
    case TextHAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextHAlignment::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

SdlTextRasterizer::SdlTextRasterizer() : ready_(TTF_Init() == 0) {}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed while the library still runs, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* SdlTextRasterizer::open(const TextFont& font, std::string& error) {
    if (!ready_) {
        error = std::string("the text library did not start: ") + TTF_GetError();
        return nullptr;
    }
    // Only a font that opened is stored under this key, so a failed open is tried again on the
    // next call.
    auto key = std::make_tuple(font.path, font.size, font.outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font.path.c_str(), font.size);
    if (!f) {
        error = std::string("cannot open the font: ") + TTF_GetError();
        return nullptr;
    }
    if (font.outline > 0) TTF_SetFontOutline(f, font.outline);
    fonts_[key] = f;
    return f;
}

SDL_Surface* SdlTextRasterizer::renderSurface(TTF_Font* f, const std::string& text, Color4B c,
                                              TextHAlignment align) {
    SDL_Color fg{c.r, c.g, c.b, c.a};
    if (!isMultiLine(text)) return TTF_RenderUTF8_Blended(f, text.c_str(), fg);
    // The alignment is state of the shared open font, so it is set anew before each wrapped
    // render.
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    // A wrap length of 0 breaks lines at '\n' only, never for width.
    return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, 0);
}

bool SdlTextRasterizer::measure(const TextFont& font, const std::string& text, int& width, int& height,
                                std::string& error) {
    TTF_Font* f = open(font, error);
    if (!f) return false;
    width = 0;
    // Empty text is zero wide but still one line high; an outline of 2 adds 4 to the height. The
    // same values stand when a multi-line text yields no surface.
    height = TTF_FontHeight(f) + 2 * font.outline;
    if (text.empty()) return true;
    if (!isMultiLine(text)) {
        if (TTF_SizeUTF8(f, text.c_str(), &width, &height) != 0) {
            error = std::string("cannot measure the text: ") + TTF_GetError();
            return false;
        }
        return true;
    }
    // Lines break only in the wrapped render, so its surface is the measure.
    if (SDL_Surface* s = renderSurface(f, text, {255, 255, 255, 255}, TextHAlignment::Left)) {
        width = s->w, height = s->h;
        SDL_FreeSurface(s);
    }
    return true;
}

bool SdlTextRasterizer::render(const TextFont& font, const std::string& text, Color4B color,
                               TextHAlignment align, Image& out, std::string& error) {
    // Cleared first, so that a failure or empty text leaves an empty picture rather than the
    // caller's old one.
    out = Image{};
    TTF_Font* f = open(font, error);
    if (!f) return false;
    if (text.empty()) return true;
    SDL_Surface* s = renderSurface(f, text, color, align);
    if (!s) return true; // text of zero width, such as a lone line break
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        error = std::string("cannot convert the text's pixels: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    SDL_LockSurface(rgba);
    // A surface's rows may be padded to its pitch while the image's rows are packed, so each row
    // is copied by itself.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(out.width) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace eng
