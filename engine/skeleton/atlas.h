#pragma once
// A text texture atlas: page images, each holding packed regions that skeleton attachments show.
#include "engine/core/geometry.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {
class Texture;
}

namespace eng::skel {

struct AtlasPage {
    std::string name;          // image file, relative to the atlas file's folder
    int width = 0, height = 0; // from the header, else from the image
    bool nearest = false;      // mag filter Nearest
    std::shared_ptr<Texture> texture;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;          // top-left in the page, pixels, y down
    int width = 0, height = 0; // packed size, unrotated
    int origWidth = 0, origHeight = 0;
    int offsetX = 0, offsetY = 0; // whitespace stripped at the left and bottom
    bool rotate = false;          // stored turned 90° counter-clockwise
    int index = -1;
    // Texture coordinates of the image's corners: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> uv{};
};

class Atlas {
public:
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // The region of that name with the lowest index; null when there is none.
    const AtlasRegion* find(const std::string& name) const;
    // Every region of that name in index order.
    std::vector<const AtlasRegion*> findSequence(const std::string& name) const;

    // Sets a page's size and recomputes the texture coordinates of its regions.
    void setPageSize(int page, int width, int height);
    // Builds the name lookup; called once the regions are complete.
    void buildIndex();

private:
    std::unordered_map<std::string, std::vector<int>> byName_; // region indices in index order
};

struct AtlasReadResult {
    std::shared_ptr<Atlas> atlas; // null when refused
    std::string error;            // "Fish.atlas: line 7: unsupported region rotation "45""
    std::vector<std::string> warnings;
    std::string missing; // the file (atlas or page image) that does not exist; no message is due
};

inline constexpr size_t kAtlasMaxBytes = 4u << 20;

// Reads the text only; pages get no texture. `name` is used in messages.
AtlasReadResult parseAtlas(std::string_view text, const std::string& name);
// Reads the file and its page images (their headers; pixels are decoded when first drawn).
AtlasReadResult readAtlasFile(const std::string& fullPath);

} // namespace eng::skel
