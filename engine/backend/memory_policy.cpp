#include "engine/backend/memory_policy.h"

#include <algorithm>
#include <chrono>
#include <cstddef> // names the C library, so that __GLIBC__ is known below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 32 MiB (a busy frame's vertices are some 10 MiB) come from the heap, and up to 64 MiB
    // of free heap stays in the process.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FreedMemoryReturner::afterDraw(uint64_t scenesSwapped) {
    if (scenesSwapped == shown_) return;
    // The first screen drawn replaces nothing.
    if (shown_) {
        const auto start = std::chrono::steady_clock::now();
        returnFreedMemory();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        longestMs_ = std::max(longestMs_, took.count());
        ++returns_;
    }
    shown_ = scenesSwapped;
}

} // namespace eng
