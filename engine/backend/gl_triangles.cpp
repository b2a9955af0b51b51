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
    gl->createShader_ = PFNGLCREATESHADERPROC(SDL_GL_GetProcAddress("glCreateShader"));
    gl->shaderSource_ = PFNGLSHADERSOURCEPROC(SDL_GL_GetProcAddress("glShaderSource"));
    gl->compileShader_ = PFNGLCOMPILESHADERPROC(SDL_GL_GetProcAddress("glCompileShader"));
    gl->getShaderiv_ = PFNGLGETSHADERIVPROC(SDL_GL_GetProcAddress("glGetShaderiv"));
    gl->deleteShader_ = PFNGLDELETESHADERPROC(SDL_GL_GetProcAddress("glDeleteShader"));
    gl->createProgram_ = PFNGLCREATEPROGRAMPROC(SDL_GL_GetProcAddress("glCreateProgram"));
    gl->attachShader_ = PFNGLATTACHSHADERPROC(SDL_GL_GetProcAddress("glAttachShader"));
    gl->linkProgram_ = PFNGLLINKPROGRAMPROC(SDL_GL_GetProcAddress("glLinkProgram"));
    gl->getProgramiv_ = PFNGLGETPROGRAMIVPROC(SDL_GL_GetProcAddress("glGetProgramiv"));
    gl->useProgram_ = PFNGLUSEPROGRAMPROC(SDL_GL_GetProcAddress("glUseProgram"));
    gl->texImage2D_ = TexImage(SDL_GL_GetProcAddress("glTexImage2D"));
    gl->copyProgram_ = gl->makeCopyProgram();
    return gl;
}

// Corners through the fixed pipeline's view, as SDL sets it; the colour is the picture's own.
unsigned GlTriangles::makeCopyProgram() const {
    if (!createShader_ || !shaderSource_ || !compileShader_ || !getShaderiv_ || !deleteShader_ ||
        !createProgram_ || !attachShader_ || !linkProgram_ || !getProgramiv_ || !useProgram_ || !texImage2D_)
        return 0;
    const char* corners = "#version 110\n"
                          "void main() { gl_Position = ftransform(); gl_TexCoord[0] = gl_MultiTexCoord0; }\n";
    const char* pixels = "#version 110\n"
                         "uniform sampler2D picture;\n"
                         "void main() { gl_FragColor = texture2D(picture, gl_TexCoord[0].xy); }\n";
    auto compiled = [this](GLenum kind, const char* source) -> GLuint {
        GLuint shader = createShader_(kind);
        if (!shader) return 0;
        shaderSource_(shader, 1, &source, nullptr);
        compileShader_(shader);
        GLint ok = GL_FALSE;
        getShaderiv_(shader, GL_COMPILE_STATUS, &ok);
        if (ok == GL_TRUE) return shader;
        deleteShader_(shader);
        return 0;
    };
    const GLuint vertex = compiled(GL_VERTEX_SHADER, corners),
                 fragment = compiled(GL_FRAGMENT_SHADER, pixels);
    GLuint program = vertex && fragment ? createProgram_() : 0;
    GLint linked = GL_FALSE;
    if (program) {
        attachShader_(program, vertex);
        attachShader_(program, fragment);
        linkProgram_(program);
        getProgramiv_(program, GL_LINK_STATUS, &linked);
    }
    // Shaders attached stay with their program; unattached ones go now.
    if (vertex) deleteShader_(vertex);
    if (fragment) deleteShader_(fragment);
    // A program that failed to link is freed with the context; copies are then SDL's.
    return linked == GL_TRUE ? program : 0;
}

void GlTriangles::storeInWindowOrder(SDL_Texture* target, int widthPx, int heightPx) const {
    if (!copyProgram_ || !target || SDL_GL_BindTexture(target, nullptr, nullptr) != 0) return;
    // An unsized format lets the driver keep the pixels in the order they are given in.
    texImage2D_(GL_TEXTURE_2D, 0, GL_RGBA, widthPx, heightPx, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(target);
}

bool GlTriangles::copyBox(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& box, int widthPx,
                          int heightPx) const {
    if (!copyProgram_ || widthPx <= 0 || heightPx <= 0) return false;
    const float x0 = float(box.x), y0 = float(box.y), x1 = float(box.x + box.w), y1 = float(box.y + box.h);
    const float w = float(widthPx), h = float(heightPx);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{x0, y0}, white, {x0 / w, y0 / h}},
                                   {{x1, y0}, white, {x1 / w, y0 / h}},
                                   {{x1, y1}, white, {x1 / w, y1 / h}},
                                   {{x0, y1}, white, {x0 / w, y1 / h}}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    return drawBy(copyProgram_, renderer, picture, corners, 4, quad, 6);
}

bool GlTriangles::draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) const {
    return drawBy(0, renderer, texture, vertices, vertexCount, indices, indexCount);
}

// By `program`, or by the fixed pipeline SDL draws with where it is 0.
bool GlTriangles::drawBy(unsigned program, SDL_Renderer* renderer, SDL_Texture* texture,
                         const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) const {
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
    // SDL draws by the fixed pipeline only, and never looks at the program: it is put back after.
    if (program) useProgram_(program);
    drawElements_(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, indices);
    if (program) useProgram_(0);
    popAttrib_();
    popClientAttrib_();
    return true;
}

} // namespace eng
