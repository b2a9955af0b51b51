#pragma once
// The game as the hosts see it: one application object and the links its app methods open on desktop.
#include "engine/core/application.h"
#include "engine/platform/bridge.h"

#include <memory>

std::unique_ptr<eng::Application> createGlimmerGame();
eng::DesktopAppLinks glimmerAppLinks();
