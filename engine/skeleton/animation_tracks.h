#pragma once
// Numbered tracks, each playing one animation and holding a queue of the ones to follow. Changes are hard
// cuts: a queued entry takes over at its switch time, starting at the time overshot, so chained
// durations add up exactly.
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

#include <deque>
#include <map>
#include <optional>

namespace eng::skel {

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    // The previous entry's track time at which this one becomes current (for the first entry of an empty
    // track: the time since it was queued).
    float switchAt = 0;
    float trackTime = 0; // seconds since it became current

    // Where in the animation the entry is: wrapped when looping, held at the end when not.
    float animationTime() const;
};

class AnimationTracks {
public:
    // Becomes current at track time 0; the track's queue is dropped.
    void set(int track, const Animation& animation, bool loop);
    // Queued after the track's last entry. delay > 0: starts when the previous entry has played that long;
    // delay <= 0: starts at the previous entry's end (the end of its loop in progress when it loops),
    // moved by delay. On an empty track it starts after delay seconds.
    void add(int track, const Animation& animation, bool loop, float delay);
    void clear(int track);
    void clearAll();

    void update(float dt);
    // Applies the current entry of every track, lowest track first, over the pose as it is.
    void apply(SkeletonPose& pose) const;

    const TrackEntry* current(int track) const;
    size_t queued(int track) const;

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
        float idleTime = 0; // time since the track became empty with an entry waiting
    };
    std::map<int, Track> tracks_;
};

} // namespace eng::skel
