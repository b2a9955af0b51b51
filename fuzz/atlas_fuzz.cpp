// Any bytes through the atlas reader: an atlas or one message, never a crash. Every region of an atlas
// that was read is on a page of it and is found by its name.
#include "engine/skeleton/atlas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace eng::skel;
    AtlasReadResult r = parseAtlas(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.atlas");
    if (!r.atlas) {
        if (r.error.empty()) std::abort(); // refused without a word
        return 0;
    }
    if (!r.error.empty() || r.atlas->pages.empty()) std::abort();
    for (const AtlasRegion& region : r.atlas->regions) {
        if (region.page < 0 || size_t(region.page) >= r.atlas->pages.size()) std::abort();
        const AtlasRegion* found = r.atlas->find(region.name);
        if (!found || found->index > region.index) std::abort(); // the lowest index comes first
        if (r.atlas->findSequence(region.name).empty()) std::abort();
        for (const eng::Vec2& uv : region.uv)
            if (std::isnan(uv.x) || std::isnan(uv.y)) std::abort();
    }
    return 0;
}
