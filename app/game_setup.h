#pragma once
// What both hosts do before the game launches: the engine's folders, store, clock, random source, the
// device view and the app's desktop methods.
#include "app/options.h"

#include <string>

namespace eng {
class Engine;
}

// Points the engine at its resources and writable folder and opens the settings store. Returns false
// with a reason when the resources are not there.
bool prepareEngine(eng::Engine& engine, const HostOptions& options, const std::string& resourcesDir,
                   const std::string& writableDir, std::string& error);

// The resources of a build sit in "resources" beside the program.
std::string defaultResourcesDir(const char* argv0);
