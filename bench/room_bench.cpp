// The busiest moments of the rooms, a minute of game time each, reached the way a child reaches them
// (bench/room_play.h). Goal: the update stays at most 50 us a frame.
//   room 3 at its start: the whole cleaning layer (every piece of dirt, the trash pulsing, the hand)
//   rooms 10 and 11 in their soap stage: the soap held on the horse or the car, lathering, with every
//   lather sprite breathing and the bubbles flowing
#include "room_play.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kMinute = 60 * 60; // frames

void measure(benchmark::State& state, bench::RoomPlay& play, const std::string& label) {
    for (auto _ : state)
        for (int i = 0; i < kMinute; ++i) play.frame();
    state.counters["fps"] =
        benchmark::Counter(double(kMinute), benchmark::Counter::kIsIterationInvariantRate);
    // Seconds a frame, the figure the goal is in.
    state.counters["frame"] = benchmark::Counter(
        double(kMinute), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["nodes"] = double(play.nodes());
    state.SetLabel(label);
}

void cleaningLayerAtStart(benchmark::State& state) {
    bench::reachThenMeasure(state, &bench::RoomPlay::roomAtStart, 3, "room 3, trash and all its dirt",
                            measure);
}
BENCHMARK(cleaningLayerAtStart)->Unit(benchmark::kMillisecond);

void soapStage(benchmark::State& state) {
    const int level = int(state.range(0));
    bench::reachThenMeasure(state, &bench::RoomPlay::soapStage, level,
                            "room " + std::to_string(level) + ", the soap held on the lather", measure);
}
BENCHMARK(soapStage)->ArgName("level")->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
