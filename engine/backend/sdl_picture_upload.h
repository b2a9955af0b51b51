#pragma once
// A picture's pixels on their way into a GPU texture: a band of rows at a time, straight from the file
// when they are not in memory, so that a picture is never held whole on its way to the GPU.
#include <SDL.h>

namespace eng {

class Texture;

// A new static texture holding the picture, or null (the picture is damaged, or the renderer refuses:
// said on stderr). A picture of one colour (a black veil, the strip under the screen) becomes a single
// texel, which draws the same over the whole picture.
SDL_Texture* uploadPicture(SDL_Renderer* renderer, const Texture& texture);

} // namespace eng
