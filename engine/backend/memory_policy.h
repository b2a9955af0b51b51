#pragma once
// How the window's process treats large freed blocks of memory.

#include <cstdint>

namespace eng {

// Keeps large freed blocks in the process for reuse instead of handing each back to the system. The
// OpenGL driver (Mesa's, for one) takes and frees the frame's vertex data every frame; handed back, it
// is faulted in again page by page the next frame, a fifth of a busy frame's time on the software one.
void keepFreedMemoryForReuse();

// Hands the freed blocks kept for reuse back to the system, wherever in the heap they lie.
void returnFreedMemory();

// What a screen's pictures held is freed when the next screen replaces it, but kept for reuse it would
// stay in the process for good, and each screen's pictures leave holes of other sizes. So once the new
// screen has been drawn (its own pictures in place, the old screen gone), the freed memory goes back,
// once per change of screen: a frame-to-frame reuse is not disturbed.
class FreedMemoryReturner {
public:
    // After a frame was drawn showing the director's scene number `scenesSwapped`.
    void afterDraw(uint64_t scenesSwapped);
    // How often memory went back, and the longest it took (for the benchmarks: it falls in a frame).
    int returns() const { return returns_; }
    double longestReturnMs() const { return longestMs_; }

private:
    uint64_t shown_ = 0;
    int returns_ = 0;
    double longestMs_ = 0;
};

} // namespace eng
