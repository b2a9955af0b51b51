#pragma once
// Reads a skeleton JSON file: the header, bones, slots, the default skin's region attachments and the
// animations. A broken file gives one error naming the file and the place, and no data.
#include "engine/skeleton/skeleton_data.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::skel {

struct SkeletonReadResult {
    std::shared_ptr<const SkeletonData> data; // null when the file was refused
    std::string error;                        // "Fish.json: bones[2].parent: bone "fin" is unknown ..."
    std::vector<std::string> warnings;        // suspicious but usable content
    bool missing = false;                     // the file does not exist (no message is due)
};

inline constexpr size_t kSkeletonMaxBytes = 16u << 20;
inline constexpr int kSkeletonMaxDepth = 64;

// `name` is used in messages; `scale` multiplies every length and position (see SkeletonData).
SkeletonReadResult parseSkeleton(std::string_view text, const std::string& name, float scale);
SkeletonReadResult readSkeletonFile(const std::string& fullPath, float scale);

} // namespace eng::skel
