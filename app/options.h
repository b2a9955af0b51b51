#pragma once
// The command line of `glimmer`, shared by the desktop window and the headless runner.
#include <cstdint>
#include <optional>
#include <string>

struct HostOptions {
    bool headless = false;
    bool help = false;
    std::string script;       // headless: "" or "-" reads standard input
    std::string dataDir;      // writable folder; "" picks the mode's default
    std::string resourcesDir; // "" = the built resources next to the program
    int screenW = 1024;
    int screenH = 768;
    std::string date; // YYYY-MM-DD, "" = today
    uint32_t seed = 1;
    // Window: show the ads stand-in's placeholders (off by default: there is no ad network).
    bool ads = false;
    // Keep the local analytics log.
    bool analytics = true;
    bool fullscreen = false; // window: start fullscreen (F11 switches)

    long monkey = 0; // headless: random input events instead of a script
    std::string record;
};

// Reads argv into options; on a bad option returns nothing and says why in `error`.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error);
std::string hostUsage();
// The folder that holds the program, for finding the built resources beside it.
std::string programFolder(const char* argv0);
