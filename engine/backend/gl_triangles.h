#pragma once
// Indexed triangles handed straight to OpenGL under SDL's OpenGL renderer. SDL sends every corner of
// every triangle on its own (six corners for a sprite's quad); OpenGL itself takes each corner once and
// the triangles by index, which is two thirds of the corners for a screen of sprites. SDL still sets up
// everything else: a triangle that draws nothing, queued and drawn through SDL first, leaves OpenGL with
// the picture, blending, clip and view SDL would use, and SDL's own record of them true.
//
// The window's copies of what keeps still go the same way, by a program of its own that only reads the
// picture: over each whole tile of the target it covers, Mesa's software rasteriser runs such a program
// as a plain copy of the pixels, where SDL's textured quad (the picture times a colour) shades each one.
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
    // Copies `box` of `picture`, which has the target's size, onto the same box of the target pixel for
    // pixel, as SDL_RenderCopy does with the picture's blending and scaling set to none and nearest.
    // False where it is SDL's to copy (no copy program here).
    bool copyBox(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& box, int widthPx,
                 int heightPx) const;
    // A picture made to be drawn into, stored in the window's own byte order (blue, green, red, alpha),
    // so that its copies to the window move pixels as they are. Call it before anything is drawn into it.
    void storeInWindowOrder(SDL_Texture* target, int widthPx, int heightPx) const;

private:
    bool drawBy(unsigned program, SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                int vertexCount, const int* indices, int indexCount) const;
    unsigned makeCopyProgram() const;

    // OpenGL's entry points, found at run time so that the game links no OpenGL library.
    using Pointer = void(APIENTRY*)(GLint size, GLenum type, GLsizei stride, const void* data);
    using DrawElements = void(APIENTRY*)(GLenum mode, GLsizei count, GLenum type, const void* indices);
    using Switch = void(APIENTRY*)(GLenum what);
    using Pop = void(APIENTRY*)();
    Pointer vertexPointer_ = nullptr, colorPointer_ = nullptr, texCoordPointer_ = nullptr;
    DrawElements drawElements_ = nullptr;
    Switch enableClientState_ = nullptr, pushAttrib_ = nullptr, pushClientAttrib_ = nullptr;
    Pop popAttrib_ = nullptr, popClientAttrib_ = nullptr;
    PFNGLCREATESHADERPROC createShader_ = nullptr;
    PFNGLSHADERSOURCEPROC shaderSource_ = nullptr;
    PFNGLCOMPILESHADERPROC compileShader_ = nullptr;
    PFNGLGETSHADERIVPROC getShaderiv_ = nullptr;
    PFNGLDELETESHADERPROC deleteShader_ = nullptr;
    PFNGLCREATEPROGRAMPROC createProgram_ = nullptr;
    PFNGLATTACHSHADERPROC attachShader_ = nullptr;
    PFNGLLINKPROGRAMPROC linkProgram_ = nullptr;
    PFNGLGETPROGRAMIVPROC getProgramiv_ = nullptr;
    PFNGLUSEPROGRAMPROC useProgram_ = nullptr;
    using TexImage = void(APIENTRY*)(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                                     GLsizei height, GLint border, GLenum format, GLenum type,
                                     const void* data);
    TexImage texImage2D_ = nullptr;
    unsigned copyProgram_ = 0; // 0: copies are SDL's
};

} // namespace eng
