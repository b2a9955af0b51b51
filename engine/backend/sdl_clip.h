#pragma once
// Clipping of triangles to a guard rectangle around the target. SDL's software rasteriser works in
// fixed point: far outside the target it draws nothing, draws wrong or crashes, and a huge axis-aligned
// picture takes seconds. Clipped first, a sprite scaled up a million times still draws right.
#include <SDL.h>

#include <vector>

namespace eng {

// Replaces the triangles `indices` (over `vertices`) with the parts inside `guard`: the vertices that
// clipping makes are appended to `vertices` with their colour and texture place interpolated, and the
// triangles are written to `out`. Triangles wholly outside are dropped.
void clipTriangles(std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount,
                   const SDL_FRect& guard, std::vector<int>& out);

} // namespace eng
