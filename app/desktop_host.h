#pragma once
#include "app/options.h"

// Plays the game in a resizable window at 60 frames a second until the window closes or the game ends;
// the settings are flushed on the way out. With no display it says so and suggests --headless.
// Returns the program's exit status.
int runDesktop(const HostOptions& options, const char* argv0);
