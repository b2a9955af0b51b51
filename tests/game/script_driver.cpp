#include "script_driver.h"

#include "engine/core/node.h"

#include <cstdio>

void ScriptDriver::frames(int n) {
    send_("frames " + std::to_string(n));
}

bool ScriptDriver::waitFor(const std::function<bool()>& ready, double seconds) {
    for (int f = 0; f < int(seconds * kFramesPerSecond); ++f) {
        if (ready()) return true;
        frames(1);
    }
    return ready();
}

void ScriptDriver::touch(const char* what, eng::Vec2 p) {
    char line[96];
    std::snprintf(line, sizeof line, "%s %f %f", what, double(p.x), double(p.y));
    send_(line);
}

bool ScriptDriver::fail(const std::string& why) {
    if (failure.empty()) failure = why;
    return false;
}

eng::Node* findImage(eng::Node* root, const std::string& image) {
    if (!root) return nullptr;
    if (root->imageName() == image) return root;
    for (const auto& child : root->children())
        if (eng::Node* found = findImage(child.get(), image)) return found;
    return nullptr;
}
