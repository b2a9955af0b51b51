/*
 * Takes raw finger and key events and passes them to the listeners attached to nodes. A finger's
 * began goes down the listeners of the running scene; those that claim it are noted by id, and
 * only they hear its moves and its end. Call-backs may add or remove listeners, or send further
 * events, in the middle of a delivery. For that reason removal only marks a listener dead, and the
 * memory is freed once the outermost delivery is over.
 */
#include "engine/core/input.h"

#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/drawn_changes.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

TouchListener* InputDispatcher::addTouchListener(Node* node) {
    if (!node || !node->alive()) return nullptr;
    auto l = std::make_unique<TouchListener>();
    // The dispatcher owns the listener and the caller gets a plain pointer, which stays valid as
    // the list grows because each listener is allocated on its own.
    l->node_ = node;
    l->id_ = nextId_++;
    // The node's count covers its live touch and key listeners together; each place that marks one
    // dead must lower it exactly once, hence the dead_ checks there.
    ++node->listenerCount_;
    touch_.push_back(std::move(l));
    return touch_.back().get();
}

KeyListener* InputDispatcher::addKeyListener(Node* node) {
    if (!node || !node->alive()) return nullptr;
    auto l = std::make_unique<KeyListener>();
    l->node_ = node;
    l->id_ = nextId_++;
    ++node->listenerCount_;
    keys_.push_back(std::move(l));
    return keys_.back().get();
}

void InputDispatcher::removeListener(TouchListener* l) {
    for (auto& t : touch_) {
        if (t.get() == l && !t->dead_) {
            t->dead_ = true;
            --t->node_->listenerCount_;
        }
    }
    // During a delivery the loops further up the stack still hold plain pointers, perhaps to the
    // very listener whose call-back is running, so erasing waits for them.
    if (!dispatching_) compact();
}

void InputDispatcher::removeListener(KeyListener* l) {
    for (auto& k : keys_) {
        if (k.get() == l && !k->dead_) {
            k->dead_ = true;
            --k->node_->listenerCount_;
        }
    }
    if (!dispatching_) compact();
}

void InputDispatcher::removeListenersFor(Node* node) {
    for (auto& t : touch_)
        if (t->node_ == node && !t->dead_) t->dead_ = true, --node->listenerCount_;
    for (auto& k : keys_)
        if (k->node_ == node && !k->dead_) k->dead_ = true, --node->listenerCount_;
    if (!dispatching_) compact();
}

// Call only while dispatching_ is 0. The remaining listeners keep their order, on which key
// delivery and the order of several listeners on one node depend.
void InputDispatcher::compact() {
    touch_.erase(std::remove_if(touch_.begin(), touch_.end(), [](const auto& l) { return l->dead_; }),
                 touch_.end());
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(), [](const auto& l) { return l->dead_; }),
                keys_.end());
}

// Claims are kept as ids because a listener may be deleted while its finger is still down. Ids are
// not reused, so an old claim finds null and not some newer listener.
TouchListener* InputDispatcher::byId(uint64_t id) {
    for (auto& t : touch_)
        if (t->id_ == id && !t->dead_) return t.get();
    return nullptr;
}

// Listeners of the running scene, topmost node first (the reverse of the draw order, hidden nodes included).
std::vector<TouchListener*> InputDispatcher::orderedTouchListeners() {
    std::vector<TouchListener*> out;
    Director* d = Director::active();
    Scene* scene = d ? d->getRunningScene() : nullptr;
    if (!scene || touch_.empty()) return out;
    // Grouping by node first lets one walk of the draw order pick up each node's listeners with a
    // lookup. A running node that the walk does not meet contributes nothing.
    std::unordered_map<Node*, std::vector<TouchListener*>> byNode;
    for (auto& t : touch_)
        if (!t->dead_ && t->node_->isRunning()) byNode[t->node_].push_back(t.get());
    if (byNode.empty()) return out;
    std::vector<DrawEntry> order;
    collectDrawOrder(scene, order, true);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto found = byNode.find(it->node);
        if (found == byNode.end()) continue;
        // Several listeners on one node: the one added last comes first.
        for (auto l = found->second.rbegin(); l != found->second.rend(); ++l) out.push_back(*l);
    }
    return out;
}

void InputDispatcher::touchBegan(int id, Vec2 at) {
    // The game answers input with its own code, which may change anything drawn.
    DrawnChanges::mark();
    if (touches_.count(id)) finishTouch(id, at, true); // a lost end: the old touch is cancelled first
    const Touch start{id, at, at, at};
    // Stored before anyone is asked, so that a call-back can already see this touch as active or
    // cancel it.
    touches_[id].touch = start;
    // A counter and not a flag, because a call-back may start another delivery; the inner one then
    // ends with the count still above 0 and leaves the clean-up to the outer one.
    ++dispatching_;
    // The list is a snapshot: listeners added by a call-back are not asked about this touch, and
    // those removed meanwhile are still in it, so dead_ is checked at each turn.
    for (TouchListener* l : orderedTouchListeners()) {
        if (l->dead_ || !l->enabled_ || !l->onTouchBegan || !l->node_->alive()) continue;
        if (!l->modal_ && holdsAFinger(l->id_)) continue;
        // Each listener gets its own copy, so what one writes into it does not reach the next; the
        // pointer is good only during the call.
        Touch t = start;
        bool claimed = l->onTouchBegan(&t);
        // A call-back may have cancelled every touch: then the listeners below hear nothing of this one.
        auto active = touches_.find(id);
        if (active == touches_.end()) break;
        // A listener removed during its own call-back neither keeps its claim nor swallows.
        // Otherwise, if A claims without swallowing, B below it claims and swallows, and C lies
        // under both, claimedBy becomes A, B and C is not asked.
        if (claimed && !l->dead_) {
            active->second.claimedBy.push_back(l->id_);
            if (l->swallow_) break;
        }
    }
    --dispatching_;
    if (!dispatching_) compact();
}

// A claim counts until its finger ends, even if the listener has been disabled since.
bool InputDispatcher::holdsAFinger(uint64_t listener) const {
    for (const auto& [id, a] : touches_)
        if (std::find(a.claimedBy.begin(), a.claimedBy.end(), listener) != a.claimedBy.end()) return true;
    return false;
}

void InputDispatcher::touchMoved(int id, Vec2 at) {
    DrawnChanges::mark();
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // The old place moves to previous first, so getDelta() is the step since the last event: after
    // (10, 10) and (13, 10), a move to (15, 10) gives (2, 0).
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = at;
    // Copied, because a call-back may end or cancel this touch, which erases the entry that the
    // iterator points to.
    std::vector<uint64_t> claimed = it->second.claimedBy;
    Touch t = it->second.touch;
    ++dispatching_;
    for (uint64_t lid : claimed) {
        TouchListener* l = byId(lid);
        // A disabled listener misses the move but keeps its claim, and hears later ones if it is
        // enabled again before the touch ends.
        if (!l || !l->enabled_ || !l->onTouchMoved || !l->node_->alive()) continue;
        Touch copy = t;
        l->onTouchMoved(&copy);
    }
    --dispatching_;
    if (!dispatching_) compact();
}

void InputDispatcher::touchEnded(int id, Vec2 at) {
    DrawnChanges::mark();
    finishTouch(id, at, false);
}
void InputDispatcher::touchCancelled(int id, Vec2 at) {
    DrawnChanges::mark();
    finishTouch(id, at, true);
}

void InputDispatcher::finishTouch(int id, Vec2 at, bool cancelled) {
    auto it = touches_.find(id);
    // An unknown finger is ignored, so the real end that arrives after cancelAllTouches() has no
    // further effect.
    if (it == touches_.end()) return;
    Touch t = it->second.touch;
    t.previous = t.location;
    t.location = at;
    std::vector<uint64_t> claimed = std::move(it->second.claimedBy);
    // Erased before the call-backs run: a cancel from inside one cannot end this touch twice, and
    // its listeners are already free to claim another finger.
    touches_.erase(it);
    ++dispatching_;
    for (uint64_t lid : claimed) {
        TouchListener* l = byId(lid);
        if (!l || !l->enabled_ || !l->node_->alive()) continue;
        auto& fn = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (!fn) continue;
        Touch copy = t;
        fn(&copy);
    }
    --dispatching_;
    if (!dispatching_) compact();
}

void InputDispatcher::cancelAllTouches() {
    DrawnChanges::mark();
    // Collected first, since finishTouch erases from the map being walked. A touch that a
    // call-back ends in the meantime is simply not found when its turn comes.
    std::vector<std::pair<int, Vec2>> open;
    for (auto& [id, a] : touches_) open.push_back({id, a.touch.location});
    for (auto& [id, at] : open) finishTouch(id, at, true);
}

void InputDispatcher::keyPressed(KeyCode k) {
    deliverKey(k, false);
}

void InputDispatcher::keyReleased(KeyCode k) {
    deliverKey(k, true);
}

void InputDispatcher::deliverKey(KeyCode k, bool released) {
    DrawnChanges::mark();
    auto hears = [](const KeyListener* l) { return !l->dead_ && l->enabled_ && l->node_->isRunning(); };
    // Returns a copy of the call-back, so a handler may replace or clear its own function while it
    // runs.
    auto handler = [released](const KeyListener* l) { return released ? l->onKeyReleased : l->onKeyPressed; };
    ++dispatching_;
    KeyListener* swallower = nullptr;
    // Searched from the back, so the last one added wins. The choice is made anew for each event:
    // a popup opened by a key's press also takes that key's release.
    for (auto it = keys_.rbegin(); it != keys_.rend() && !swallower; ++it)
        if ((*it)->swallow_ && hears(it->get())) swallower = it->get();
    if (swallower) {
        // A swallower with no handler for this event still keeps it from everyone else.
        if (auto fn = handler(swallower)) fn(k);
    } else {
        // Goes by index because a handler may add a listener and make the vector reallocate. One
        // added this way is reached in the same pass, while one removed or disabled by an earlier
        // handler is skipped.
        for (size_t i = 0; i < keys_.size(); ++i) {
            KeyListener* l = keys_[i].get();
            if (!hears(l)) continue;
            if (auto fn = handler(l)) fn(k);
        }
    }
    --dispatching_;
    if (!dispatching_) compact();
}

size_t InputDispatcher::touchListenerCount() const {
    // Dead listeners may still be in the list during a delivery, so its size would count too many.
    return std::count_if(touch_.begin(), touch_.end(), [](const auto& l) { return !l->dead_; });
}

size_t InputDispatcher::keyListenerCount() const {
    return std::count_if(keys_.begin(), keys_.end(), [](const auto& l) { return !l->dead_; });
}

bool InputDispatcher::listenersConsistent() const {
    for (const auto& t : touch_)
        if (!t->dead_ && !t->node_->alive()) return false;
    for (const auto& k : keys_)
        if (!k->dead_ && !k->node_->alive()) return false;
    return true;
}

} // namespace eng
