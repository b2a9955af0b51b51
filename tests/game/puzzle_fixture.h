#pragma once
// A picture puzzle opened over a small scene of its own, as a room opens it: the game launched in
// process, then a scene whose layer is fitted to the screen like every full-screen layer and holds the
// popup under tag 911. The host is either a plain layer or a room (a `BathRoom` with only the sprites a
// solved puzzle changes), so that the follow-ups can be seen. Touches go in at popup points.
#include "support/game_fixture.h"

#include "engine/backend/sdl_offscreen.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/platform/event_log.h"
#include "game/levels/room/bath_room.h"
#include "game/minigames/puzzel_layouts.h"
#include "game/minigames/puzzel_view.h"
#include "game/shell/game_state.h"
#include "game/shell/screen_frame.h"

#include <string>
#include <vector>

// Room sprites a solved puzzle changes, with the rotation they start with.
struct PuzzleRoomSlot {
    int slot;
    eng::Vec2 at;
    float rotation;
};
inline constexpr PuzzleRoomSlot kPuzzleRoomSlots[] = {
    {1, {120, 420}, 20}, {2, {150, 260}, 15}, {3, {330, 500}, 25}, {4, {640, 220}, 10},
    {5, {540, 200}, 0},  {8, {300, 580}, 0},  {10, {160, 548}, 0}};

class PuzzleTest : public GameFixture {
protected:
    // Launches, opens puzzle `n` over a plain layer or a room, and lets one frame pass.
    void open(int n, bool inRoom = false, int w = 1024, int h = 768) {
        launch(w, h);
        auto scene = eng::Scene::create();
        if (inRoom) {
            auto made = std::make_unique<BathRoom>();
            room = made.get();
            for (const PuzzleRoomSlot& s : kPuzzleRoomSlots) {
                room->slots[s.slot] = room->addChild(eng::Sprite::create("Black.png"));
                room->slots[s.slot]->setPosition(s.at);
                room->slots[s.slot]->setRotation(s.rotation);
                room->slots[s.slot]->setScale(0.05f);
            }
            // The room's hint hand, hidden until a hint shows it.
            room->slots[BathRoom::kHandSlot] = room->addChild(eng::Sprite::create("HandIcon.png"));
            room->slots[BathRoom::kHandSlot]->setVisible(false);
            host = scene->addChild(std::move(made));
        } else {
            room = nullptr;
            host = scene->addChild(eng::Layer::create());
        }
        scaleLayerToScreen(host);
        engine->director().replaceScene(std::move(scene));
        runner->stepFrame();
        SelectedPuzzel = n;
        layout = puzzelLayoutOf(n);
        popup = host->addChild(PuzzelView::create(), 0, kPuzzelPopupTag);
        ASSERT_NE(popup, nullptr);
        holder = popup->children().front().get();
        // The holder's children: backdrop, frame, tray, the place images, the loose pieces (taken now:
        // a piece picked up changes its z-order and so its place among them).
        places.clear(), pieces.clear();
        for (int k = 1; k <= count(); ++k) places.push_back(holder->children()[2 + k].get());
        for (int k = 1; k <= count(); ++k) pieces.push_back(holder->children()[2 + count() + k].get());
        runner->stepFrame();
        takeEvents();
    }

    int count() const { return int(layout->pieces.size()); }
    eng::Node* place(int k) const { return places[k - 1]; }
    eng::Node* piece(int k) const { return pieces[k - 1]; }
    eng::Node* hand() const {
        for (auto& c : popup->children())
            if (c->imageName() == "HandIcon.png") return c.get();
        return nullptr;
    }
    bool popupOpen() const { return host->childByTag(kPuzzelPopupTag) != nullptr; }
    eng::Vec2 target(int k) const { return layout->pieces[k - 1].target; }
    eng::Vec2 trayPlace(int k) const { return layout->pieces[k - 1].tray; }

    // Touches at points of the popup's own space.
    eng::Vec2 onScreen(eng::Vec2 p) const { return popup->convertToWorldSpace(p); }
    void down(eng::Vec2 p) { runner->touchDown(onScreen(p).x, onScreen(p).y), runner->stepFrame(); }
    void move(eng::Vec2 p) { runner->touchMove(onScreen(p).x, onScreen(p).y), runner->stepFrame(); }
    void up(eng::Vec2 p) { runner->touchUp(onScreen(p).x, onScreen(p).y), runner->stepFrame(); }
    // Picks piece k up where it lies and moves it in small steps towards `to`, finger still down.
    void dragTowards(int k, eng::Vec2 to, int steps = 12) {
        eng::Vec2 from = piece(k)->getPosition();
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / steps));
    }
    // Drags piece k towards its target until it snaps, the finger still down; false when it never does.
    bool dragUntilSnapped(int k, int steps = 40) {
        eng::Vec2 from = piece(k)->getPosition();
        down(from);
        for (int i = 1; i <= steps && piece(k)->getOpacity() != 254; ++i)
            move(from + (target(k) - from) * (float(i) / steps));
        return piece(k)->getOpacity() == 254;
    }
    void solve(int k) {
        EXPECT_TRUE(dragUntilSnapped(k)) << "piece " << k;
        up(target(k));
    }
    double now() const { return engine->director().time(); }
    void wait(double seconds) { run("wait " + std::to_string(seconds)); }

    // The recorded sound effects since the last look.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const eng::RecordedEvent& e : takeEvents("effect")) out.push_back(e.text("file"));
        return out;
    }

    // The running scene drawn at the screen's size.
    eng::Image picture(int w, int h) {
        std::string error;
        auto target = eng::SdlOffscreen::create(w, h, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        target->setDesignSize({1024, 768});
        target->clear({0, 0, 0, 255});
        eng::drawTree(engine->director().getRunningScene(), target->renderer());
        return target->readPixels();
    }

    BathRoom* room = nullptr;
    eng::Node* host = nullptr;
    eng::Node* popup = nullptr;
    eng::Node* holder = nullptr;
    const PuzzelLayout* layout = nullptr;
    std::vector<eng::Node*> places, pieces;
};
