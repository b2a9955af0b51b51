// Any bytes through the skeleton reader: data or one message, never a crash, a hang or unbounded memory.
// Data that was read is posed by each animation at its edges and between, through tracks as the node
// plays them, so that every index the reader let through is used.
#include "engine/skeleton/animation_apply.h"
#include "engine/skeleton/animation_tracks.h"
#include "engine/skeleton/skeleton_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace eng::skel;
    // The first byte picks the load scale, so scaled values are reached too.
    float scale = size > 0 && data[0] % 2 ? 0.5f : 1.0f;
    SkeletonReadResult r =
        parseSkeleton(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.json", scale);
    if (!r.data) {
        if (r.error.empty()) std::abort(); // refused without a word
        return 0;
    }
    if (!r.error.empty()) std::abort(); // data and an error at once
    SkeletonPose pose(r.data);
    AnimationTracks tracks;
    int track = 0;
    for (const Animation& a : r.data->animations) {
        if (r.data->findAnimation(a.name) == nullptr) std::abort();
        for (float t : {-1.0f, 0.0f, a.duration * 0.37f, a.duration, a.duration + 1}) {
            pose.setToSetupPose();
            applyAnimation(a, t, pose);
            pose.updateWorld();
        }
        tracks.set(track % 3, a, track % 2 == 0);
        tracks.add(track % 3, a, false, track % 2 ? -0.25f : 0.25f);
        ++track;
    }
    for (int step = 0; step < 4; ++step) {
        tracks.update(0.4f);
        pose.setToSetupPose();
        tracks.apply(pose);
        pose.updateWorld();
    }
    return 0;
}
