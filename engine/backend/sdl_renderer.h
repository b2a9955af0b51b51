#pragma once
// The engine's renderer over an SDL_Renderer: the window's, or a software renderer on a surface for
// off-screen pictures. Triangles arrive in design units (y up) and are mapped to the target's pixels
// (y down) by the view; pictures are uploaded once per texture version and kept on the eng::Texture.
#include "engine/core/renderer.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace eng {

// The SDL blend mode for a blend function: the built-in modes for normal and additive, a custom mode
// for the rest (which some renderers refuse; see SdlRenderer).
SDL_BlendMode sdlBlendMode(BlendFunc blend);

// Mesa's software rasteriser wakes every one of its threads for each frame drawn, however little of the
// window changed: with one thread per core on a machine of many, a screen at rest costs more in waking
// them than in drawing. So the window asks for one thread a quarter of a 1024 x 768 picture, enough
// to draw this display's full screen whole in a frame's time. Drivers on a GPU ignore the setting, and
// a count the user set stays. Takes effect for OpenGL made after it.
void sizeSoftwareRasteriser(int displayIndex);
// The count asked for a screen of this many pixels where this many cores are free to draw.
long softwareDrawThreads(long screenPixels, long cores);

// The window's SDL renderer (the rasteriser sized as above): on the GPU with the display's refresh, else in
// software. Under OpenGL it draws by the fixed pipeline: the game only ever tints pictures, and the shader
// programs SDL would compile at the start (most of them for video frames) stay in the driver's memory for
// good, some 14 MB under Mesa. The pixels are the same.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// SDL_CreateTexture, for textures made while frames are drawn. SDL's OpenGL renderer turns texturing
// off after making a texture without noting it: by the fixed pipeline, the pictures drawn next would
// come out as plain quads. So what is queued is drawn first, and a bind and unbind through SDL leave
// the renderer and the driver in step again.
SDL_Texture* createTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height);

class GlTriangles;

class SdlRenderer : public Renderer {
public:
    // Destroy it before the SDL_Renderer it draws with: destroying that one frees its textures.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Exact fit: the design area's bottom-left goes to the target's bottom-left, its top-right to the
    // target's top-right.
    void setView(Size design, int widthPx, int heightPx);
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendFunc blend) override;
    // Inside a tree, triangles of the same picture and blending in a row go to the GPU as one draw call
    // (a screen of sprites from one sheet is one call); the software filler gets each call as it comes.
    void beginTree() override { ++treeDepth_; }
    void endTree() override;

    SDL_Renderer* sdl() const { return renderer_; }
    // A window's renderer keeps each picture on the GPU only: the decoded pixels go once uploaded.
    void releasePixelsAfterUpload(bool on) { releaseAfterUpload_ = on; }
    // The device lost its textures (SDL_RENDER_DEVICE_RESET): every picture is uploaded again.
    void forgetUploads();
    // Pictures uploaded so far (each upload of a new texture or a new version counts).
    uint64_t uploads() const { return uploads_; }

private:
    SDL_Texture* textureFor(const Texture& texture);
    SDL_BlendMode usableMode(BlendFunc blend, SDL_Texture* texture);
    const int* splitTransposedQuads(const int* indices, int& indexCount);
    const int* splitLargeTriangles(const int* indices, int& indexCount);
    void drawBatch();
    void submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                int indexCount);

    SDL_Renderer* renderer_;
    float sx_ = 1, sy_ = 1, width_ = 0, height_ = 0;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> indexScratch_, clipped_, smallTriangles_;
    // The triangles gathered for one draw call, and the picture and blending they share.
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
    int treeDepth_ = 0;
    std::unique_ptr<GlTriangles> gl_; // under OpenGL, triangles go to it by index
    std::shared_ptr<bool> alive_;     // textures made here check it before they free themselves
    uint64_t uploads_ = 0;
    bool warnedBlend_ = false;
    bool releaseAfterUpload_ = false;
    bool software_ = false;
};

} // namespace eng
