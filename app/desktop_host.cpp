#include "app/desktop_host.h"

#include <iostream>

int runDesktop(const HostOptions&, const char*) {
    std::cerr << "glimmer: the window host is not in this build yet; try --headless\n";
    return 1;
}
