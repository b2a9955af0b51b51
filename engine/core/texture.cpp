/*
 * Holds a picture's pixels, or the path to read them from, and caches pictures by name. Whichever
 * way pixels are read or supplied, they pass through ShownParts, which settles what sprites draw.
 * decoded_ says whether rgba_ is to be taken as it stands, even when empty, or the file must be
 * read. The reading methods are const and update mutable members. The cache judges a picture
 * unused by its reference count and weighs it by memoryBytes().
 */
#include "engine/core/texture.h"

#include "engine/core/drawn_changes.h"
#include "engine/core/engine.h"
#include "engine/platform/file_reports.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace eng {

namespace {
// The first id is 1; the atomic counter keeps ids distinct across threads.
uint64_t nextTextureId() {
    static std::atomic<uint64_t> n{0};
    return ++n;
}

// What shows of pixels held in memory.
ShownParts shownIn(const std::vector<uint8_t>& rgba, int width, int height) {
    ShownParts shown(width, height);
    // Pixels of another size than the picture's are the backend's to refuse; all of it is drawn.
    if (width > 0 && height > 0 && rgba.size() >= size_t(width) * size_t(height) * 4) {
        shown.take(rgba.data(), 0, height);
    } else {
        shown.takeAll();
    }
    return shown;
}
} // namespace

Texture::Texture(std::string name, std::string path, int width, int height)
    : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height),
      id_(nextTextureId()), shown_{0, 0, width, height}, parts_{shown_} {}

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), id_(nextTextureId()), decoded_(true),
      rgba_(std::move(rgba)) {
    // Scans the member, since the parameter has been moved from by now.
    takeShown(shownIn(rgba_, width_, height_));
}

void Texture::takeShown(const ShownParts& shown) const {
    shown_ = shown.bounds();
    parts_ = shown.parts();
}

const std::vector<uint8_t>& Texture::pixels() const {
    // Also true after a failed read, so a damaged picture returns its empty vector here.
    if (decoded_) return rgba_;
    std::vector<uint8_t> rgba;
    const bool read = readFile(kWholePictureBandRows, [&](const uint8_t* band, int, int rows) {
        rgba.insert(rgba.end(), band, band + size_t(rows) * size_t(width_) * 4);
    });
    // Reads through readInBands() count too: an upload from the file followed by one call here
    // makes 2, and releasePixels() then leaves the pixels alone.
    if (decodes_ > 1) keepPixels_ = true;
    if (read) rgba_ = std::move(rgba);
    decoded_ = true;
    return rgba_;
}

bool Texture::readInBands(
    int bandRows, const std::function<void(const uint8_t* rgba, int firstRow, int rows)>& band) const {
    // Pixels read this way are not stored and decoded_ stays false on success, so another call
    // decodes the file again. Pixels in memory arrive as a single band, whatever bandRows says.
    if (!decoded_) return readFile(bandRows, band);
    if (rgba_.size() < size_t(width_) * size_t(height_) * 4) return false;
    band(rgba_.data(), 0, height_);
    return true;
}

bool Texture::readFile(int bandRows,
                       const std::function<void(const uint8_t* rgba, int firstRow, int rows)>& band) const {
    ++decodes_;
    std::string error;
    auto sameSize = [&](int w, int h) {
        if (w == width_ && h == height_) return true;
        error = "the header says " + std::to_string(width_) + "x" + std::to_string(height_) +
                " but the pixels are " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    };
    // Gathered locally and adopted only on success, so a file that breaks off halfway leaves the
    // previous parts in place.
    ShownParts shown(width_, height_);
    auto look = [&](const uint8_t* rgba, int firstRow, int rows) {
        shown.take(rgba, firstRow, rows);
        band(rgba, firstRow, rows);
    };
    if (decodeImageFileInBands(path_, bandRows, sameSize, look, error)) {
        // A sprite drew the whole picture before its pixels were known: the next frame draws less.
        const std::vector<TexelBox> drawn = std::exchange(parts_, {});
        takeShown(shown);
        if (parts_ != drawn) DrawnChanges::mark();
        return true;
    }
    reportDamagedFile(name_, "picture", error);
    // A damaged picture is not read again each frame: it has no pixels from now on.
    decoded_ = true;
    return false;
}

void Texture::releasePixels() const {
    // Pixels without a path could not be read back, so they stay.
    if (path_.empty() || keepPixels_ || !decoded_) return;
    // Swapping with an empty vector gives up the capacity, which clear() would keep and
    // memoryBytes() would still count.
    std::vector<uint8_t>().swap(rgba_);
    decoded_ = false;
}

size_t Texture::memoryBytes() const {
    return rgba_.capacity() + (backendHandle ? size_t(width_) * size_t(height_) * 4 : 0);
}

void Texture::replacePixels(int width, int height, std::vector<uint8_t> rgba) {
    width_ = width, height_ = height;
    rgba_ = std::move(rgba);
    decoded_ = true;
    // Needs the new size and pixels in place first. Sprites already showing this texture keep
    // their content size, which they take only in setTexture().
    takeShown(shownIn(rgba_, width_, height_));
    ++version_;
    DrawnChanges::mark();
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) {
        it->second.lastAsked = ++asks_;
        return it->second.texture;
    }
    Engine& e = Engine::current();
    // Checked before the disk is touched, so a file reported once is not opened again.
    if (e.reports().isDamaged(name)) return nullptr;
    std::string path = e.files().fullPathForFilename(name);
    if (path.empty()) {
        e.missing().note(name);
        return nullptr;
    }
    int w = 0, h = 0;
    std::string error = readImageSize(path, w, h);
    if (!error.empty()) {
        e.reports().damaged(name, "picture", error);
        return nullptr;
    }
    // The new picture has no pixels yet and weighs nothing here; what it decodes later is first
    // counted at a following trim.
    trimUnused(unusedBudget_);
    auto tex = std::make_shared<Texture>(name, path, w, h);
    cache_[name] = {.texture = tex, .lastAsked = ++asks_};
    return tex;
}

void TextureCache::add(const std::shared_ptr<Texture>& texture) {
    // An entry of the same name is replaced; nodes holding the old texture keep it alive.
    if (texture) cache_[texture->name()] = {.texture = texture, .lastAsked = ++asks_};
}

void TextureCache::removeUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 means the cache is the sole owner.
        if (it->second.texture.use_count() == 1)
            it = cache_.erase(it);
        else
            ++it;
    }
}

void TextureCache::trimUnused(size_t bytes) {
    struct Unused {
        uint64_t lastAsked;
        size_t bytes;
        const std::string* name;
    };
    std::vector<Unused> unused;
    size_t held = 0;
    for (const auto& [name, entry] : cache_) {
        // A picture never decoded holds next to nothing; letting it go would free nothing.
        size_t size = entry.texture->memoryBytes();
        if (entry.texture.use_count() != 1 || size == 0) continue;
        unused.push_back({entry.lastAsked, size, &name});
        held += size;
    }
    // Only unused pictures count towards the limit. With a limit of 48 and unused sizes 30, 20 and
    // 10, oldest first, 60 is held; dropping the 30 leaves 30 and the loop stops.
    if (held <= bytes) return;
    std::sort(unused.begin(), unused.end(),
              [](const Unused& a, const Unused& b) { return a.lastAsked < b.lastAsked; });
    std::vector<std::string> drop;
    for (const Unused& u : unused) {
        if (held <= bytes) break;
        held -= u.bytes;
        // Copied because u.name points at the map's own key, which erasing the entry destroys.
        drop.push_back(*u.name);
    }
    for (const std::string& name : drop) cache_.erase(name);
}

} // namespace eng
