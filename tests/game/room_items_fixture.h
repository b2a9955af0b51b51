#pragma once
// A room level opened from the home screen and brought to one of its item tasks the way the game gets
// there (the cleaning layer's hand-over, a solved puzzle's follow-up), then played by touches at points
// of the room's own sprites.
#include "menus_fixture.h"

#include "engine/core/input.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"
#include "game/minigames/puzzel_view.h"

#include <string>

class RoomItemsTest : public MenusTest {
protected:
    // The room as its cleaning layer leaves it when its trash and tools are done: the layer takes no more
    // touches (its trash would answer a finger meant for the room).
    BathRoom* openRoom(int level, int w = 1024, int h = 768) {
        launchToHome(w, h);
        ViewNo = level;
        routeTo(1, "BathRoom");
        if (room() && room()->cleaningLayer && room()->cleaningLayer->touchListener)
            room()->cleaningLayer->touchListener->setEnabled(false);
        forget();
        return room();
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
    eng::Sprite* slot(int i) const { return room()->slots[size_t(i)]; }

    // Room points to design-screen points, where a finger touches.
    eng::Vec2 onScreen(eng::Vec2 p) const { return room()->convertToWorldSpace(p); }
    static eng::Vec2 middle(const eng::Node* n) { return n->getBoundingBox().center(); }
    std::string xy(eng::Vec2 p) const {
        eng::Vec2 s = onScreen(p);
        return std::to_string(s.x) + " " + std::to_string(s.y);
    }
    void tapAt(eng::Vec2 p) { run("tap " + xy(p)); }
    void downAt(eng::Vec2 p) { run("down " + xy(p)); }
    void moveTo(eng::Vec2 p) { run("move " + xy(p)); }
    void upAt(eng::Vec2 p) { run("up " + xy(p)); }
    void tapSlot(int i) { tapAt(middle(slot(i))); }

    // A dragged item is held 50 above the finger: the finger point that holds it over `target`.
    static eng::Vec2 under(eng::Vec2 target) { return target - eng::Vec2{0, 50}; }

    bool finished(int level) { return store().getBool("LevelClean" + std::to_string(level)); }
    // Sounds heard since the last forget().
    int played(const std::string& file) {
        for (const std::string& c : calls({"effect"})) heard_.push_back(c);
        int n = 0;
        for (const std::string& c : heard_) n += c == "effect " + file;
        return n;
    }
    void forget() {
        calls();
        heard_.clear();
    }

    eng::Vec2 hand() const { return slot(BathRoom::kHandSlot)->getPosition(); }
    bool handShown() const { return slot(BathRoom::kHandSlot)->isVisible(); }

    // What a solved popup leaves behind: it is gone, and the room goes on as its follow-up says.
    void puzzleSolved() {
        if (eng::Node* popup = room()->childByTag(kPuzzelPopupTag)) popup->removeFromParent();
        wait(kFrame);
    }
    // While a puzzle is open the popup lies over the room; until the popup is in the game, a plain layer
    // with its tag stands in for it.
    void puzzleShowing() {
        if (!room()->childByTag(kPuzzelPopupTag)) room()->addChild(eng::Layer::create(), 0, kPuzzelPopupTag);
    }

private:
    std::vector<std::string> heard_;
};
