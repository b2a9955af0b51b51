#pragma once
// Draws a recipe onto a Cairo surface: shapes, strokes, smudges, webs, splashes and labels.
#include <cairo.h>

#include <string>

namespace resgen {

// Paints the recipe onto `cr`, whose user space is the picture, width × height pixels, y down.
// Throws std::runtime_error naming the operation that could not be drawn.
void paintRecipe(cairo_t* cr, int width, int height, const std::string& recipe);

} // namespace resgen
