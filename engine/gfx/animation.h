#pragma once
// Frame animation: a list of pictures shown one after another, `delay` seconds each, on a sprite.
#include "engine/core/action.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture;

class Animation {
public:
    // Frames by bare file name. A missing frame is remembered by the engine and keeps the picture
    // before it on screen for its time, so the animation keeps its length.
    static std::shared_ptr<Animation> create(const std::vector<std::string>& files, float delayPerFrame);
    Animation(std::vector<std::shared_ptr<Texture>> frames, float delayPerFrame);

    const std::vector<std::shared_ptr<Texture>>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    double duration() const { return double(delay_) * double(frames_.size()); }

private:
    std::vector<std::shared_ptr<Texture>> frames_;
    float delay_;
};

// Shows the animation's frames on a sprite; with restoreOriginalFrame the sprite gets its picture back
// when the animation ends or is stopped.
ActionPtr animate(std::shared_ptr<Animation> animation, bool restoreOriginalFrame = false);

} // namespace eng
