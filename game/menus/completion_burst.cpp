/*
 * Answers a finished step or level with a sound and a particle effect that removes itself when it
 * ends.
 */
#include "game/menus/completion_burst.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/gfx/particle_system.h"
#include "game/menus/button_press.h"

namespace {
constexpr int kBurstZ = 100000;
}

void playCompletionBurst(eng::Node* parent, eng::Vec2 at) {
    playEffect("Particle1.mp3");
    // The sound comes first, so it plays even with no parent to hold the particles.
    if (!parent) return;
    eng::ParticleSystem* burst =
        parent->addChild(eng::ParticleSystem::create("Tool_Completion.plist"), kBurstZ);
    if (!burst) return;
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
}

void playLevelCompleteBurst(eng::Node* parent) {
    playEffect("Particle2.mp3");
    if (!parent) return;
    eng::ParticleSystem* burst =
        parent->addChild(eng::ParticleSystem::create("View_Completion.plist"), kBurstZ);
    if (!burst) return;
    eng::Size win = eng::director().getWinSize();
    // Given in the parent's coordinates, so it is the window's centre only under a parent that is
    // neither moved nor scaled.
    burst->setPosition(win.width / 2, win.height / 2);
    burst->setAutoRemoveOnFinish(true);
}
