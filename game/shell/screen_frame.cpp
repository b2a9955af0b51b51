/*
 * Adds the strip and applies the shared scale to a layer. The link to the ads listener is the flag
 * isViewScale, which a scheduled callback checks until it is set.
 */
#include "game/shell/screen_frame.h"

#include "engine/core/sprite.h"
#include "game/shell/game_state.h"
#include "game/shell/screen_fit.h"

namespace {
constexpr int kStripZ = 5000;
constexpr const char* kBannerWatch = "bannerRescale";
} // namespace

eng::Sprite* addScreenStrip(eng::Node* layer) {
    if (!layer) return nullptr;
    eng::Sprite* strip = layer->addChild(eng::Sprite::create("Strip2.png"), kStripZ);
    if (!strip) return nullptr;
    // The top edge sits at y = 0, so the strip hangs below the design area.
    strip->setAnchorPoint({0.5f, 1.0f});
    strip->setPosition(kDesignWidth / 2, 0);
    strip->setColor(eng::Color3B::black());
    return strip;
}

void scaleLayerToScreen(eng::Node* layer) {
    if (layer) layer->setScale(iSx, iSy);
}

void fitLayerToScreen(eng::Node* layer) {
    if (!layer) return;
    scaleLayerToScreen(layer);
    // With the banner already up, iSy held the squeezed value when it was applied above.
    if (isViewScale) return;
    layer->schedule(
        [layer](float) {
            if (!isViewScale) return;
            scaleLayerToScreen(layer);
            layer->unschedule(kBannerWatch);
        },
        0.0f, kBannerWatch);
}
