#pragma once
// The window's picture kept from one frame to the next. Each frame the scene is drawn into a record
// first; only where the record differs from what the window shows is it drawn again and shown. Where
// the driver can show a part of the back buffer without a swap (which would leave the back buffer
// undefined), the back buffer itself is the kept picture and only the changed boxes are drawn and
// shown, each from a copy of what keeps still under it (see still_underlay.h); elsewhere a frame that
// changed is drawn whole and presented. A frame that changed nothing is neither drawn nor presented.
#include "engine/core/draw_record.h"

#include <cstdint>
#include <memory>

namespace eng {

class SdlRenderer;
class StillUnderlay;
struct PartShower;

class WindowCanvas {
public:
    // The window's renderer; its pictures are held on the GPU only from now on.
    explicit WindowCanvas(SdlRenderer& renderer);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Where this frame is drawn: a record, in the window's pixels with y up. Emptied here.
    Renderer& frame();
    // Draws and shows what the frame changed on a window of this many pixels; false when it changed
    // nothing, so nothing was drawn or shown.
    bool show(int widthPx, int heightPx);
    // Where the picture lies in a window of this many pixels, when it does not fill it (a letterbox):
    // boxes are drawn in the picture's own pixels and shown at their place in the window.
    void setPlace(int x, int y, int windowWidthPx, int windowHeightPx);
    // The window's picture was lost or changed its size (an expose, a resize, full screen): the next
    // frame is drawn and shown whole.
    void redrawEverythingNextFrame() { whole_ = true; }
    // The driver lost what it held (a device or target reset): everything is drawn anew.
    void driverLostPictures();
    bool redrawPending() const { return whole_; }

    // Whether changed frames are drawn and shown in part (the driver allows it).
    bool drawsInPart() const { return shower_ != nullptr; }
    // Frames drawn and shown so far, and the pixels they drew, for the benchmarks.
    uint64_t framesShown() const { return shown_; }
    uint64_t pixelsDrawn() const { return pixels_; }

private:
    void drawWhole(int widthPx, int heightPx);
    void drawBoxes(const std::vector<PixelBox>& boxes, int widthPx, int heightPx);

    SdlRenderer& renderer_;
    std::unique_ptr<PartShower> shower_;
    std::unique_ptr<StillUnderlay> still_; // what keeps still, for the boxes to copy
    DrawRecord onScreen_, next_;
    bool whole_ = true;
    bool backHoldsPicture_ = false; // the back buffer holds the picture shown, all of it
    int changedSinceSwap_ = 0;
    int width_ = 0, height_ = 0;
    int placeX_ = 0, placeY_ = 0, windowWidth_ = 0, windowHeight_ = 0; // 0: the picture is the window
    uint64_t shown_ = 0, pixels_ = 0;
};

} // namespace eng
