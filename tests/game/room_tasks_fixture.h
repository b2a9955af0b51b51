#pragma once
// A room level opened from the home screen, its trash cleared off the floor, and handed over to the
// room's own tasks the way the cleaning layer does it; then played by touches with the room tool player.
#include "menus_fixture.h"
#include "room_tool_player.h"

#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"

#include <string>

class RoomTasksTest : public MenusTest {
protected:
    BathRoom* openRoom(int level, int w = 1024, int h = 768) {
        launchToHome(w, h);
        store().setBool("LevelClean" + std::to_string(level), false);
        ViewNo = level;
        routeTo(1, "BathRoom");
        // The trash would be in the finger's way; in play it is in the bin by now.
        for (eng::Sprite* item : room()->cleaningLayer->trashItems)
            if (item) item->setPosition({999999, 999999});
        takeEvents();
        return room();
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }

    // The cleaning layer's hand-over after its fifth tool: the mop levels bring the mop, the others
    // start the room's tasks.
    void handOver() {
        if (ViewNo == 9 || ViewNo == 10)
            room()->cleaningLayer->Part3();
        else
            room()->addedTask();
        frames(1);
    }

    eng::Sprite* slot(int i) const { return room()->slots[size_t(i)]; }
    eng::Sprite* tool(int k) const { return slot(BathRoom::kToolSlot + k); }
    eng::Sprite* dirt(int i) const { return room()->zoomDirt[size_t(i)]; }
    eng::Sprite* lather(int i) const { return room()->zoomLather[size_t(i)]; }
    int opacity(const eng::Sprite* s) const { return s->getOpacity(); }
    void frames(int n) { run("frames " + std::to_string(n)); }

    // How often each sound started since the last look.
    int played(const std::string& file) {
        int n = 0;
        for (const std::string& c : calls({"effect"})) n += c == "effect " + file;
        return n;
    }
    bool finished(int level) { return store().getBool("LevelClean" + std::to_string(level)); }

    RoomToolPlayer player{[this](const std::string& line) { return run(line); }, [this] { return room(); }};
};
