/*
 * Draws the revealed part of a picture as one textured quad, and animates how much is revealed.
 * Each draw asks shownFraction for a box in 0..1 units and uses it twice: scaled by the content
 * size for the corners, and directly for the texture coordinates, so the picture is uncovered
 * rather than stretched. The action from progressTo goes through setPercentage, so its clamping
 * holds for animated values too.
 */
#include "engine/gfx/progress_bar.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"

namespace eng {

std::unique_ptr<ProgressBar> ProgressBar::create(const std::string& file) {
    auto texture = Engine::current().textures().get(file);
    if (!texture) return nullptr;
    return std::make_unique<ProgressBar>(std::move(texture));
}

ProgressBar::ProgressBar(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    setAnchorPoint({0.5f, 0.5f});
    if (texture_) setContentSize(texture_->size());
}

std::string ProgressBar::imageName() const {
    return texture_ ? texture_->name() : std::string();
}

// The shown box has the full extent on axes that do not change and `percentage` of it on those that do,
// centred on the midpoint and pushed back inside the picture where it would stick out.
Rect ProgressBar::shownFraction() const {
    float alpha = percentage_ / 100.0f;
    Vec2 extent{(1 - rate_.x) + alpha * rate_.x, (1 - rate_.y) + alpha * rate_.y};
    Vec2 lo = midpoint_ - extent * 0.5f, hi = midpoint_ + extent * 0.5f;
    // Slides a range back into 0..1 without changing its length, which is at most 1. With midpoint
    // (0, 1), rate (0, 1) and 25 percent, the extent is (1, 0.25): x runs -0.5..0.5 and becomes
    // 0..1, y runs 0.875..1.125 and becomes 0.75..1, the top quarter.
    auto fit = [](float& a, float& b) {
        if (a < 0) b += -a, a = 0;
        if (b > 1) a -= b - 1, b = 1;
    };
    fit(lo.x, hi.x);
    fit(lo.y, hi.y);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ProgressBar::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!texture_) return;
    Rect f = shownFraction();
    if (f.empty()) return;
    Size s = getContentSize();
    Color4B tint{color.r, color.g, color.b, opacity};
    float x0 = f.minX() * s.width, x1 = f.maxX() * s.width, y0 = f.minY() * s.height,
          y1 = f.maxY() * s.height;
    // Texture v runs downwards while node y runs upwards, hence 1 - y.
    Vertex q[4] = {{world.apply({x0, y0}), tint, {f.minX(), 1 - f.minY()}},
                   {world.apply({x1, y0}), tint, {f.maxX(), 1 - f.minY()}},
                   {world.apply({x1, y1}), tint, {f.maxX(), 1 - f.maxY()}},
                   {world.apply({x0, y1}), tint, {f.minX(), 1 - f.maxY()}}};
    r.drawQuad(texture_.get(), q, BlendFunc::normal());
}

namespace {

class ProgressTo : public IntervalAction {
public:
    ProgressTo(double duration, float to) : IntervalAction(duration), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // On a node that is not a ProgressBar the cast gives null, and update then does nothing.
        bar_ = dynamic_cast<ProgressBar*>(target);
        from_ = bar_ ? bar_->getPercentage() : 0;
    }
    void update(float t) override {
        if (bar_) bar_->setPercentage(from_ + (to_ - from_) * t);
    }

private:
    ProgressBar* bar_ = nullptr;
    float from_ = 0, to_;
};

} // namespace

ActionPtr progressTo(double duration, float percent) {
    return std::make_unique<ProgressTo>(duration, percent);
}

} // namespace eng
