#pragma once
// Building scenery and giving feedback: a sprite made, added under its parent and placed in one call,
// and a random word of praise.
#include "engine/core/geometry.h"

#include <string>

namespace eng {
class Node;
class Sprite;
} // namespace eng

// Each returns the new sprite, owned by the parent, or null when the picture is missing (or there is no
// parent to hold it). Screens often make a sprite at (999999, 999999) and move it into view later.
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position);
// A thing the child must touch to finish a level (a tool, a bottle, a marker): when its picture cannot be
// loaded, an invisible stand-in of the picture's own size takes its place, so the level can still end.
// The marker at a tool's working end ("BurnSprite.png") is this big.
inline constexpr eng::Size kMarkerArea{16, 16};
eng::Sprite* createTouchable(eng::Node* parent, const std::string& file, eng::Vec2 position, eng::Size area,
                             int zOrder = 0);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, int zOrder);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, float scaleX,
                          float scaleY);

// Plays one of the seven praise sounds, each as likely as the others.
void SoundAppriciation();
