// Room operations whose behaviour is still being built. Whoever builds one deletes it here in the same
// change; this file goes when it is empty.
#include "game/levels/bath_room.h"

#include "engine/core/input.h"

void BathRoom::addedTask() {}
void BathRoom::ResetAllMain() {}
void BathRoom::viewComplete() {}
void BathRoom::viewComplete2() {}
void BathRoom::touchStop(float) {}
void BathRoom::ToolAction() {}
void BathRoom::ShowHandHint(eng::Vec2, eng::Vec2, int) {}
void BathRoom::setDirtPoint() {}
bool BathRoom::onTouchBegan(eng::Touch*) {
    return true;
}
void BathRoom::onTouchMoved(eng::Touch*) {}
void BathRoom::onTouchEnded(eng::Touch*) {}
