// `glimmer`: the game in a window, or headless on virtual time for tests (see --help).
#include "app/desktop_host.h"
#include "app/headless_host.h"
#include "app/options.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    std::optional<HostOptions> options = parseHostOptions(argc, argv, error);
    if (!options) {
        std::cerr << "glimmer: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << hostUsage();
        return 0;
    }
    if (options->headless) return runHeadless(*options, argv[0]);
    return runDesktop(*options, argv[0]);
}
