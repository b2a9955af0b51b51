#pragma once
// Pictures by bare file name. A texture knows its size from the file's header at once and decodes its
// pixels only when something first draws it, so the headless host never decodes what it never shows.
#include "engine/core/geometry.h"
#include "engine/core/shown_parts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture {
public:
    // From a file already found on disk.
    Texture(std::string name, std::string path, int width, int height);
    // From pixels in memory (render targets, embedded particle images): straight-alpha RGBA, rows top down.
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    uint64_t id() const { return id_; }
    // Increases whenever the pixels change, so a backend knows to upload them again.
    uint64_t version() const { return version_; }

    // Decodes on first use; an empty vector when the file cannot be decoded (said on stderr).
    const std::vector<uint8_t>& pixels() const;
    // Lets go of the decoded pixels of a picture read from a file once a backend holds its own copy;
    // pixels() decodes them again where they are needed after all (another renderer, a lost device).
    // A picture that had to be decoded again is needed in two places and keeps its pixels from then on.
    void releasePixels() const;
    // The pixels a band of rows at a time (`rows` rows from `firstRow` down), for a backend that makes its
    // own copy: from memory when they are there, else straight from the file, keeping nothing. False
    // when there are none (said on stderr); bands may have come before a damaged one.
    bool readInBands(int bandRows,
                     const std::function<void(const uint8_t* rgba, int firstRow, int rows)>& band) const;
    // The texels that show anything (alpha above 0), found whenever the pixels are read, and the parts of
    // the picture a sprite draws so that its clear margins cost the renderer nothing (shown_parts.h). The
    // whole picture until its pixels were first read; empty when nothing in it shows.
    using TexelBox = eng::TexelBox;
    TexelBox shownTexels() const { return shown_; }
    const std::vector<TexelBox>& shownParts() const { return parts_; }
    // Times the picture's file was decoded.
    int decodes() const { return decodes_; }
    // What the picture holds in memory now: its decoded pixels and the backend's copy.
    size_t memoryBytes() const;
    void replacePixels(int width, int height, std::vector<uint8_t> rgba);

    // The backend keeps its own copy (a GPU texture) here, tagged with the renderer that made it.
    mutable std::shared_ptr<void> backendHandle;
    mutable const void* backendOwner = nullptr;
    mutable uint64_t backendVersion = 0;

private:
    // The file's pixels in bands, counted as a decode; said on stderr when the file is damaged.
    bool readFile(int bandRows,
                  const std::function<void(const uint8_t* rgba, int firstRow, int rows)>& band) const;

    std::string name_, path_;
    int width_ = 0, height_ = 0;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable bool decoded_ = false;
    mutable bool keepPixels_ = false;
    mutable int decodes_ = 0;
    mutable std::vector<uint8_t> rgba_;
    mutable TexelBox shown_;
    mutable std::vector<TexelBox> parts_;
    void takeShown(const ShownParts& shown) const;
};

// Pictures stay cached after the last node showing them has gone, so the next screen that shows them
// again finds them decoded; but only up to a budget: loading a new picture first lets go of the unused
// ones that were asked for longest ago until those left hold at most `unusedBudget` bytes. A game that
// visits many screens so keeps what one screen needs, not everything it has ever shown.
class TextureCache {
public:
    static constexpr size_t kDefaultUnusedBudget = size_t(48) << 20;
    // A window's process holds its pictures on the GPU's side, whose memory is the process's own under
    // a software OpenGL: it keeps fewer unused ones (a background and a few buttons), and decodes a
    // picture again when a screen comes back to it. The unused ones are still held while the next
    // screen's pictures go up, so this much adds to the process's peak.
    static constexpr size_t kWindowUnusedBudget = size_t(4) << 20;

    // Looks the name up through the search paths. A missing file is remembered as missing and gives null;
    // a damaged one gives null with a message on stderr naming the file.
    std::shared_ptr<Texture> get(const std::string& name);
    void add(const std::shared_ptr<Texture>& texture);
    void removeAll() { cache_.clear(); }
    // Drops every texture that no node uses any more.
    void removeUnused();
    // Drops unused textures, the longest unasked first, until the unused ones hold at most `bytes`.
    void trimUnused(size_t bytes);
    void setUnusedBudget(size_t bytes) { unusedBudget_ = bytes; }
    size_t size() const { return cache_.size(); }
    bool holds(const std::string& name) const { return cache_.count(name) != 0; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        uint64_t lastAsked = 0;
    };
    std::unordered_map<std::string, Entry> cache_;
    uint64_t asks_ = 0;
    size_t unusedBudget_ = kDefaultUnusedBudget;
};

} // namespace eng
