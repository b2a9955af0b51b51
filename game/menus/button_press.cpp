/*
 * Plays a button's sound and runs its dip, as two separate steps so that either can be used alone.
 */
#include "game/menus/button_press.h"

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/audio.h"

using namespace eng;

namespace {
constexpr double kDipTime = 0.2;
constexpr float kDipDepth = 0.1f;
} // namespace

void playEffect(const std::string& file) {
    Engine::current().audio().playEffect(file);
}

void dipButton(Node* button) {
    if (!button) return;
    float current = button->getScaleX();
    // The size to return to is read at the press, so a pulsing button should be reset first.
    button->run(seq(scaleTo(kDipTime, current - kDipDepth), scaleTo(kDipTime, current)));
}

void pressButton(Node* button, const std::string& sound) {
    playEffect(sound);
    dipButton(button);
}
