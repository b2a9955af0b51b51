/*
 * Turns the steps of a scripted player into text lines for the host, where time moves only by the
 * frames sent, so waiting means alternating a check with one frame.
 */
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
    // The last frame ran after the last check, so the condition gets one more look; with zero
    // seconds this is the only one.
    return ready();
}

void ScriptDriver::touch(const char* what, eng::Vec2 p) {
    fingerAt(what, p, 0);
    const std::string kind = what;
    // An empty answer from thumbSpot leaves thumb_ unset, so the matching up lifts no second
    // finger.
    if (kind == "down" && thumbSpot && !thumb_) {
        thumb_ = thumbSpot();
        if (thumb_) {
            fingerAt("down", *thumb_, 1);
            ++thumbsRested;
        }
    } else if (kind == "up" && thumb_) {
        fingerAt("up", *thumb_, 1);
        thumb_.reset();
    }
}

void ScriptDriver::fingerAt(const char* what, eng::Vec2 p, int finger) {
    char line[96];
    if (finger == 0)
        std::snprintf(line, sizeof line, "%s %f %f", what, double(p.x), double(p.y));
    else
        std::snprintf(line, sizeof line, "%s %f %f %d", what, double(p.x), double(p.y), finger);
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
