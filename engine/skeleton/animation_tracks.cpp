/*
 * Keeps a current entry and a queue for each track number, moves their clocks forward in update
 * and poses a skeleton in apply. add works out a switch time on the clock of the entry before it,
 * and update promotes the entry once that clock gets there. Entries hold plain pointers, so an
 * animation must outlive its use on a track.
 */
#include "engine/skeleton/animation_tracks.h"

#include "engine/skeleton/animation_apply.h"

#include <cmath>

namespace eng::skel {

float TrackEntry::animationTime() const {
    float duration = animation ? animation->duration : 0;
    // Written as a negation so that NaN also ends here; a zero duration would make fmod return
    // NaN.
    if (!(duration > 0)) return 0;
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

void AnimationTracks::set(int track, const Animation& animation, bool loop) {
    Track& t = tracks_[track];
    t.queue.clear();
    t.current = TrackEntry{&animation, loop, 0, 0};
}

void AnimationTracks::add(int track, const Animation& animation, bool loop, float delay) {
    Track& t = tracks_[track];
    TrackEntry entry{&animation, loop, 0, 0};
    if (!t.current && t.queue.empty()) {
        if (!(delay > 0)) {
            t.current = entry;
            return;
        }
        entry.switchAt = delay;
        // The wait is measured from this call, not from when the track fell empty.
        t.idleTime = 0;
    } else if (delay > 0) {
        entry.switchAt = delay;
    } else {
        // One of the two exists here, because a track with neither was handled above.
        const TrackEntry& previous = t.queue.empty() ? *t.current : t.queue.back();
        float duration = previous.animation->duration;
        if (!previous.loop) {
            entry.switchAt = duration + delay;
        } else if (duration > 0) {
            // For a loop of 2 seconds at track time 5 this gives (2 + 1) * 2 = 6 plus delay. A
            // previous entry still queued has track time 0, so its first loop end counts.
            entry.switchAt = (std::floor(previous.trackTime / duration) + 1) * duration + delay;
        } else {
            entry.switchAt = delay;
        }
    }
    t.queue.push_back(entry);
}

void AnimationTracks::clear(int track) {
    tracks_.erase(track);
}

void AnimationTracks::clearAll() {
    tracks_.clear();
}

void AnimationTracks::update(float dt) {
    // A NaN or infinite step would spoil the track clocks for good.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    for (auto& [number, t] : tracks_) {
        if (!t.current && !t.queue.empty()) {
            t.idleTime += dt;
            if (t.idleTime < t.queue.front().switchAt) continue;
            t.current = t.queue.front();
            // With switchAt 0.5 and an idle time of 0.7, the entry starts at 0.2.
            t.current->trackTime = t.idleTime - t.queue.front().switchAt;
            t.queue.pop_front();
        } else if (t.current) {
            t.current->trackTime += dt;
        }
        // One update may pass several switches; each new entry starts at the time overshot.
        while (t.current && !t.queue.empty() && t.current->trackTime >= t.queue.front().switchAt) {
            float overshoot = t.current->trackTime - t.queue.front().switchAt;
            t.current = t.queue.front();
            t.current->trackTime = overshoot;
            t.queue.pop_front();
        }
    }
}

void AnimationTracks::apply(SkeletonPose& pose) const {
    for (const auto& [number, t] : tracks_) {
        if (t.current) applyAnimation(*t.current->animation, t.current->animationTime(), pose);
    }
}

const TrackEntry* AnimationTracks::current(int track) const {
    auto it = tracks_.find(track);
    // The pointer leads into the track itself: clearing the track ends its life, and a switch in
    // update overwrites the entry in place.
    return it == tracks_.end() || !it->second.current ? nullptr : &*it->second.current;
}

size_t AnimationTracks::queued(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

} // namespace eng::skel
