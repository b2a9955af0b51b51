#pragma once
// What the desktop ads stand-in shows: neutral placeholders drawn over the game in window pixels (a
// strip at the bottom for the "home" banner, a rectangle at the top while "top_banner" is up, a card
// over everything for a full-screen ad).
#include "engine/core/renderer.h"
#include "engine/platform/ads.h"

namespace eng {

// The renderer maps one unit to one pixel, y up from the bottom edge.
void drawAdPlaceholders(Renderer& r, const AdsService& ads, int widthPx, int heightPx);

// A full-screen placeholder is open: a click closes it instead of reaching the game.
bool fullScreenAdOpen(const AdsService& ads);

} // namespace eng
