#pragma once
// A push button: a picture for its normal state and, optionally, one shown while pressed and one while
// disabled. While pressed it draws its picture a little larger (the zoom scale) without changing its own
// scale, so the game's press animations on the node are left alone. It answers touches inside its own
// bounding box only while it is visible (with all its parents), not at scale 0, and its touch is on.
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/ui/touch_event.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Texture;
class ScrollContainer;

class Button : public Node {
public:
    using Callback = std::function<void(Button* sender, TouchEventType type)>;

    // Null when the normal picture is missing (the engine remembers the name). A missing pressed or
    // disabled picture just leaves that state without a picture of its own.
    static std::unique_ptr<Button> create(const std::string& normal, const std::string& pressed = {},
                                          const std::string& disabled = {});
    explicit Button(std::shared_ptr<Texture> normal);

    const char* typeName() const override { return "Button"; }
    // The picture shown now: disabled, pressed or normal.
    std::string imageName() const override;

    // Each returns false and keeps the old picture when the new one is missing. The content size
    // follows the normal picture.
    bool loadTextureNormal(const std::string& file);
    bool loadTexturePressed(const std::string& file);
    bool loadTextureDisabled(const std::string& file);
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = {});

    // How much larger the picture is drawn while pressed (0.1 draws it at 110 %); 0 turns the zoom off.
    void setZoomScale(float s) { zoomScale_ = s; }
    float getZoomScale() const { return zoomScale_; }

    // Turning the touch off while a finger is down ends that press without a further call-back.
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled button shows its disabled picture (when it has one) and ignores touches.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // Buttons keep their touches from the listeners below them unless told otherwise.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;

    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }

    // Pressed now (the finger went down on it and is over it, and no scroll area took the touch over).
    bool isHighlighted() const { return pressed_ && inside_; }
    // The touch point is inside the button's box in design-screen coordinates, and inside the visible
    // area of the scroll area that holds it, if any.
    bool hitTest(Vec2 world) const;
    // A scroll area took the touch over for a drag: the button reports Cancelled now and stays quiet
    // for the rest of that touch.
    void cancelTouch();

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    bool takesTouches() const;
    bool onBegan(const Touch& t);
    void onMoved(const Touch& t);
    void onFinished(const Touch& t, bool cancelled);
    void notify(TouchEventType type);
    ScrollContainer* scrollParent() const;
    const Texture* shownTexture() const;

    std::shared_ptr<Texture> normal_, pressedTex_, disabledTex_;
    Callback callback_;
    TouchListener* listener_ = nullptr;
    float zoomScale_ = 0.1f;
    bool touchEnabled_ = true;
    bool enabled_ = true;
    bool pressed_ = false;  // this touch still counts as a press
    bool inside_ = false;   // the finger is over the button now
    bool tracking_ = false; // the touch is ours (and passed on to the scroll area above)
    int touchId_ = -1;
};

} // namespace eng
