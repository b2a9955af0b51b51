#pragma once
// The headless host's `screenshot FILE`: the scene drawn through the one drawing path, at the device's
// pixel size with the design area fitted exactly, and written as a PNG.
#include <string>

namespace eng {

class Node;

// Draws `scene` over black into widthPx × heightPx pixels, the design resolution of the running view
// (1024 × 768 when none is set) stretched over them, and writes `file` (a path) as PNG. False with a
// reason in `error` when the size is not positive or the file cannot be written.
bool saveScreenshot(Node& scene, int widthPx, int heightPx, const std::string& file, std::string& error);

} // namespace eng
