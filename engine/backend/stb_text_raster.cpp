/*
 * Draws UTF-8 text into an RGBA picture with stb_truetype. Both measuring and rendering decode the
 * bytes to code points, split them into lines and lay each line out in whole pixels, so the two
 * agree on where the ink falls. Rendering measures first to size a coverage map, merges the glyphs
 * into it, grows it by the outline and tints it last. Parsed fonts are shared between calls, keyed
 * by path.
 */
#include "engine/backend/stb_text_raster.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace eng {

// The parsed info points into bytes, so bytes must stay unchanged and live as long as info does.
struct StbTextRasterizer::FontFile {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

// The code points of UTF-8 text; a broken sequence reads as one replacement character.
std::vector<int> codePoints(const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, -1 meaning it cannot lead. For 0xC3 0xA9, n
        // is 1, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + size_t(n) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        int cp = n == 0 ? c : c & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + size_t(k)]);
            ok = ok && (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a failure only the lead byte is skipped, so 0xC3 0x41 still yields the 'A' behind
        // the replacement character.
        i += ok ? size_t(n) + 1 : 1;
    }
    return out;
}

// There is at least one line, even for no text, and a trailing newline adds an empty one; the
// height in measure relies on this.
std::vector<std::vector<int>> splitLines(const std::vector<int>& cps) {
    std::vector<std::vector<int>> lines(1);
    for (int cp : cps) {
        if (cp == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(cp);
    }
    return lines;
}

// The font at one size, in whole pixels as the desktop's text library rounds them.
struct Metrics {
    float scale = 1;
    int ascent = 0, height = 0, lineSkip = 0;
};

// The size is that of the em square. The descent is negative below the baseline, so subtracting it
// adds: at scale 1/64, ascent 1900 and descent -500 give an ascent of 30 and a height of 38.
Metrics metricsOf(const stbtt_fontinfo& info, int size) {
    Metrics m;
    m.scale = stbtt_ScaleForMappingEmToPixels(&info, float(size));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    m.ascent = int(std::ceil(asc * m.scale));
    m.height = int(std::ceil((asc - desc) * m.scale));
    m.lineSkip = int(std::ceil((asc - desc + gap) * m.scale));
    return m;
}

// Where each glyph of a line starts (whole pixels) and how far the line's ink and advances reach. The
// desktop's text library reads no kerning from this font, so none is applied here either.
struct LineLayout {
    std::vector<int> x;
    int left = 0, right = 0;
};

LineLayout layOut(const stbtt_fontinfo& info, const Metrics& m, const std::vector<int>& line) {
    LineLayout l;
    float pen = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        int at = int(std::lround(pen));
        l.x.push_back(at);
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointHMetrics(&info, line[i], &advance, &bearing);
        stbtt_GetCodepointBitmapBox(&info, line[i], m.scale, m.scale, &x0, &y0, &x1, &y1);
        // A glyph without ink, such as a space, widens the line only by its advance. Ink starting
        // before the origin makes left negative, which render later shifts back into the picture.
        if (x1 > x0) {
            l.left = std::min(l.left, at + x0);
            l.right = std::max(l.right, at + x1);
        }
        pen += std::round(m.scale * float(advance)); // hinted advances are whole pixels
        l.right = std::max(l.right, int(std::lround(pen)));
    }
    return l;
}

// Grows the coverage by a disc of the outline's radius: the outlined layer under the text.
void dilate(std::vector<uint8_t>& cover, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<uint8_t> src = cover;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            for (int dy = -radius; dy <= radius && best < 255; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -radius; dx <= radius; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w || dx * dx + dy * dy > radius * radius + radius) continue;
                    best = std::max(best, src[size_t(yy) * size_t(w) + size_t(xx)]);
                }
            }
            cover[size_t(y) * size_t(w) + size_t(x)] = best;
        }
}

} // namespace

StbTextRasterizer::StbTextRasterizer() = default;
StbTextRasterizer::~StbTextRasterizer() = default;

// Only a font that parsed is kept, so a failed path is tried again at the next call.
const StbTextRasterizer::FontFile* StbTextRasterizer::open(const std::string& path, std::string& error) {
    if (auto it = files_.find(path); it != files_.end()) return it->second.get();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the font: " + path;
        return nullptr;
    }
    auto f = std::make_unique<FontFile>();
    f->bytes.assign(std::istreambuf_iterator<char>(in), {});
    int offset = stbtt_GetFontOffsetForIndex(f->bytes.data(), 0);
    if (f->bytes.empty() || offset < 0 || !stbtt_InitFont(&f->info, f->bytes.data(), offset)) {
        error = "not a TrueType font: " + path;
        return nullptr;
    }
    return (files_[path] = std::move(f)).get();
}

// Empty text has no width but keeps the height of one line. Otherwise the outline is added on both
// sides: two lines with a skip of 40, a height of 38 and an outline of 2 stand 82 high.
bool StbTextRasterizer::measure(const TextFont& font, const std::string& text, int& width, int& height,
                                std::string& error) {
    const FontFile* f = open(font.path, error);
    if (!f) return false;
    Metrics m = metricsOf(f->info, font.size);
    auto lines = splitLines(codePoints(text));
    width = 0;
    for (const auto& line : lines) {
        LineLayout l = layOut(f->info, m, line);
        width = std::max(width, l.right - l.left);
    }
    if (text.empty())
        width = 0;
    else
        width += 2 * font.outline;
    height = int(lines.size() - 1) * m.lineSkip + m.height + 2 * font.outline;
    return true;
}

// Succeeds with an empty picture when there is nothing to draw.
bool StbTextRasterizer::render(const TextFont& font, const std::string& text, Color4B color,
                               TextHAlignment align, Image& out, std::string& error) {
    out = Image{};
    int w = 0, h = 0;
    if (!measure(font, text, w, h, error)) return false;
    if (text.empty() || w <= 0 || h <= 0) return true;
    // The successful measure above has put this font in files_, so the lookup finds it.
    const FontFile* f = files_[font.path].get();
    Metrics m = metricsOf(f->info, font.size);
    auto lines = splitLines(codePoints(text));
    std::vector<uint8_t> cover(size_t(w) * size_t(h), 0), glyph;
    for (size_t li = 0; li < lines.size(); ++li) {
        LineLayout l = layOut(f->info, m, lines[li]);
        int lineW = l.right - l.left, room = w - 2 * font.outline - lineW;
        // With a picture 100 wide, an outline of 2 and a line of 60, room is 36: centred text
        // moves by 18, right-aligned by 36.
        int shift = align == TextHAlignment::Center ? room / 2 : align == TextHAlignment::Right ? room : 0;
        int baseline = font.outline + int(li) * m.lineSkip + m.ascent;
        for (size_t i = 0; i < lines[li].size(); ++i) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(&f->info, lines[li][i], m.scale, m.scale, &x0, &y0, &x1, &y1);
            int gw = x1 - x0, gh = y1 - y0;
            if (gw <= 0 || gh <= 0) continue;
            glyph.assign(size_t(gw) * size_t(gh), 0);
            stbtt_MakeCodepointBitmap(&f->info, glyph.data(), gw, gh, gw, m.scale, m.scale, lines[li][i]);
            int ox = font.outline + shift - l.left + l.x[i] + x0, oy = baseline + y0;
            for (int y = 0; y < gh; ++y) {
                int ty = oy + y;
                if (ty < 0 || ty >= h) continue;
                for (int x = 0; x < gw; ++x) {
                    int tx = ox + x;
                    if (tx < 0 || tx >= w) continue;
                    uint8_t& c = cover[size_t(ty) * size_t(w) + size_t(tx)];
                    // Neighbouring glyph boxes may overlap; keeping the larger coverage stops one
                    // glyph's blank edge from erasing another's ink.
                    c = std::max(c, glyph[size_t(y) * size_t(gw) + size_t(x)]);
                }
            }
        }
    }
    dilate(cover, w, h, font.outline);
    out.width = w;
    out.height = h;
    out.rgba.resize(cover.size() * 4);
    for (size_t i = 0; i < cover.size(); ++i) {
        out.rgba[i * 4 + 0] = color.r;
        out.rgba[i * 4 + 1] = color.g;
        out.rgba[i * 4 + 2] = color.b;
        // Colour is stored unmultiplied, even where coverage is zero; only alpha carries the
        // shape. Adding 127 rounds to nearest: coverage 128 at alpha 200 gives 100.
        out.rgba[i * 4 + 3] = uint8_t((unsigned(cover[i]) * color.a + 127) / 255);
    }
    return true;
}

} // namespace eng
