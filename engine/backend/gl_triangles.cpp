#include "engine/backend/gl_triangles.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace eng {

namespace {

// Whether SDL hands a picture's coordinates on as they are: it scales them where it had to pad the
// picture to a power of two, which a small odd-sized picture shows.
bool picturesKeepTheirCoordinates(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 3, 3);
    if (!probe) return false;
    float u = 0, v = 0;
    const bool bound = SDL_GL_BindTexture(probe, &u, &v) == 0;
    if (bound) SDL_GL_UnbindTexture(probe);
    SDL_DestroyTexture(probe);
    return bound && u == 1.0f && v == 1.0f;
}

} // namespace

std::unique_ptr<GlTriangles> GlTriangles::find(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    auto gl = std::make_unique<GlTriangles>();
    gl->vertexPointer_ = Pointer(SDL_GL_GetProcAddress("glVertexPointer"));
    gl->colorPointer_ = Pointer(SDL_GL_GetProcAddress("glColorPointer"));
    gl->texCoordPointer_ = Pointer(SDL_GL_GetProcAddress("glTexCoordPointer"));
    gl->drawElements_ = DrawElements(SDL_GL_GetProcAddress("glDrawElements"));
    gl->enableClientState_ = Switch(SDL_GL_GetProcAddress("glEnableClientState"));
    gl->pushAttrib_ = Switch(SDL_GL_GetProcAddress("glPushAttrib"));
    gl->pushClientAttrib_ = Switch(SDL_GL_GetProcAddress("glPushClientAttrib"));
    gl->popAttrib_ = Pop(SDL_GL_GetProcAddress("glPopAttrib"));
    gl->popClientAttrib_ = Pop(SDL_GL_GetProcAddress("glPopClientAttrib"));
    if (!gl->vertexPointer_ || !gl->colorPointer_ || !gl->texCoordPointer_ || !gl->drawElements_ ||
        !gl->enableClientState_ || !gl->pushAttrib_ || !gl->pushClientAttrib_ || !gl->popAttrib_ ||
        !gl->popClientAttrib_)
        return nullptr;
    if (!picturesKeepTheirCoordinates(renderer)) return nullptr;
    return gl;
}

bool GlTriangles::draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) const {
    // SDL scales every corner by a render scale: with one set, SDL draws them. SDL also refuses
    // triangles with a corner past the vertices, where OpenGL would read past them.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const bool inside = std::all_of(indices, indices + indexCount,
                                    [vertexCount](int i) { return i >= 0 && i < vertexCount; });
    if (sx != 1.0f || sy != 1.0f || !inside || indexCount <= 0) return false;
    // A triangle with no area, off the target: it draws no pixel, and leaves OpenGL set up for the
    // picture and blending as SDL would draw them. SDL then turns its arrays off, so they are turned on
    // here for these triangles and their state put back after them.
    SDL_Vertex nothing = vertices[0];
    nothing.position = {-8, -8};
    const SDL_Vertex none[3] = {nothing, nothing, nothing};
    SDL_RenderGeometry(renderer, texture, none, 3, nullptr, 0);
    SDL_RenderFlush(renderer);
    constexpr int kStride = sizeof(SDL_Vertex);
    pushClientAttrib_(GL_CLIENT_VERTEX_ARRAY_BIT);
    pushAttrib_(GL_CURRENT_BIT); // the colour arrays leave the current colour undefined
    enableClientState_(GL_VERTEX_ARRAY);
    enableClientState_(GL_COLOR_ARRAY);
    vertexPointer_(2, GL_FLOAT, kStride, &vertices[0].position);
    colorPointer_(4, GL_UNSIGNED_BYTE, kStride, &vertices[0].color);
    if (texture) {
        enableClientState_(GL_TEXTURE_COORD_ARRAY);
        texCoordPointer_(2, GL_FLOAT, kStride, &vertices[0].tex_coord);
    }
    drawElements_(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, indices);
    popAttrib_();
    popClientAttrib_();
    return true;
}

} // namespace eng
