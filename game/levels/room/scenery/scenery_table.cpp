#include "game/levels/room/scenery/levels.h"

#include <iterator>

namespace {

// Levels 13 and 14 are bare rooms: only the cleaning layer's trash and dirt.
const RoomScenery kBareRoom{};

const RoomScenery* const kRooms[] = {
    nullptr, &kRoom1,  &kRoom2,  &kRoom3,  &kRoom4,  &kRoom5,  &kRoom6,
    &kRoom7, &kRoom8,  &kRoom9,  &kRoom10, &kRoom11, &kRoom12, nullptr,
    nullptr, &kRoom15, &kRoom16, &kRoom17, &kRoom18, &kRoom19, &kRoom20,
};

} // namespace

const RoomScenery& sceneryOf(int level) {
    if (level < 1 || level >= int(std::size(kRooms)) || !kRooms[level]) return kBareRoom;
    return *kRooms[level];
}
