#include "engine/core/director.h"

#include "engine/core/action.h"
#include "engine/core/drawn_changes.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/core/tween_show.h"
#include "engine/platform/event_log.h"

#include <algorithm>

namespace eng {

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
    design_ = {w, h};
    policy_ = policy;
}

float GLView::scaleX() const {
    if (!hasDesignResolution()) return 1;
    float sx = frame_.width / design_.width, sy = frame_.height / design_.height;
    switch (policy_) {
    case ResolutionPolicy::ExactFit:
        return sx;
    case ResolutionPolicy::NoBorder:
        return std::max(sx, sy);
    case ResolutionPolicy::ShowAll:
        return std::min(sx, sy);
    }
    return sx;
}

float GLView::scaleY() const {
    if (!hasDesignResolution()) return 1;
    float sx = frame_.width / design_.width, sy = frame_.height / design_.height;
    switch (policy_) {
    case ResolutionPolicy::ExactFit:
        return sy;
    case ResolutionPolicy::NoBorder:
        return std::max(sx, sy);
    case ResolutionPolicy::ShowAll:
        return std::min(sx, sy);
    }
    return sy;
}

Affine GLView::designToFrame() const {
    // Exact fit stretches each axis on its own; the other policies centre the design area.
    float sx = scaleX(), sy = scaleY();
    Size d = hasDesignResolution() ? design_ : frame_;
    return {sx, 0, 0, sy, (frame_.width - d.width * sx) / 2, (frame_.height - d.height * sy) / 2};
}

Vec2 GLView::pixelsToDesign(Vec2 px) const {
    Affine fit = designToFrame();
    return {(px.x - fit.tx) / fit.a, (frame_.height - px.y - fit.ty) / fit.d};
}

Director::Director() : previous_(active_) {
    active_ = this;
}

Director::~Director() {
    // The scenes' nodes need not unregister from a scheduler and a dispatcher that go with them.
    active_ = nullptr;
    pending_.reset();
    running_.reset();
    graveyard_.clear();
    active_ = previous_;
}

Size Director::getWinSize() const {
    if (!view_) return {1024, 768};
    return view_->hasDesignResolution() ? view_->getDesignResolutionSize() : view_->getFrameSize();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    ++scenesSwapped_;
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (pending_) bury(std::move(pending_)); // the later request wins
    pending_ = std::move(scene);
    if (!running_) swapScene();
}

void Director::swapScene() {
    if (!pending_) return;
    input_.cancelAllTouches();
    if (running_) bury(std::move(running_));
    running_ = std::move(pending_);
    ++scenesSwapped_;
    DrawnChanges::mark();
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    Engine::current().log().add("exit");
}

void Director::addAction(Node* node, Action* action) {
    action->slot = actions_.size();
    Running& r = actions_.emplace_back();
    r.action = action, r.node = node, r.paused = node->isPaused();
    ++node->actionEntries_;
}

void Director::forgetActions(Node* node) {
    // The slots are emptied now and dropped at the end of the frame, so a frame that is stepping
    // keeps its places.
    for (Running& r : actions_)
        if (r.node == node) r = {};
    node->actionEntries_ = 0;
    actionsEnded_ = true;
}

void Director::actionStopped(Action* action) {
    actionsEnded_ = true;
    if (action->slot < actions_.size() && actions_[action->slot].action == action) {
        Running& r = actions_[action->slot];
        r.leaf = nullptr, r.tween.kind = Tween::Kind::Other;
    }
}

void Director::Running::handBack() {
    leaf->tween = tween;
    tween.kind = Tween::Kind::Other;
}

void Director::actionsPaused(Node* node, bool paused) {
    for (const ActionPtr& a : node->actionList()) {
        if (a->slot >= actions_.size() || actions_[a->slot].action != a.get()) continue;
        Running& r = actions_[a->slot];
        // Resuming what is not held, or holding what is, leaves the live copy as it is.
        if (r.paused == paused) continue;
        r.paused = paused;
        // A held action keeps no live copy: its leaf has it back, and takes it again on resuming.
        if (paused && r.tween.kind != Tween::Kind::Other)
            r.handBack();
        else if (!paused && r.leaf)
            r.tween = r.leaf->tween;
    }
}

void Director::bury(std::unique_ptr<Node> node) {
    if (!node) return;
    // Cancel at once: nothing of a removed node may run again, even before its memory goes.
    if (node->alive()) node->cleanup();
    actionsEnded_ = true;
    graveyard_.push_back(std::move(node));
}

void Director::stepActions(double dt, size_t count) {
    // Only the actions listed when the frame began step: those started during it wait for the next.
    // The list moves only when a full step (a call-back) starts an action.
    Running* r = actions_.data();
    for (Running* end = r + count; r != end; ++r) {
        // Most frames an action only hands the time to the move, turn, scale or wait it runs now.
        float f;
        if (r->tween.kind != Tween::Kind::Other && r->tween.advanceWithin(dt, f)) {
            showTween(r->tween, *r->node, f);
            continue;
        }
        const size_t slot = size_t(r - actions_.data());
        stepSlowly(slot, dt);
        r = actions_.data() + slot, end = actions_.data() + count;
    }
}

void Director::stepSlowly(size_t slot, double dt) {
    Running& r = actions_[slot];
    if (r.tween.kind != Tween::Kind::Other) {
        // The live copy reached its end: the leaf has it back and finishes from there.
        r.handBack();
        finishLeaf(slot, dt);
    } else if (r.paused) {
        return;
    } else if (r.leaf) {
        if (!r.leaf->advanceWithin(dt)) finishLeaf(slot, dt);
    } else {
        stepFully(slot, dt);
    }
}

void Director::stepFully(size_t slot, double dt) {
    // Held actions never get here (stepSlowly leaves them be).
    Action* a = actions_[slot].action;
    if (!a || a->dead) return;
    a->step(dt);
    afterStep(slot, a, a);
}

void Director::finishLeaf(size_t slot, double dt) {
    // What a full step would do, from the leaf up: the leaf ends, and each action around it goes on
    // from there (a sequence starts its next one), for as long as the one inside it finished.
    Action* top = actions_[slot].action;
    IntervalAction* leaf = actions_[slot].leaf;
    Action* a = leaf;
    double left = leaf->finish(dt);
    while (left >= 0 && a != top && a->owner) {
        a = a->owner;
        left = a->childFinished(left);
    }
    afterStep(slot, top, a);
}

void Director::afterStep(size_t slot, Action* a, Action* inner) {
    // A call-back may have taken the node, and so this slot, away.
    Running& now = actions_[slot];
    if (now.action != a) return;
    if (a->done()) a->dead = true, actionsEnded_ = true;
    // The actions above the one the step climbed to did not change: their running leaf is its own.
    now.leaf = a->dead ? nullptr : inner->runningLeaf();
    if (now.leaf && !now.paused)
        now.tween = now.leaf->tween;
    else
        now.tween.kind = Tween::Kind::Other;
}

void Director::collectGarbage() {
    // Drop finished and stopped actions from the list and from their nodes; a frame in which nothing
    // ended leaves both as they are.
    if (actionsEnded_) {
        actionsEnded_ = false;
        size_t out = 0;
        for (const Running& r : actions_) {
            if (r.action && !r.action->dead) {
                r.action->slot = out;
                actions_[out++] = r;
                continue;
            }
            if (!r.node) continue;
            --r.node->actionEntries_;
            pruneScratch_.push_back(r.node);
        }
        actions_.resize(out);
        for (Node* node : pruneScratch_) {
            auto& list = node->actionList();
            list.erase(std::remove_if(list.begin(), list.end(), [](const ActionPtr& a) { return a->dead; }),
                       list.end());
        }
        pruneScratch_.clear();
    }
    // Freed last: their call-backs can no longer be running.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Director::mainLoop(double dt) {
    inFrame_ = true;
    if (!paused_) {
        const size_t startedBefore = actions_.size();
        scheduler_.tick(dt, frame_ + 1);
        stepActions(dt, startedBefore);
    }
    swapScene();
    collectGarbage();
    ++frame_;
    time_ += dt;
    inFrame_ = false;
}

size_t Director::nodeCount() const {
    size_t n = 0;
    std::vector<const Node*> stack;
    if (running_) stack.push_back(running_.get());
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        ++n;
        for (const auto& c : node->children()) stack.push_back(c.get());
    }
    return n;
}

} // namespace eng
