#pragma once
// A launch of the real game played into a room the way a child plays it, by the room players of the
// scenario tests (touches only), for the benchmarks that measure a room's busiest moments.
#include "game_session.h"

#include "../tests/game/room_player.h"
#include "../tests/game/room_tool_player.h"

#include "engine/backend/headless/script.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"
#include "game/shell/game_state.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bench {

class RoomPlay {
public:
    static constexpr int kSoap = 3;

    bool ok() const { return game->ok(); }
    // Room 3 at its start: the bin in place, the trash pulsing, every piece of its dirt on screen.
    bool roomAtStart(int level) {
        ViewNo = level;
        if (!ok() || !game->route(1, "BathRoom"))
            return fail("room " + std::to_string(level) + " cannot be reached");
        game->wait(2.5);
        return true;
    }
    // A close-up's soap stage: trash and panel tools done, every room tool before the soap played,
    // then the soap held with its working end on the first lather.
    bool soapStage(int level) {
        RoomPlayer rooms{[this](const std::string& l) { return send(l); }, [this] { return layer(); }};
        if (!ok() || !rooms.cleanLevel(level))
            return fail("room " + std::to_string(level) + ": " + rooms.failure);
        RoomToolPlayer tools{[this](const std::string& l) { return send(l); }, [this] { return room(); }};
        while (room() && room()->nextTool < kSoap)
            if (!tools.playTool(room()->nextTool))
                return fail("a room tool before the soap could not be played");
        if (!room() || room()->zoomLather.empty() || !tools.pickUp(kSoap))
            return fail("the soap cannot be picked up");
        tools.tipTo(room()->zoomLather.front()->getPosition());
        return true;
    }

    void frame() { game->runner().stepFrame(); }
    eng::Scene* scene() const { return game->engine().director().getRunningScene(); }
    size_t nodes() const { return game->engine().director().nodeCount(); }
    const std::string& failure() const { return failure_; }

    std::unique_ptr<GameSession> game = std::make_unique<GameSession>(resourcesDir());

private:
    std::string send(const std::string& line) {
        std::string error;
        if (auto command = eng::parseScriptLine(line, 1, error)) game->runner().execute(*command);
        return {};
    }
    eng::Node* layer() const {
        eng::Scene* s = scene();
        return s && !s->children().empty() ? s->children().front().get() : nullptr;
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(layer()); }
    bool fail(const std::string& why) {
        failure_ = why;
        return false;
    }
    std::string failure_;
};

using Measure = void (*)(benchmark::State& state, RoomPlay& play, const std::string& label);

// Plays into a room's moment (`reach` of room `level`), or skips the benchmark with the reason it could
// not be reached; then measures it.
inline void reachThenMeasure(benchmark::State& state, bool (RoomPlay::*reach)(int level), int level,
                             const std::string& label, Measure measure) {
    RoomPlay play;
    if (!(play.*reach)(level)) {
        state.SkipWithError(play.failure().c_str());
        return;
    }
    measure(state, play, label);
}

} // namespace bench
