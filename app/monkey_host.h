#pragma once
// The headless host's random-input run: `glimmer --headless --monkey N [--seed S] [--record FILE]
// [--script FILE]`; the script, when given, runs at the start of every launch before the monkey.
#include "app/options.h"

#include <string>

// Launches the game and lets the monkey loose on it until N events are sent, launching it again on the
// same writable folder whenever the game ends itself. Prints one JSON line of what it saw. Returns 0,
// 1 when the game crashed or a check failed, 2 when the engine could not be set up.
int runMonkey(const HostOptions& options, const std::string& resourcesDir, const std::string& writableDir);
