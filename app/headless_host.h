#pragma once
#include "app/options.h"

// Runs the game without a window on virtual time, driven by a script or by the monkey. Returns the exit
// status of the protocol: 0 done, 1 crashed, 2 a bad option or script line.
int runHeadless(const HostOptions& options, const char* argv0);
