#pragma once
// The engine's actions, made with small free functions so that game code reads like what happens:
//   node->run(seq(delay(1), moveBy(0.5, {600, 0}), call([this] { next(); })));
#include "engine/core/action.h"
#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace eng {

ActionPtr moveTo(double duration, Vec2 to);
ActionPtr moveBy(double duration, Vec2 by);
ActionPtr scaleTo(double duration, float s);
ActionPtr scaleTo(double duration, float sx, float sy);
ActionPtr scaleBy(double duration, float s);
ActionPtr scaleBy(double duration, float sx, float sy);
// Degrees, positive clockwise.
ActionPtr rotateBy(double duration, float deltaDeg);
ActionPtr rotateTo(double duration, float deg);
// Hops along a parabola of the given height, `jumps` times, ending at the target.
ActionPtr jumpBy(double duration, Vec2 by, float height, int jumps);
ActionPtr jumpTo(double duration, Vec2 to, float height, int jumps);
ActionPtr fadeIn(double duration);
ActionPtr fadeOut(double duration);
ActionPtr fadeTo(double duration, uint8_t opacity);
// Toggles visibility `times` times over the duration and leaves it as it was.
ActionPtr blink(double duration, int times);
ActionPtr tintTo(double duration, Color3B to);
ActionPtr delay(double seconds);
ActionPtr place(Vec2 at);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> fn);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawnAll(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr repeatForever(ActionPtr action);
// Elastic-out ease over an action of fixed length (move, scale, rotate, fade ...).
ActionPtr elasticOut(ActionPtr action, float period = 0.3f);

template <class... A> ActionPtr seq(A&&... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(actions)), ...);
    return sequence(std::move(list));
}
template <class... A> ActionPtr spawn(A&&... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(actions)), ...);
    return spawnAll(std::move(list));
}

} // namespace eng
