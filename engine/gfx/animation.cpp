/*
 * Loads a list of pictures and plays them on a sprite as an interval action. start() remembers the
 * sprite and its picture, update() turns the fraction of time passed into a frame number and
 * touches the sprite only when that number changes, and putBack() returns the remembered picture
 * at the end or on a stop, if restoring was asked for.
 */
#include "engine/gfx/animation.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

namespace eng {

std::shared_ptr<Animation> Animation::create(const std::vector<std::string>& files, float delayPerFrame) {
    std::vector<std::shared_ptr<Texture>> frames;
    frames.reserve(files.size());
    // A null from the cache stays in the list, so the frame still counts in duration().
    for (const std::string& f : files) frames.push_back(Engine::current().textures().get(f));
    return std::make_shared<Animation>(std::move(frames), delayPerFrame);
}

// A delay that is zero, negative or not a number becomes 0.
Animation::Animation(std::vector<std::shared_ptr<Texture>> frames, float delayPerFrame)
    : frames_(std::move(frames)), delay_(delayPerFrame > 0 ? delayPerFrame : 0) {}

namespace {

class Animate : public IntervalAction {
public:
    Animate(std::shared_ptr<Animation> animation, bool restore)
        : IntervalAction(animation ? animation->duration() : 0), animation_(std::move(animation)),
          restore_(restore) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        // On a node that is not a sprite this is null, and update() then does nothing.
        sprite_ = dynamic_cast<Sprite*>(target);
        original_ = sprite_ ? sprite_->texture() : nullptr;
        shown_ = -1;
    }

    // Frame i shows from t = i / n on; the last one stays to the end.
    void update(float t) override {
        if (!sprite_ || !animation_ || animation_->frames().empty()) return;
        const auto& frames = animation_->frames();
        int n = int(frames.size());
        // With 4 frames, t = 0.5 gives frame 2; t = 1 gives 4, which the clamp brings back to 3.
        int i = std::clamp(int(t * float(n)), 0, n - 1);
        if (i != shown_) {
            shown_ = i;
            if (frames[size_t(i)]) sprite_->setTexture(frames[size_t(i)]);
        }
        if (t >= 1.0f && restore_) putBack();
    }

    void stopped() override {
        if (restore_) putBack();
    }

private:
    void putBack() {
        if (sprite_ && original_) sprite_->setTexture(original_);
        // Forgetting the frame makes the next update() set its picture again, even if the number
        // is the same.
        shown_ = -1;
    }

    std::shared_ptr<Animation> animation_;
    bool restore_;
    Sprite* sprite_ = nullptr;
    std::shared_ptr<Texture> original_;
    int shown_ = -1;
};

} // namespace

ActionPtr animate(std::shared_ptr<Animation> animation, bool restoreOriginalFrame) {
    return std::make_unique<Animate>(std::move(animation), restoreOriginalFrame);
}

} // namespace eng
