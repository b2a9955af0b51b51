#pragma once
// What lies still under what moves, drawn once into a picture of its own. A screen at rest draws the
// same background and furniture frame after frame under a few pulsing, turning or falling things, and
// each changed box drew all those layers again. The window keeps the frame's leading commands that
// stay still (or change rarely and over little) in a target picture instead: a changed box then takes
// one copy of it and draws only the commands above.
#include "engine/core/draw_record.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace eng {

class SdlRenderer;

class StillUnderlay {
public:
    // Needs a renderer that can draw into a picture; without one it holds nothing and boxes are drawn
    // as before.
    explicit StillUnderlay(SdlRenderer& renderer);
    ~StillUnderlay();
    StillUnderlay(const StillUnderlay&) = delete;
    StillUnderlay& operator=(const StillUnderlay&) = delete;

    // Takes in a frame about to be shown over `before`, the frame shown last: learns which of its
    // commands keep still, and brings the picture up to date with the frame's first count() commands.
    void follow(const DrawRecord& frame, const DrawRecord& before, int widthPx, int heightPx);
    // Draws the frame into each box of the current target, cleared to black first or copied from the
    // picture, so that each ends up as a whole redraw leaves it. The clip is off afterwards.
    void drawBoxes(const DrawRecord& frame, const std::vector<PixelBox>& boxes, int widthPx, int heightPx);
    // The leading commands the picture holds; 0 when it holds none.
    size_t count() const { return count_; }
    // The picture was lost (a device reset): it is made and drawn again once the screen keeps still.
    void forget();

private:
    void letGo();
    size_t stillPrefix(const DrawRecord& frame, int widthPx, int heightPx) const;
    bool makePicture(int widthPx, int heightPx);
    void drawPicture(const DrawRecord& frame, const std::vector<PixelBox>& boxes, int widthPx, int heightPx);
    // Each box cleared to black, or copied from `under`, then the commands from `first` to `end` in it.
    void drawInBoxes(const DrawRecord& frame, const std::vector<PixelBox>& boxes, int widthPx, int heightPx,
                     SDL_Texture* under, size_t first, size_t end);

    SdlRenderer& renderer_;
    SDL_Texture* picture_ = nullptr;
    int width_ = 0, height_ = 0;
    size_t count_ = 0;
    DrawRecord held_;               // the commands the picture shows
    std::vector<float> changeRate_; // per command place: how often it changed of late, 0 to 1
    std::vector<int> stillFor_;     // per command place: frames since it last changed
    int wantedFor_ = 0;             // frames the still part has been of another length than held
};

} // namespace eng
