#include "engine/backend/still_underlay.h"

#include "engine/backend/sdl_renderer.h"

#include <algorithm>

namespace eng {

namespace {

// A command place counts as still after this many unchanged frames (a quarter of a second), and the
// picture takes on a still part of another length once it has kept so for as long: a screen that
// settles is followed soon, a flicker of change does not redraw the whole picture.
constexpr int kSettle = 15;
// How fast a place's change rate follows its changes, per frame.
constexpr float kLearn = 0.1f;
// A small thing that changes this rarely (a fountain's picture every 12 frames) may lie in the picture:
// its boxes are drawn in it now and then, and all above it is kept with it.
constexpr float kRareChange = 0.25f;
constexpr double kSmallShare = 0.1;

} // namespace

StillUnderlay::StillUnderlay(SdlRenderer& renderer) : renderer_(renderer) {}

StillUnderlay::~StillUnderlay() {
    if (picture_) SDL_DestroyTexture(picture_);
}

void StillUnderlay::forget() {
    letGo();
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    width_ = height_ = 0;
}

void StillUnderlay::letGo() {
    count_ = 0;
    held_.clear();
    wantedFor_ = 0;
}

void StillUnderlay::follow(const DrawRecord& frame, const DrawRecord& before, int widthPx, int heightPx) {
    const std::vector<bool> changed = frame.changedCommands(before);
    changeRate_.resize(changed.size(), 1.0f);
    stillFor_.resize(changed.size(), 0);
    // Where commands came or went, the places between hold other things now, with no past of their own.
    const bool shifted = frame.commandCount() != before.commandCount();
    for (size_t i = 0; i < changed.size(); ++i) {
        const float now = changed[i] ? 1.0f : 0.0f;
        changeRate_[i] = changed[i] && shifted ? 1.0f : changeRate_[i] + kLearn * (now - changeRate_[i]);
        stillFor_[i] = changed[i] ? 0 : std::min(stillFor_[i] + 1, kSettle);
    }

    // What the picture holds follows the frame where it changed; a change over most of it (a new
    // screen), or something in it that no longer keeps still, lets it go.
    const size_t wanted = stillPrefix(frame, widthPx, heightPx);
    if (count_ > 0) {
        if (widthPx != width_ || heightPx != height_ || wanted < count_) {
            letGo();
        } else {
            const std::vector<PixelBox> boxes = frame.changedInFirst(held_, count_, widthPx, heightPx);
            if (boxes.size() == 1 && boxes[0] == PixelBox{0, 0, widthPx, heightPx}) {
                letGo();
            } else {
                if (!boxes.empty()) drawPicture(frame, boxes, widthPx, heightPx);
                held_.keepFirst(frame, count_);
            }
        }
    }

    wantedFor_ = wanted == count_ ? 0 : wantedFor_ + 1;
    if (wantedFor_ < kSettle) return;
    letGo();
    if (wanted == 0 || !makePicture(widthPx, heightPx)) return;
    count_ = wanted;
    drawPicture(frame, {PixelBox{0, 0, widthPx, heightPx}}, widthPx, heightPx);
    held_.keepFirst(frame, count_);
}

// The leading commands that keep still now, up to the last one seen: each unchanged for a while, or
// small and rarely changed; those off the picture do not count (things parked off screen come and go). A
// blending that reads the target's alpha would read the picture's own alpha through the copy, where a whole
// redraw reads the window's: such a frame keeps nothing.
size_t StillUnderlay::stillPrefix(const DrawRecord& frame, int widthPx, int heightPx) const {
    const size_t n = frame.commandCount();
    for (size_t i = 0; i < n; ++i)
        if (frame.readsTargetAlpha(i)) return 0;
    const double small = kSmallShare * double(widthPx) * double(heightPx);
    size_t end = 0;
    for (size_t i = 0; i < n; ++i) {
        const long area = frame.commandPixels(i, widthPx, heightPx).area();
        if (area == 0) continue;
        const bool still = stillFor_[i] >= kSettle || (changeRate_[i] < kRareChange && double(area) <= small);
        if (!still) break;
        end = i + 1;
    }
    return end;
}

bool StillUnderlay::makePicture(int widthPx, int heightPx) {
    if (picture_ && widthPx == width_ && heightPx == height_) return true;
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    width_ = height_ = 0;
    SDL_Renderer* r = renderer_.sdl();
    if (!r || !SDL_RenderTargetSupported(r)) return false;
    picture_ = createTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
    if (!picture_) return false;
    // Copied pixel for pixel over what a whole redraw would draw.
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    width_ = widthPx, height_ = heightPx;
    return true;
}

namespace {

// Each box cleared to black, as the window's picture is under its first command.
void clearBox(SDL_Renderer* r, const SDL_Rect& rect) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderFillRect(r, &rect);
}

// SDL's OpenGL renderer sends a clip to the driver only when its rectangle changes, and on the window
// counts its rows from the bottom: the same box on the other target would clip the mirrored rows. An
// empty clip in between makes the next box's clip a change on either target.
void aimAt(SDL_Renderer* r, SDL_Texture* target) {
    SDL_SetRenderTarget(r, target);
    const SDL_Rect none{0, 0, 0, 0};
    SDL_RenderSetClipRect(r, &none);
    SDL_RenderSetClipRect(r, nullptr);
}

SDL_Rect rectOf(const PixelBox& b) {
    return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

} // namespace

void StillUnderlay::drawPicture(const DrawRecord& frame, const std::vector<PixelBox>& boxes, int widthPx,
                                int heightPx) {
    SDL_Renderer* r = renderer_.sdl();
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    aimAt(r, picture_);
    drawInBoxes(frame, boxes, widthPx, heightPx, nullptr, 0, count_);
    aimAt(r, nullptr);
    SDL_RenderSetViewport(r, &viewport);
}

void StillUnderlay::drawBoxes(const DrawRecord& frame, const std::vector<PixelBox>& boxes, int widthPx,
                              int heightPx) {
    drawInBoxes(frame, boxes, widthPx, heightPx, count_ > 0 ? picture_ : nullptr, count_,
                frame.commandCount());
}

void StillUnderlay::drawInBoxes(const DrawRecord& frame, const std::vector<PixelBox>& boxes, int widthPx,
                                int heightPx, SDL_Texture* under, size_t first, size_t end) {
    SDL_Renderer* r = renderer_.sdl();
    renderer_.setView({float(widthPx), float(heightPx)}, widthPx, heightPx);
    for (const PixelBox& b : boxes) {
        const SDL_Rect rect = rectOf(b);
        SDL_RenderSetClipRect(r, &rect);
        if (under)
            SDL_RenderCopy(r, under, &rect, &rect);
        else
            clearBox(r, rect);
        frame.replay(renderer_, b, widthPx, heightPx, first, end);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

} // namespace eng
