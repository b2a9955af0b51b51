#pragma once
// A bar-type progress bar: shows the part of its picture that the percentage reveals. The midpoint is
// where the bar grows from (0..1 across the picture, y up) and the change rate says which axes grow:
// midpoint (0, 1) with rate (0, 1) reveals the picture from the top edge downwards.
#include "engine/core/action.h"
#include "engine/core/node.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

class ProgressBar : public Node {
public:
    // Null when the picture is missing.
    static std::unique_ptr<ProgressBar> create(const std::string& file);
    explicit ProgressBar(std::shared_ptr<Texture> texture);

    const char* typeName() const override { return "ProgressBar"; }
    std::string imageName() const override;

    void setMidpoint(Vec2 m) { midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)}; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = {std::clamp(r.x, 0.0f, 1.0f), std::clamp(r.y, 0.0f, 1.0f)}; }
    Vec2 getBarChangeRate() const { return rate_; }
    // 0..100; values outside are clamped.
    void setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }
    float getPercentage() const { return percentage_; }

    // The part of the picture shown now, as fractions of it (origin bottom-left, y up).
    Rect shownFraction() const;

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    std::shared_ptr<Texture> texture_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

// Runs the bar's percentage from where it is to `percent` over the duration.
ActionPtr progressTo(double duration, float percent);

} // namespace eng
