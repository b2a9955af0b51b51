#include "game/levels/scenery/levels.h"

namespace {

// Levels 13 and 14 are bare rooms: only the cleaning layer's trash and dirt.
const RoomScenery kBareRoom{};

const RoomScenery* const kRooms[] = {
    nullptr,
    &kRoom1,
};

} // namespace

const RoomScenery& sceneryOf(int level) {
    if (level < 1 || level >= int(std::size(kRooms)) || !kRooms[level]) return kBareRoom;
    return *kRooms[level];
}
