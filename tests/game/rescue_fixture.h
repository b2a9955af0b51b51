#pragma once
// The rescue levels played in process: a level opened through the router as the map opens it, and a
// finger that takes a tool from the panel and puts the tool's probe on a place of the creature. Places
// are given in the level layer's units and touched where that layer shows them on the design screen.
#include "menus_fixture.h"

#include "engine/skeleton/skeleton_node.h"
#include "game/levels/rescue/save_life.h"

#include <cmath>
#include <string>
#include <vector>

class RescueTest : public MenusTest {
protected:
    void openLevel(int level, int w = 1024, int h = 768) {
        launchToHome(w, h);
        ViewNo = level;
        routeTo(2, "SaveLife");
        life = static_cast<SaveLife*>(screenLayer());
        nextTool = 1;
        ASSERT_NE(life, nullptr);
        ASSERT_NE(life->creature, nullptr);
        takeEvents();
    }

    eng::Vec2 screenOf(eng::Vec2 layerPoint) const { return life->convertToWorldSpace(layerPoint); }
    void frame() { runner->stepFrame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A finger down on the centre of tool t's panel icon (no frame passes).
    void grab(int tool) {
        finger = centre(life->icons[size_t(tool)]);
        runner->touchDown(finger.x, finger.y);
    }
    void downAtLayer(eng::Vec2 p) {
        finger = screenOf(p);
        runner->touchDown(finger.x, finger.y);
    }
    // Moves the finger so that the held tool's probe lands on `target`, then lets a frame pass.
    void probeAt(int tool, eng::Vec2 target) {
        const RescueTool& t = kRescueToolTable[tool];
        finger = screenOf(target - t.copyOffset - t.probeOffset);
        runner->touchMove(finger.x, finger.y);
        frame();
    }
    // `moves` moves that keep the probe on `target`, a few units to and fro.
    void rub(int tool, eng::Vec2 target, int moves) {
        for (int i = 0; i < moves; ++i) probeAt(tool, target + eng::Vec2{i % 2 ? 6.0f : -6.0f, 0});
    }
    void release() {
        runner->touchUp(finger.x, finger.y);
        frame();
    }
    void tapAtLayer(eng::Vec2 p) {
        downAtLayer(p);
        frame();
        release();
    }

    eng::Vec2 target(int tool, size_t k) const { return life->targets[size_t(tool)][k].point; }
    float slot(const char* name) const { return life->creature->getSlotAlpha(name); }
    // Far outside the screen (a hint arrow goes on hopping there).
    static bool parked(const eng::Node* node) { return node->getPositionX() > 0.9f * kParked.x; }
    // An arrow hops up to 20 units above or below the place it was put on.
    static bool pointsAt(const eng::Node* arrow, eng::Vec2 place) {
        eng::Vec2 d = arrow->getPosition() - place;
        return std::abs(d.x) < 0.01f && std::abs(d.y) <= 20.01f;
    }
    std::vector<int> iconOpacities() const {
        std::vector<int> out;
        for (int t = 1; t <= kToolCount; ++t) out.push_back(life->icons[size_t(t)]->getOpacity());
        return out;
    }
    // How many times the effect `file` started since the last look at the calls.
    int plays(const std::string& file) {
        int n = 0;
        for (const std::string& c : calls({"effect"})) n += c == "effect " + file;
        return n;
    }

    // Plays the tools from the next one up to (not including) `untilTool`, each to its end, with the
    // finger let go after each, and waits for the panel to move on.
    void playTools(int untilTool) {
        for (; nextTool < untilTool; ++nextTool) {
            ASSERT_EQ(life->icons[size_t(nextTool)]->getOpacity(), 255) << "tool " << nextTool;
            playTool(nextTool);
        }
    }
    void playTool(int tool) {
        grab(tool);
        frame();
        const std::vector<SaveLife::Target> places = life->targets[size_t(tool)];
        for (const SaveLife::Target& place : places) {
            if (place.point == kParked) continue;
            eng::Vec2 at = place.sprite ? place.sprite->getPosition() : place.point;
            if (tool == kPick) {
                probeAt(tool, at);
                probeAt(tool, onScreen(kPlateAt));
            } else {
                rub(tool, at, tool == kWipe || tool == kScrub ? 130 : 2);
            }
        }
        release();
        run("wait 2");
    }

    SaveLife* life = nullptr;
    eng::Vec2 finger;
    int nextTool = 1;
};
