#pragma once
// The little burst of stars that answers a choice: a chime and a particle puff that removes itself.
#include "engine/core/geometry.h"

namespace eng {
class Node;
}

// Plays "Particle1.mp3" and puts "Tool_Completion.plist" under the parent at z-order 100000.
void playCompletionBurst(eng::Node* parent, eng::Vec2 at);
// The bigger burst of a finished level: "Particle2.mp3" and "View_Completion.plist" at the window's
// centre, under the parent at the same z-order.
void playLevelCompleteBurst(eng::Node* parent);
