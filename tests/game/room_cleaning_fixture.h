#pragma once
// A room level played by touches through the headless host, to watch its cleaning layer: the trash
// thrown into the bin, the panel tools held over the dirt, the stages one after another.
#include "menus_fixture.h"
#include "room_player.h"

#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/menus/common_class.h"

#include <algorithm>
#include <string>
#include <vector>

class RoomCleaningTest : public MenusTest {
protected:
    // Opens room `level` from the home screen through the loading screen, as the level map does.
    void openRoom(int level, bool clean = false, int w = 1024, int h = 768) {
        launchToHome(w, h);
        enterRoom(level, clean);
    }
    void enterRoom(int level, bool clean = false) {
        store().setBool("LevelClean" + std::to_string(level), clean);
        ViewNo = level;
        routeTo(1, "BathRoom");
        auto found = find("class=Dustbin");
        ASSERT_EQ(found.size(), 1u);
        bin = const_cast<Dustbin*>(static_cast<const Dustbin*>(found.front()));
        takeEvents();
    }

    // Touches at points of the cleaning layer, converted to the screen as a finger sees them; a finger
    // stays on the screen, so a point beyond its edge is touched at the edge.
    eng::Vec2 onScreen(eng::Vec2 p) const {
        eng::Vec2 s = bin->convertToWorldSpace(p);
        return {std::clamp(s.x, 0.0f, 1024.0f), std::clamp(s.y, 0.0f, 768.0f)};
    }
    void touch(const char* what, eng::Vec2 layerPoint) {
        eng::Vec2 s = onScreen(layerPoint);
        run(std::string(what) + " " + std::to_string(s.x) + " " + std::to_string(s.y));
    }
    void down(eng::Vec2 p) { touch("down", p); }
    void move(eng::Vec2 p) {
        lastFinger = bin->convertToNodeSpace(onScreen(p));
        touch("move", p);
    }
    void up(eng::Vec2 p) { touch("up", p); }
    void frames(int n) { run("frames " + std::to_string(n)); }

    // Until the bin has rolled in and the trash pulses.
    void waitForBin() {
        for (int i = 0; i < 300 && bin->binBack->getNumberOfRunningActions() != 0; ++i) frames(1);
        frames(1);
    }

    // Where a held item's box lies over the drop zone of the front rim.
    eng::Vec2 dropPoint() const {
        eng::Vec2 f = bin->binFront->getPosition();
        eng::Size s = bin->binFront->getContentSize();
        return {f.x - 0.25f * s.width, f.y + 0.375f * s.height - 80};
    }

    // Picks up trash item i, drags it over the rim in a few moves and lifts the finger.
    void throwTrash(size_t i) {
        eng::Vec2 from = bin->trashItems[i]->getPosition();
        down(from);
        eng::Vec2 to = dropPoint();
        for (int k = 1; k <= 4; ++k) {
            frames(1);
            move(from + (to - from) * (k / 4.0f));
        }
        frames(1);
        up(to);
    }

    // Throws every item, waiting out the pause after each, then lets the bin leave and the first tool
    // come in.
    void throwAllTrash() {
        waitForBin();
        while (!bin->trashItems.empty()) {
            throwTrash(0);
            wait(1.05);
        }
        wait(2.2);
    }

    // The dirt tool t cleans, and where its pieces count as finished, as the scripted player reads them.
    std::vector<eng::Sprite*>& dirtOf(int t) const { return *RoomPlayer::dirtOf(*bin, t); }
    static bool finished(int t, const eng::Sprite* item) { return RoomPlayer::finished(t, item); }
    // The spray aims at the stain, not at its water spot.
    eng::Sprite* target(int t, size_t i) const { return RoomPlayer::targetOf(*bin, t, i); }

    // Picks up the stage's tool at its home; `tipFromFinger` is then where the tip sits from the finger.
    void pickUpTool() {
        eng::Sprite* tool = bin->tools[size_t(bin->stage)];
        eng::Vec2 at = tool->getPosition();
        down(at);
        frames(1);
        move(at);
        tipFromFinger = bin->toolTip->getPosition() - at;
    }
    // Moves the held tool so that its tip lies on the centre of `p`'s box.
    void tipOnto(const eng::Node* p) {
        eng::Rect box = p->getBoundingBox();
        move(box.center() - tipFromFinger);
    }

    // Holds the tool over each piece of its dirt until it is finished, then lifts the finger.
    void cleanStage() {
        const int t = bin->stage;
        pickUpTool();
        for (size_t i = 0; i < dirtOf(t).size(); ++i) {
            if (finished(t, dirtOf(t)[i])) continue;
            tipOnto(target(t, i));
            for (int f = 0; f < 600 && !finished(t, dirtOf(t)[i]); ++f) frames(1);
            ASSERT_TRUE(finished(t, dirtOf(t)[i])) << "tool " << t << " item " << i;
        }
        frames(1);
        up(lastFinger);
    }

    // Plays every stage before `stage` by touches, each tool taken once it has slid in.
    void cleanUpTo(int stage) {
        while (bin->stage < stage) {
            wait(1.6);
            cleanStage();
            if (HasFatalFailure()) return;
        }
    }

    std::vector<std::string> effects() { return calls({"effect"}); }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }

    Dustbin* bin = nullptr;
    eng::Vec2 tipFromFinger;
    eng::Vec2 lastFinger;
};
