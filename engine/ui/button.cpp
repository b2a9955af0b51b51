/*
 * Draws a button and turns touches into Began, Moved, Ended and Cancelled call-backs. The
 * listener's handlers lead to onBegan, onMoved and onFinished, which follow a single finger by its
 * id. tracking_ lasts until that finger is finished, while pressed_ drops as soon as the press
 * stops counting; between the two, an enclosing scroll area still gets the touch but the game
 * hears nothing. The state is changed before each call-back, so the game sees the new values.
 */
#include "engine/ui/button.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/ui/quad_clip.h"
#include "engine/ui/scroll_container.h"

namespace eng {

namespace {
std::shared_ptr<Texture> loadPicture(const std::string& file) {
    // An empty name means that no picture was asked for, so the texture store isn't queried.
    if (file.empty()) return nullptr;
    return Engine::current().textures().get(file);
}
} // namespace

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    std::shared_ptr<Texture> tex = loadPicture(normal);
    if (!tex) return nullptr;
    auto b = std::make_unique<Button>(std::move(tex));
    b->pressedTex_ = loadPicture(pressed);
    b->disabledTex_ = loadPicture(disabled);
    return b;
}

Button::Button(std::shared_ptr<Texture> normal) : normal_(std::move(normal)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal_ ? normal_->size() : Size{});
    Director* d = Director::active();
    // Without an active director the button has no listener: it can still draw but gets no
    // touches, and the swallow setting has no effect.
    if (!d) return;
    listener_ = d->input().addTouchListener(this);
    if (!listener_) return;
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) { return onBegan(*t); };
    listener_->onTouchMoved = [this](Touch* t) { onMoved(*t); };
    listener_->onTouchEnded = [this](Touch* t) { onFinished(*t, false); };
    listener_->onTouchCancelled = [this](Touch* t) { onFinished(*t, true); };
}

std::string Button::imageName() const {
    const Texture* t = shownTexture();
    return t ? t->name() : std::string();
}

const Texture* Button::shownTexture() const {
    // Disabled comes before pressed, and a state without its own picture falls through to the
    // normal one.
    if (!enabled_ && disabledTex_) return disabledTex_.get();
    if (isHighlighted() && pressedTex_) return pressedTex_.get();
    return normal_.get();
}

bool Button::loadTextureNormal(const std::string& file) {
    std::shared_ptr<Texture> tex = loadPicture(file);
    if (!tex) return false;
    normal_ = std::move(tex);
    setContentSize(normal_->size());
    return true;
}

bool Button::loadTexturePressed(const std::string& file) {
    std::shared_ptr<Texture> tex = loadPicture(file);
    if (!tex) return false;
    pressedTex_ = std::move(tex);
    return true;
}

bool Button::loadTextureDisabled(const std::string& file) {
    std::shared_ptr<Texture> tex = loadPicture(file);
    if (!tex) return false;
    disabledTex_ = std::move(tex);
    return true;
}

// An empty or missing name keeps the picture that state already has.
void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    if (!pressed.empty()) loadTexturePressed(pressed);
    if (!disabled.empty()) loadTextureDisabled(disabled);
}

void Button::setSwallowTouches(bool on) {
    if (listener_) listener_->setSwallowTouches(on);
}

bool Button::isSwallowTouches() const {
    return listener_ && listener_->isSwallowTouches();
}

// Finds the nearest scroll area among the ancestors. It is looked up on each use and not stored,
// so moving the button to another parent needs no update here.
ScrollContainer* Button::scrollParent() const {
    for (Node* p = parent(); p; p = p->parent())
        if (auto* s = dynamic_cast<ScrollContainer*>(p)) return s;
    return nullptr;
}

bool Button::hitTest(Vec2 world) const {
    Size s = getContentSize();
    // The result is an upright rectangle in world axes, so a rotated button isn't tested against
    // its tilted outline.
    Rect box = nodeToWorldTransform().applyToRect({0, 0, s.width, s.height});
    if (!box.containsPoint(world)) return false;
    ScrollContainer* area = scrollParent();
    return !area || area->containsWorldPoint(world);
}

bool Button::takesTouches() const {
    if (!touchEnabled_ || !enabled_ || !alive()) return false;
    // One hidden ancestor is enough to refuse the touch.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

bool Button::onBegan(const Touch& t) {
    // While one finger is tracked a second is refused, so touchId_ stays that of the first.
    if (tracking_ || !takesTouches() || !hitTest(t.location)) return false;
    tracking_ = pressed_ = inside_ = true;
    touchId_ = t.id;
    notify(TouchEventType::Began);
    if (ScrollContainer* area = scrollParent()) area->interceptTouch(TouchEventType::Began, t, this);
    return true;
}

void Button::onMoved(const Touch& t) {
    if (!tracking_ || t.id != touchId_) return;
    // The scroll area sees the move first: when it turns into a drag the press is cancelled, not moved.
    if (ScrollContainer* area = scrollParent()) area->interceptTouch(TouchEventType::Moved, t, this);
    // The scroll area may have called cancelTouch, which clears pressed_ but leaves tracking_ set.
    // Later moves then still reach the area and stop here.
    if (!pressed_) return;
    if (!touchEnabled_ || !enabled_) {
        // Clearing the press for good means that turning the touch back on doesn't revive it under
        // the same finger.
        pressed_ = false;
        return;
    }
    inside_ = hitTest(t.location);
    notify(TouchEventType::Moved);
}

void Button::onFinished(const Touch& t, bool cancelled) {
    if (!tracking_ || t.id != touchId_) return;
    // Cleared before the scroll area is told: a cancelTouch call from there now returns at once,
    // so the touch gets no second closing call-back.
    tracking_ = false;
    touchId_ = -1;
    ScrollContainer* area = scrollParent();
    if (area) area->interceptTouch(cancelled ? TouchEventType::Cancelled : TouchEventType::Ended, t, this);
    if (!pressed_) return;
    pressed_ = false;
    if (!touchEnabled_ || !enabled_) return;
    // Tested at the lifting point, as inside_ only holds the result of the last move.
    bool over = !cancelled && hitTest(t.location);
    inside_ = false;
    notify(over ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::cancelTouch() {
    // Once pressed_ is cleared a repeated call does nothing, so Cancelled is reported once.
    if (!tracking_ || !pressed_) return;
    pressed_ = inside_ = false;
    notify(TouchEventType::Cancelled);
}

void Button::notify(TouchEventType type) {
    if (!callback_ || !alive()) return;
    // The call-back may replace it (or remove this button): run a copy.
    Callback cb = callback_;
    cb(this, type);
}

void Button::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    const Texture* tex = shownTexture();
    if (!tex || opacity == 0) return;
    Size box = getContentSize();
    // A picture of another size than the normal one is centred on the button; a press zooms about the centre.
    float zoom = isHighlighted() ? 1 + zoomScale_ : 1;
    float w = tex->width() * zoom, h = tex->height() * zoom;
    // A 100 wide picture on a 100 wide button at zoom 1.1 is 110 wide and starts at x = -5,
    // overhanging by 5 on both sides. The content size, and with it the touch box, stays the same.
    float x0 = (box.width - w) / 2, y0 = (box.height - h) / 2;
    Color4B c{color.r, color.g, color.b, opacity};
    // Corners run from bottom left counter-clockwise. The second texture coordinate grows
    // downwards, so the bottom corners get 1.
    Vertex v[4] = {{world.apply({x0, y0}), c, {0, 1}},
                   {world.apply({x0 + w, y0}), c, {1, 1}},
                   {world.apply({x0 + w, y0 + h}), c, {1, 0}},
                   {world.apply({x0, y0 + h}), c, {0, 0}}};
    if (ScrollContainer* area = scrollParent()) {
        // Inside a scroll area only the part over its visible area shows.
        Affine view = world * nodeToWorldTransform().inverse();
        // The inverse leads from world space back to the node and `world` on to drawing space, so
        // the visible area is compared in the same space as the corners.
        if (!clipQuad(v, area->visibleRectIn(view))) return;
    }
    r.drawQuad(tex, v, BlendFunc::normal());
}

} // namespace eng
