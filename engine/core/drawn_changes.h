#pragma once
// Whether anything drawn may have changed since the window last looked. The engine marks it wherever a
// node's look or place or its children change, a picture's pixels change, a scene is swapped in, and
// wherever the game's own code runs (a timer, a per-frame update, input), which may change anything;
// the window asks once a frame, and a frame with no mark (and no running action) is not even recorded.
namespace eng {

class DrawnChanges {
public:
    static void mark() { marked_ = true; }
    // Whether a mark was set since the last call; clears it.
    static bool take() {
        const bool was = marked_;
        marked_ = false;
        return was;
    }

private:
    static inline bool marked_ = true;
};

} // namespace eng
