/*
 * Keeps the owning tree of nodes, caches their transforms and links each node to the active
 * director's actions, timers and input. Moving a child within or between parents detaches and
 * reinserts it with its work intact, while removal detaches it, cancels the whole subtree's work
 * and then hands the memory to the director. The alive_ flag is the gate: once cleanup has cleared
 * it, run and the schedule calls do nothing.
 */
#include "engine/core/node.h"

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/input.h"
#include "engine/core/layer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
} // namespace

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // A node dropped without removal (a test's or a pending scene's) must not leave anything behind.
    if (alive_) cleanupSelf();
    if (actionEntries_ > 0)
        if (Director* d = Director::active()) d->forgetActions(this);
    // Children are destroyed while this node's members still exist, because their parent_ still
    // points here. Each child's destructor cancels that child's own work.
    children_.clear();
}

// --- Tree

void Node::adoptChild(std::unique_ptr<Node> child, int localZ, int tag, bool setTag) {
    if (!child) return;
    child->parent_ = this;
    child->localZ_ = localZ;
    if (setTag) child->tag_ = tag;
    child->arrival_ = nextArrival();
    insertSorted(std::move(child));
}

void Node::insertSorted(std::unique_ptr<Node> child) {
    DrawnChanges::mark();
    // Finds the first sibling with a greater z, so equal ones keep their order of insertion: a
    // child with z 0 added to siblings at 0, 0 and 5 goes to index 2. The list must already be
    // sorted.
    auto it = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                               [](int z, const std::unique_ptr<Node>& c) { return z < c->localZ_; });
    children_.insert(it, std::move(child));
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<Node> owned = std::move(*it);
            children_.erase(it);
            DrawnChanges::mark();
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// A pointer that is not a direct child, null included, changes nothing. With no active director
// the node is destroyed before this returns, so a caller must not use it afterwards.
void Node::removeChild(Node* child) {
    std::unique_ptr<Node> owned = detachChild(child);
    if (!owned) return;
    owned->cleanup();
    if (Director* d = Director::active()) d->bury(std::move(owned));
}

void Node::removeChildByTag(int tag) {
    if (Node* c = childByTag(tag)) removeChild(c);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

// Skips cleanup, so the node stays alive and keeps its tag. A node without a parent, or already
// under newParent, is left as it is, and localZ is then ignored.
void Node::reparentTo(Node* newParent, int localZ) {
    if (!newParent || newParent == parent_ || !parent_) return;
    std::unique_ptr<Node> owned = parent_->detachChild(this);
    newParent->adoptChild(std::move(owned), localZ, tag_, false);
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Scene* Node::scene() {
    return dynamic_cast<Scene*>(root());
}

bool Node::isRunning() const {
    Director* d = Director::active();
    if (!alive_ || !d) return false;
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n == d->getRunningScene();
}

void Node::cleanup() {
    cleanupSelf();
    for (auto& c : children_) c->cleanup();
}

void Node::cleanupSelf() {
    if (!alive_) return;
    // Cleared before the cancelling starts, so an action's stopped handler cannot run or schedule
    // anything new on this node, and a second cleanup returns early.
    alive_ = false;
    stopAllActions();
    Director* d = Director::active();
    if (!d) return;
    if (timerCount_ > 0) d->scheduler().unscheduleAll(this);
    if (listenerCount_ > 0) d->input().removeListenersFor(this);
}

// Takes the node out and puts it back to keep the siblings sorted. It lands after siblings of
// equal z even when z is unchanged, and it alters the parent's list, so do not call it while
// looping over children().
void Node::setLocalZOrder(int z) {
    DrawnChanges::mark();
    if (!parent_) {
        localZ_ = z;
        return;
    }
    Node* p = parent_;
    std::unique_ptr<Node> owned = p->detachChild(this);
    owned->parent_ = p;
    owned->localZ_ = z;
    owned->arrival_ = nextArrival();
    p->insertSorted(std::move(owned));
}

// --- Geometry

const Affine& Node::nodeToParentTransform() const {
    if (!dirty_) return local_;
    float rad = degToRad(rotation_);
    float cr = std::cos(rad), sr = std::sin(rad);
    Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = position_;
    if (ignoreAnchor_) pos += ap;
    // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    Affine m;
    m.a = cr * scaleX_;
    m.b = -sr * scaleX_;
    m.c = sr * scaleY_;
    m.d = cr * scaleY_;
    // The translation makes the anchor land on pos. For a 1024 by 768 layer at (0, 0), ap and pos
    // are both (512, 384); at scale 0.5, tx is 512 - 256 = 256 and ty is 384 - 192 = 192, which
    // keeps it centred.
    m.tx = pos.x - (m.a * ap.x + m.c * ap.y);
    m.ty = pos.y - (m.b * ap.x + m.d * ap.y);
    local_ = m;
    dirty_ = false;
    return local_;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Parents multiply from the left, so the node's own transform applies first. The product is
    // rebuilt on each call, which is why moving an ancestor need not mark its descendants dirty.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, size_.width, size_.height});
}

// Boxes the node's box again, so the result can exceed the true outline: a 10 by 10 square turned
// 45 degrees in a parent turned 45 degrees grows to about 14.1, then to 20.
Rect Node::getWorldBoundingBox() const {
    return parent_ ? parent_->nodeToWorldTransform().applyToRect(getBoundingBox()) : getBoundingBox();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

// --- Actions

Action* Node::run(ActionPtr action) {
    if (!action || !alive_) return nullptr;
    Action* raw = action.get();
    actions_.push_back(std::move(action));
    raw->start(this);
    if (Director* d = Director::active()) d->addAction(this, raw);
    return raw;
}

// Marks the action dead without erasing it from actions_, so the calling loops keep their place.
// The lookups and the count must therefore skip dead entries.
void Node::stopOne(Action& action) {
    action.stopped();
    action.dead = true;
    if (Director* d = Director::active()) d->actionStopped(&action);
}

void Node::stopAllActions() {
    for (auto& a : actions_)
        if (!a->dead) stopOne(*a);
}

void Node::stopAction(Action* action) {
    for (auto& a : actions_)
        if (a.get() == action && !a->dead) stopOne(*a);
}

void Node::stopActionByTag(int tag) {
    for (auto& a : actions_) {
        if (!a->dead && a->tag() == tag) {
            stopOne(*a);
            return;
        }
    }
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (!a->dead && a->tag() == tag) return a.get();
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    int n = 0;
    for (const auto& a : actions_)
        if (!a->dead) ++n;
    return n;
}

// --- Timers

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, unsigned(-1), 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director* d = Director::active();
    if (!alive_ || !d) return;
    // The largest unsigned value becomes -1, for ever; otherwise repeat 3 means four firings. If
    // the key is still live, the scheduler takes only the new interval and drops the new
    // call-back, repeat and delay.
    d->scheduler().schedule(this, std::move(fn), interval, repeat == unsigned(-1) ? -1 : int(repeat), delay,
                            key, d->currentFrame());
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Director* d = Director::active()) d->scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    Director* d = Director::active();
    return d && d->scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    Director* d = Director::active();
    if (!alive_ || !d) return;
    d->scheduler().scheduleUpdate(this, d->currentFrame());
}

void Node::unscheduleUpdate() {
    if (Director* d = Director::active()) d->scheduler().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
    if (Director* d = Director::active()) d->scheduler().unscheduleAll(this);
}

void Node::pause() {
    // Timers need no call here: the scheduler's tick checks isPaused and adds no time for a paused
    // node, so they go on from where they stopped.
    paused_ = true;
    if (Director* d = Director::active()) d->actionsPaused(this, true);
}
void Node::resume() {
    paused_ = false;
    if (Director* d = Director::active()) d->actionsPaused(this, false);
}

void Node::draw(Renderer&, const Affine&, uint8_t, Color3B) {}

} // namespace eng
