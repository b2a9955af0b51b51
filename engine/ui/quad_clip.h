#pragma once
// Scroll areas show only what lies over their visible area. The renderer has no clip rectangle, so a
// widget inside one cuts its own quad before drawing it.
#include "engine/core/geometry.h"
#include "engine/core/renderer.h"

namespace eng {

// Cuts a quad whose edges run along the axes (corners bottom-left, bottom-right, top-right, top-left,
// flips allowed) to the rectangle, moving the texture coordinates with the edges. A turned quad is kept
// whole when its box meets the rectangle. False when nothing of it is left to draw.
bool clipQuad(Vertex v[4], const Rect& clip);

} // namespace eng
