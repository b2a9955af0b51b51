#pragma once
// The scene graph's node: geometry, ordering, visibility, opacity and colour, children it owns, and the
// actions, timers and listeners that live exactly as long as it stays in the tree.
#include "engine/core/action.h"
#include "engine/core/drawn_changes.h"
#include "engine/core/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Renderer;
class Scene;
struct Touch;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // --- Introspection, for the headless host and tests.
    virtual const char* typeName() const { return "Node"; }
    // The game's own layer classes answer their class name ("Home", "BathRoom", ...).
    virtual const char* className() const { return nullptr; }
    // The image a sprite, button or progress bar shows now (bare file name), empty for none.
    virtual std::string imageName() const { return {}; }
    // A label's text, nullptr for other nodes.
    virtual const std::string* textValue() const { return nullptr; }

    // --- Tree. addChild takes ownership and returns the plain pointer; a null child is ignored
    // (a missing picture gives no node, and every call site goes on).
    template <class T> T* addChild(std::unique_ptr<T> child, int localZ, int tag) {
        T* raw = child.get();
        if (raw) adoptChild(std::unique_ptr<Node>(child.release()), localZ, tag, true);
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int localZ) {
        T* raw = child.get();
        if (raw) adoptChild(std::unique_ptr<Node>(child.release()), localZ, raw->tag_, true);
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        if (raw) adoptChild(std::unique_ptr<Node>(child.release()), raw->localZ_, raw->tag_, false);
        return raw;
    }
    // Removing cancels the node's (and its subtree's) actions, timers and listeners at once; the memory
    // goes at the end of the frame, so a call-back may remove its own node safely.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    // Moves a child to another parent, keeping its actions, timers and listeners.
    void reparentTo(Node* newParent, int localZ);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;
    Node* root();
    Scene* scene();
    // In the tree of the scene that the scene runner is showing now.
    bool isRunning() const;
    // Not yet removed from its tree (false once removal has cancelled everything).
    bool alive() const { return alive_; }

    // --- Geometry.
    void setPosition(Vec2 p) { position_ = p, moved(); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { position_.x = x, moved(); }
    void setPositionY(float y) { position_.y = y, moved(); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a, moved(); }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    void setContentSize(Size s) { size_ = s, moved(); }
    Size getContentSize() const { return size_; }
    void setScale(float s) { scaleX_ = scaleY_ = s, moved(); }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy, moved(); }
    void setScaleX(float s) { scaleX_ = s, moved(); }
    void setScaleY(float s) { scaleY_ = s, moved(); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees; positive turns clockwise.
    void setRotation(float deg) { rotation_ = deg, moved(); }
    float getRotation() const { return rotation_; }
    // Layers and scenes place their bottom-left corner at the position and turn and scale about their
    // anchor (the centre of the design area).
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v, moved(); }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }

    // Node space to parent space.
    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    // The content rectangle under the node's transform, as an axis-aligned box in the parent's space.
    virtual Rect getBoundingBox() const;
    // The same box in design-screen coordinates, carried up the parent chain: what a finger must touch.
    Rect getWorldBoundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- Order, identity, look.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z, DrawnChanges::mark(); }
    float getGlobalZOrder() const { return globalZ_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    virtual void setVisible(bool v) { visible_ = v, DrawnChanges::mark(); }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o, DrawnChanges::mark(); }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c, DrawnChanges::mark(); }
    Color3B getColor() const { return color_; }
    // Opacity is the node's own unless the node asks its children to inherit it.
    void setCascadeOpacityEnabled(bool v) { cascadeOpacity_ = v, DrawnChanges::mark(); }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool v) { cascadeColor_ = v, DrawnChanges::mark(); }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- Actions (see engine/core/actions.h).
    Action* run(ActionPtr action);
    Action* runAction(ActionPtr action) { return run(std::move(action)); }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- Timers. Keys name a timer per node; scheduling a key again changes its interval.
    // A timer catches up: with an interval shorter than a frame it fires once per whole interval passed.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Per-frame call of update(dt).
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float) {}

    // Pausing a node holds its actions and timers (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- Drawing: called in draw order with the node's world transform and the opacity and colour it
    // shows (its own, or inherited where a parent cascades).
    virtual void draw(Renderer&, const Affine& world, uint8_t opacity, Color3B color);

    // Engine-internal bookkeeping.
    uint64_t orderOfArrival() const { return arrival_; }
    std::vector<std::unique_ptr<Action>>& actionList() { return actions_; }
    int timerCount_ = 0;
    int listenerCount_ = 0;
    int actionEntries_ = 0;

protected:
    // Called once when the node leaves its tree: cancels everything it runs, and its subtree's.
    void cleanup();

private:
    // The node's transform changes, and so what the window shows.
    void moved() {
        dirty_ = true;
        DrawnChanges::mark();
    }
    void adoptChild(std::unique_ptr<Node> child, int localZ, int tag, bool setTag);
    void insertSorted(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detachChild(Node* child);
    void cleanupSelf();
    // Stops one running action at once: it steps no more and goes from the lists at the end of the frame.
    void stopOne(Action& action);

    // What every frame's actions read and write, kept together at the front.
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool alive_ = true;
    bool paused_ = false;
    mutable bool dirty_ = true;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;

    std::vector<std::unique_ptr<Action>> actions_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 anchor_;
    Size size_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    float globalZ_ = 0;
    int tag_ = -1;
    std::string name_;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    mutable Affine local_;

    friend class Director;
};

} // namespace eng
