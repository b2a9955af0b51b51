#pragma once
// The press feedback every menu button gives: a click, and a short dip in size and back.
#include <string>

namespace eng {
class Node;
}

inline constexpr const char* kButtonSound = "Other button.mp3";
inline constexpr const char* kHalloweenButtonSound = "Tap Button New.mp3";

// Plays the click, then shrinks the button by 0.1 over 0.2 s and brings it back over 0.2 s.
void pressButton(eng::Node* button, const std::string& sound = kButtonSound);
// The dip alone, for buttons whose sound has been played already.
void dipButton(eng::Node* button);

void playEffect(const std::string& file);
