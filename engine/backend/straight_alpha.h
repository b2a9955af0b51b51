#pragma once
// Pictures drawn onto a transparent start come out with their colour multiplied by coverage; dividing
// it out gives the straight alpha that PNG files and eng::Texture hold. Every off-screen target does it.
#include "engine/platform/image.h"

namespace eng {

void toStraightAlpha(Image& image);

} // namespace eng
