/*
 * Paints manifest rows into ARGB32 surfaces in memory and saves them as PNG or JPEG. A single
 * picture is painted straight from its row. An atlas page takes its layout from the atlas text
 * file, checks it against the manifest's sizes and paints every region's recipe into its own
 * rectangle. Saving comes last, so a recipe that fails to paint creates no file. Errors travel as
 * exceptions, and the owning pointers release the Cairo objects on the way out.
 */
#include "tools/resgen/picture_files.h"

#include "tools/resgen/painter.h"

#include <cairo.h>
#include <cstdio>
#include <fstream>
#include <jpeglib.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace resgen {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

Surface newSurface(int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // Cairo reports failure through an error surface and not a null pointer, so the status has to
    // be asked for.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a surface");
    return s;
}

// JPEG has no alpha: the picture is laid over white first.
void writeJpeg(cairo_surface_t* surface, const std::string& path) {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error(path + ": cannot be written");
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and the quality after
    // them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are stride bytes apart, which may be more than 4 * w. Pixels are read as whole
        // 32-bit values because Cairo stores them in native byte order.
        const uint32_t* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = px[x];
            // Cairo's colours are already multiplied by alpha, so laying them over white only adds
            // 255 - a. Half-transparent red (a 128, r 128, g 0) becomes r 255, g 127. No colour
            // exceeds its alpha, so the sum stays within a byte.
            unsigned a = p >> 24, inv = 255 - a;
            row[3 * x] = static_cast<unsigned char>(((p >> 16) & 255) + inv);
            row[3 * x + 1] = static_cast<unsigned char>(((p >> 8) & 255) + inv);
            row[3 * x + 2] = static_cast<unsigned char>((p & 255) + inv);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::fclose(out) != 0) throw std::runtime_error(path + ": write failed");
}

// The format follows the picture's name, not the path written to (a temporary ".part" file).
void save(cairo_surface_t* surface, const std::string& name, const std::string& path) {
    // The match is case-sensitive, and any name without this ending is saved as PNG.
    if (endsWith(name, ".jpg")) {
        writeJpeg(surface, path);
        return;
    }
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot be written as PNG");
}

struct Region {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

struct AtlasPage {
    int w = 0, h = 0;
    std::vector<Region> regions;
};

// "size: 64,32" gives 64 and 32; stoi skips the space after the colon and throws on text that is
// not a number. The line must contain a colon, which readAtlas has checked.
std::vector<int> numbersAfterColon(const std::string& line) {
    std::vector<int> v;
    std::string rest = line.substr(line.find(':') + 1);
    std::stringstream ss(rest);
    std::string item;
    while (std::getline(ss, item, ',')) v.push_back(std::stoi(item));
    return v;
}

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Our atlases have one page each and no rotated regions; anything else is refused.
AtlasPage readAtlas(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    AtlasPage page;
    std::string line;
    bool seenPage = false;
    while (std::getline(in, line)) {
        std::string t = trimmed(line);
        if (t.empty()) {
            // Blank lines before the first region are skipped; one after it ends the page, and the
            // rest of the file is not read.
            if (seenPage && !page.regions.empty()) break;
            continue;
        }
        // A line without a colon is a name: the first one is the page's image, and each later one
        // opens a region.
        if (t.find(':') == std::string::npos) {
            if (!seenPage)
                seenPage = true;
            else
                page.regions.push_back(Region{t});
            continue;
        }
        std::string key = trimmed(t.substr(0, t.find(':')));
        // "size" has two meanings: the page's size before the first region, and a region's size
        // after it. Other page settings are ignored.
        if (page.regions.empty()) {
            if (key == "size") {
                auto v = numbersAfterColon(t);
                page.w = v.at(0), page.h = v.at(1);
            }
            continue;
        }
        // Settings belong to the region named last. The at() calls throw if a value is missing.
        Region& r = page.regions.back();
        if (key == "xy") {
            auto v = numbersAfterColon(t);
            r.x = v.at(0), r.y = v.at(1);
        } else if (key == "size") {
            auto v = numbersAfterColon(t);
            r.w = v.at(0), r.h = v.at(1);
        } else if (key == "rotate" && trimmed(t.substr(t.find(':') + 1)) != "false") {
            throw std::runtime_error(path + ": region " + r.name +
                                     " is rotated; the generator packs upright");
        }
    }
    return page;
}

} // namespace

void writePicture(const PictureRow& row, const std::string& path) {
    Surface surface = newSurface(row.width, row.height);
    Context cr(cairo_create(surface.get()));
    paintRecipe(cr.get(), row.width, row.height, row.recipe);
    save(surface.get(), row.name, path);
}

void writeAtlasPage(const PictureRow& page, const std::string& atlasPath,
                    const std::map<std::string, const PictureRow*>& regions, const std::string& path) {
    AtlasPage atlas = readAtlas(atlasPath);
    // An atlas with no page size keeps 0 by 0 and is refused here too, since sizes in the manifest
    // start at 1.
    if (atlas.w != page.width || atlas.h != page.height)
        throw std::runtime_error(atlasPath + ": page size differs from the manifest's " + page.name);
    Surface surface = newSurface(page.width, page.height);
    Context cr(cairo_create(surface.get()));
    for (const Region& r : atlas.regions) {
        auto it = regions.find(r.name);
        if (it == regions.end())
            throw std::runtime_error(atlasPath + ": region " + r.name + " has no recipe");
        const PictureRow& part = *it->second;
        if (part.width != r.w || part.height != r.h)
            throw std::runtime_error(atlasPath + ": region " + r.name + " differs in size from its recipe");
        cairo_save(cr.get());
        // The clip is set in page coordinates before the origin moves, so that a recipe cannot
        // spill into neighbouring regions. After the translate, the recipe's 0, 0 is the region's
        // corner: for a region at 100, 40, its point 10, 10 lands at 110, 50. The restore undoes
        // both before the next region.
        cairo_rectangle(cr.get(), r.x, r.y, r.w, r.h);
        cairo_clip(cr.get());
        cairo_translate(cr.get(), r.x, r.y);
        paintRecipe(cr.get(), r.w, r.h, part.recipe);
        cairo_restore(cr.get());
    }
    save(surface.get(), page.name, path);
}

} // namespace resgen
