#pragma once
// The scene runner. One frame: the host delivers input, then mainLoop runs the per-frame updates and
// timers, steps the actions, swaps in a scene that was asked for, and frees what was removed; the host
// draws after it. Scene replacement (a fade of 0 s) therefore takes effect after the frame's updates.
#include "engine/core/geometry.h"
#include "engine/core/input.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Action;
class IntervalAction;
class Node;
class Scene;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

// The view onto the device: its frame (pixels) and the design resolution fitted into it.
class GLView {
public:
    GLView(std::string name, Size framePixels) : name_(std::move(name)), frame_(framePixels) {}
    const std::string& name() const { return name_; }
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size s) { frame_ = s; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    bool hasDesignResolution() const { return design_.width > 0; }
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    // Pixels per design unit on each axis.
    float scaleX() const;
    float scaleY() const;
    // A device point (pixels, origin top-left, y down) in design coordinates (origin bottom-left, y up).
    Vec2 pixelsToDesign(Vec2 px) const;
    // The design area placed on the frame's pixels (y up), as a host draws the scene.
    Affine designToFrame() const;

private:
    std::string name_;
    Size frame_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamplingCount = 0;
};

class Director {
public:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The scene runner that nodes register their actions, timers and listeners with; null while it is
    // being torn down, since its scheduler and dispatcher go with it.
    static Director* active() { return active_; }

    // --- View.
    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<GLView> view) { view_ = std::move(view); }
    // The design size once a design resolution is set, else the frame size in pixels.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    static void setGLContextAttrs(const GLContextAttrs& a) { contextAttrs_ = a; }
    static GLContextAttrs getGLContextAttrs() { return contextAttrs_; }

    // --- Scenes.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Takes effect after the current frame's updates (or at the next frame when called between frames).
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool hasPendingScene() const { return pending_ != nullptr; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The game ends itself; the host stops after this frame.
    void end();
    bool hasEnded() const { return ended_; }

    // --- Time.
    void mainLoop(double dt);
    void mainLoop() { mainLoop(interval_); }
    // Frames completed so far, and the virtual time they add up to.
    uint64_t frames() const { return frame_; }
    // Scenes swapped in so far: a new screen, even where its memory is the old one's.
    uint64_t scenesSwapped() const { return scenesSwapped_; }
    double time() const { return time_; }
    // The frame running now or, between frames (set-up, input from the host), the last one completed.
    // Anything started now takes its first step in the frame after this one.
    uint64_t currentFrame() const { return inFrame_ ? frame_ + 1 : frame_; }

    Scheduler& scheduler() { return scheduler_; }
    InputDispatcher& input() { return input_; }
    // Every action run on a node steps from here, in the order they were started.
    void addAction(Node* node, Action* action);
    // The node goes before its actions ended: nothing of it may step again.
    void forgetActions(Node* node);
    // An action run on a node was stopped: it steps no more, and the end of the frame drops it from the
    // lists.
    void actionStopped(Action* action);
    // The node was paused or resumed: its actions hold or go on from the next step.
    void actionsPaused(Node* node, bool paused);
    // Removed nodes wait here until the end of the frame.
    void bury(std::unique_ptr<Node> node);
    void collectGarbage();
    size_t runningActionCount() const { return actions_.size(); }
    // Any action listed to step: the window then records its next frame, as an action may change it.
    bool hasRunningActions() const { return !actions_.empty(); }
    // Counts every node of the running scene (robustness checks watch it).
    size_t nodeCount() const;

private:
    void stepActions(double dt, size_t count);
    void stepSlowly(size_t slot, double dt);
    void stepFully(size_t slot, double dt);
    void finishLeaf(size_t slot, double dt);
    void afterStep(size_t slot, Action* action, Action* inner);
    void swapScene();

    std::unique_ptr<GLView> view_;
    std::unique_ptr<Scene> running_, pending_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    // One flat list, so that a frame walks the running actions without visiting their nodes first, and
    // finds in it what most steps need: the running move, turn, scale or wait itself. `leaf` is the
    // interval action that the action's next step reaches straight through it (its sequence's running
    // move, say), or null: most frames only that one changes, and it is stepped directly. Where the leaf
    // is a tween of a known kind and the node is not paused, `tween` is the live copy of its state (the
    // leaf's own is behind) and the step needs no call at all; it is written back before the action
    // takes a full step or is held. Whatever else can change the action (a full step, a stop, a pause)
    // sets both again.
    struct Running {
        Tween tween;
        Node* node = nullptr;
        IntervalAction* leaf = nullptr;
        Action* action = nullptr;
        bool paused = false;
        // The leaf takes its state back from the live copy, which stops being live.
        void handBack();
    };
    std::vector<Running> actions_;
    std::vector<Node*> pruneScratch_;
    Scheduler scheduler_;
    InputDispatcher input_;
    double interval_ = 1.0 / 60.0;
    double time_ = 0;
    uint64_t frame_ = 0;
    uint64_t scenesSwapped_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool displayStats_ = false;
    bool inFrame_ = false;
    bool actionsEnded_ = false;
    Director* previous_ = nullptr;
    static inline GLContextAttrs contextAttrs_{};
    static inline Director* active_ = nullptr;
};

} // namespace eng
