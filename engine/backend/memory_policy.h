#pragma once
// How the window's process treats large freed blocks of memory.

namespace eng {

// Keeps large freed blocks in the process for reuse instead of handing each back to the system. The
// OpenGL driver (Mesa's, for one) takes and frees the frame's vertex data every frame; handed back, it
// is faulted in again page by page the next frame, a fifth of a busy frame's time on the software one.
void keepFreedMemoryForReuse();

} // namespace eng
