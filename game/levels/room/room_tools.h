#pragma once
// What the room's touches, its own tools and its task flow share: the held tool's tip, the praise and
// the sounds, the hint arrows of the cleaning layer, and when each room tool is done.
#include "engine/core/geometry.h"
#include "game/levels/room/room_slot_state.h"

#include <string>

namespace eng {
class Sprite;
} // namespace eng

class BathRoom;

using items::kParked;
// Every room tool waits this far right of its home until it slides in.
inline constexpr float kToolOffstage = 600;
inline constexpr double kToolTickSeconds = 0.015;
inline constexpr const char* kToolActionKey = "ToolAction";

// Room tool k (slot 100 + k), or null when the level has none.
eng::Sprite* roomTool(const BathRoom& room, int k);
// Room tool k moves in from the right onto its home.
void slideInTool(BathRoom& room, int k);
bool levelUsesRoomTools(int level);

// A sound whose id the room keeps, to stop it later; one-shot sounds go through playEffect.
unsigned playSound(const std::string& file, bool loop = false);
void stopSound(unsigned id);
// A praise sound, at most one per 2.5 s across the room and its cleaning layer.
void praise(BathRoom& room);
// The completion burst under the room.
void burstAt(BathRoom& room, eng::Vec2 at);

// The panel's home button: hidden while a room tool is held.
void setHomeButtonScale(BathRoom& room, float scale);
// The cleaning layer's tool tip and its 31 hint arrows leave play.
void parkToolTip(BathRoom& room);
void parkHintArrows(BathRoom& room);
// Puts hint arrow j of the cleaning layer at a point.
void pointHintArrow(BathRoom& room, int j, eng::Vec2 at);

// The cleaning layer's tool tip follows the held room tool (touch moved); the mop also wipes and rinses.
void moveToolTip(BathRoom& room);
void wipeOrRinseMop(BathRoom& room);

// The count of pieces at which room tool k is done in this level.
int toolTarget(const BathRoom& room, int k);
