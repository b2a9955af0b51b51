/*
 * Loads an atlas file together with its page images, and looks up regions by name. readAtlasFile
 * parses the text, then checks each page's image, settles the page size and attaches a texture;
 * one refused image gives up the whole atlas. The name index stores positions in the region list,
 * so buildIndex must run again after regions are added, reordered or renamed.
 */
#include "engine/skeleton/atlas.h"

#include "engine/core/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"

#include <algorithm>

namespace eng::skel {
namespace {

// The corners' page coordinates, image top-left first; a rotated region lies turned 90° counter-clockwise,
// so image pixel (px, py) sits at page pixel (x + py, y + w − px).
std::array<Vec2, 4> cornerUVs(const AtlasRegion& r, float W, float H) {
    float x = float(r.x), y = float(r.y), w = float(r.width), h = float(r.height);
    // Width and height are those of the upright image, so a rotated region covers h across and w
    // down the page. At (10, 20), sized 30x40 on a 100x100 page, its corners are (0.1, 0.5), (0.1,
    // 0.2), (0.5, 0.2) and (0.5, 0.5).
    if (r.rotate) {
        return {Vec2{x / W, (y + w) / H}, Vec2{x / W, y / H}, Vec2{(x + h) / W, y / H},
                Vec2{(x + h) / W, (y + w) / H}};
    }
    return {Vec2{x / W, y / H}, Vec2{(x + w) / W, y / H}, Vec2{(x + w) / W, (y + h) / H},
            Vec2{x / W, (y + h) / H}};
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const AtlasRegion* Atlas::find(const std::string& name) const {
    auto it = byName_.find(name);
    // The front entry is the one with the lowest index once buildIndex has sorted the list. No
    // list is empty, as each is created by a push.
    return it == byName_.end() ? nullptr : &regions[it->second.front()];
}

// Returns every region of that name in index order, or an empty list. The pointers lead into
// `regions` and break if that vector reallocates.
std::vector<const AtlasRegion*> Atlas::findSequence(const std::string& name) const {
    std::vector<const AtlasRegion*> out;
    auto it = byName_.find(name);
    if (it == byName_.end()) return out;
    for (int i : it->second) out.push_back(&regions[i]);
    return out;
}

// Texture coordinates are fractions of the page, so they must be worked out again when its size
// changes. Neither dimension may be zero, as both are divisors.
void Atlas::setPageSize(int page, int width, int height) {
    pages[page].width = width, pages[page].height = height;
    for (AtlasRegion& r : regions) {
        if (r.page == page) r.uv = cornerUVs(r, float(width), float(height));
    }
}

void Atlas::buildIndex() {
    byName_.clear();
    for (size_t i = 0; i < regions.size(); ++i) byName_[regions[i].name].push_back(int(i));
    // Lowest index first; regions with the same index keep their order in the file.
    for (auto& [name, list] : byName_) {
        std::stable_sort(list.begin(), list.end(),
                         [&](int a, int b) { return regions[a].index < regions[b].index; });
    }
}

AtlasReadResult readAtlasFile(const std::string& fullPath) {
    std::string name = fileNameOf(fullPath);
    AtlasReadResult result;
    if (!Files::fileExists(fullPath)) {
        // Filled only when a file does not exist, which lets a caller tell that from a file that
        // is present but unusable.
        result.missing = name;
        result.error = name + ": file not found";
        return result;
    }
    std::optional<std::string> text = Files::readFile(fullPath, kAtlasMaxBytes);
    if (!text) {
        result.error =
            name + ": cannot be read, or larger than " + std::to_string(kAtlasMaxBytes >> 20) + " MiB";
        return result;
    }
    result = parseAtlas(*text, name);
    if (!result.atlas) return result;
    std::string folder = Files::folderOf(fullPath);
    Atlas& atlas = *result.atlas;
    for (size_t p = 0; p < atlas.pages.size(); ++p) {
        AtlasPage& page = atlas.pages[p];
        std::string path = joinPath(folder, page.name);
        // Starts from a fresh result, so the parsed atlas is dropped while the warnings gathered
        // so far are kept. It moves them out of `result`, so the caller has to return straight
        // after.
        auto refuse = [&](std::string missing, std::string error) {
            AtlasReadResult r;
            r.missing = std::move(missing);
            r.error = std::move(error);
            r.warnings = std::move(result.warnings);
            return r;
        };
        if (!Files::fileExists(path))
            return refuse(page.name, name + ": page image \"" + page.name + "\" not found");
        int w = 0, h = 0;
        std::string why = readImageSize(path, w, h);
        // Refusing empty sizes here also keeps zero divisors out of setPageSize below.
        if (!why.empty() || w <= 0 || h <= 0) {
            return refuse("", name + ": page image \"" + page.name +
                                  "\": " + (why.empty() ? "empty image" : why));
        }
        // A zero in either dimension means the page has no usable size yet, so it takes the
        // image's and its regions get their texture coordinates now.
        if (page.width == 0 || page.height == 0) {
            atlas.setPageSize(int(p), w, h);
        } else if (page.width != w || page.height != h) {
            result.warnings.push_back(name + ": page \"" + page.name + "\" is " + std::to_string(w) + "x" +
                                      std::to_string(h) + " but its header says " +
                                      std::to_string(page.width) + "x" + std::to_string(page.height) +
                                      "; the header size is used");
        }
        // The texture gets the image's real size, even where the page keeps a different one from
        // its header.
        page.texture = std::make_shared<Texture>(page.name, path, w, h);
    }
    return result;
}

} // namespace eng::skel
