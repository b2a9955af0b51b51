#pragma once
// Indexed triangles handed straight to OpenGL under SDL's OpenGL renderer. SDL sends every corner of
// every triangle on its own (six corners for a sprite's quad); OpenGL itself takes each corner once and
// the triangles by index, which is two thirds of the corners for a screen of sprites. SDL still sets up
// everything else: a triangle that draws nothing, queued and drawn through SDL first, leaves OpenGL with
// the picture, blending, clip and view SDL would use, and SDL's own record of them true.
#include <SDL.h>
#include <SDL_opengl.h>

#include <memory>

namespace eng {

class GlTriangles {
public:
    // Null where the renderer is not SDL's OpenGL one, or where SDL would change every picture's
    // coordinates on their way (pictures padded to a power of two).
    static std::unique_ptr<GlTriangles> find(SDL_Renderer* renderer);

    // The picture's blending is already set on it (or the renderer's, without a picture). False when
    // these triangles are SDL's to draw (see draw's reasons).
    bool draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
              const int* indices, int indexCount) const;

private:
    // OpenGL's entry points, found at run time so that the game links no OpenGL library.
    using Pointer = void(APIENTRY*)(GLint size, GLenum type, GLsizei stride, const void* data);
    using DrawElements = void(APIENTRY*)(GLenum mode, GLsizei count, GLenum type, const void* indices);
    using Switch = void(APIENTRY*)(GLenum what);
    using Pop = void(APIENTRY*)();
    Pointer vertexPointer_ = nullptr, colorPointer_ = nullptr, texCoordPointer_ = nullptr;
    DrawElements drawElements_ = nullptr;
    Switch enableClientState_ = nullptr, pushAttrib_ = nullptr, pushClientAttrib_ = nullptr;
    Pop popAttrib_ = nullptr, popClientAttrib_ = nullptr;
};

} // namespace eng
