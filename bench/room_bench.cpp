// The busiest moments of the rooms, a minute of game time each, reached the way a child reaches them:
// the room players of the scenario tests throw the trash, play the panel tools and the room tools up to
// the moment measured. Goal: the update stays at most 50 us a frame.
//   level 3 at its start: the whole cleaning layer (every piece of dirt, the trash pulsing, the hand)
//   level 10 and level 11 in their soap stage: the soap held on the horse or the car, lathering, with
//   every lather sprite breathing and the bubbles flowing
#include "game_session.h"

#include "../tests/game/room_player.h"
#include "../tests/game/room_tool_player.h"

#include "engine/backend/headless/script.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "game/levels/bath_room.h"
#include "game/shell/game_state.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kMinute = 60 * 60; // frames
constexpr int kSoap = 3;

// A fresh launch for each case, so that each room is played from its start.
struct Play {
    std::unique_ptr<bench::GameSession> game = std::make_unique<bench::GameSession>(bench::resourcesDir());

    std::string send(const std::string& line) {
        std::string error;
        if (auto command = eng::parseScriptLine(line, 1, error)) game->runner().execute(*command);
        return {};
    }
    eng::Node* layer() const {
        eng::Scene* scene = game->engine().director().getRunningScene();
        return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(layer()); }
    RoomPlayer roomPlayer() {
        return {[this](const std::string& l) { return send(l); }, [this] { return layer(); }};
    }
    RoomToolPlayer toolPlayer() {
        return {[this](const std::string& l) { return send(l); }, [this] { return room(); }};
    }
};

void measure(benchmark::State& state, Play& play, const std::string& label) {
    for (auto _ : state)
        for (int i = 0; i < kMinute; ++i) play.game->runner().stepFrame();
    state.counters["fps"] =
        benchmark::Counter(double(kMinute), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["nodes"] = double(play.game->engine().director().nodeCount());
    state.SetLabel(label);
}

void cleaningLayerAtStart(benchmark::State& state) {
    Play play;
    ViewNo = 3;
    if (!play.game->ok() || !play.game->route(1, "BathRoom")) {
        state.SkipWithError("room 3 cannot be reached");
        return;
    }
    play.game->wait(2.5); // the bin has rolled in and the trash pulses
    measure(state, play, "room 3, trash and all its dirt");
}
BENCHMARK(cleaningLayerAtStart)->Unit(benchmark::kMillisecond);

// The soap stage of a close-up: every room tool before the soap played, then the soap held with its
// working end on the first lather.
void soapStage(benchmark::State& state) {
    Play play;
    const int level = int(state.range(0));
    RoomPlayer rooms = play.roomPlayer();
    if (!play.game->ok() || !rooms.cleanLevel(level)) {
        state.SkipWithError(("room " + std::to_string(level) + ": " + rooms.failure).c_str());
        return;
    }
    RoomToolPlayer tools = play.toolPlayer();
    while (play.room() && play.room()->nextTool < kSoap)
        if (!tools.playTool(play.room()->nextTool)) {
            state.SkipWithError("a room tool before the soap could not be played");
            return;
        }
    BathRoom* room = play.room();
    if (!room || room->zoomLather.empty() || !tools.pickUp(kSoap)) {
        state.SkipWithError("the soap cannot be picked up");
        return;
    }
    tools.tipTo(room->zoomLather.front()->getPosition());
    measure(state, play, "room " + std::to_string(level) + ", the soap held on the lather");
}
BENCHMARK(soapStage)->ArgName("level")->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
