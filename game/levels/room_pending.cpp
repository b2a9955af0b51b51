// Room operations whose behaviour is still being built. Whoever builds one deletes it here in the same
// change; this file goes when it is empty.
#include "game/levels/bath_room.h"

#include "engine/core/input.h"

