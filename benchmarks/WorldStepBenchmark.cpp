// One step of the game world in a busy round (six fighters with all their components, six ragdolls,
// twenty crates), through the world model: it must stay under 0.2 ms. That it allocates nothing is a
// test of the game suite.

#include "game/world/WorldBusyRound.hpp"

#include <benchmark/benchmark.h>

namespace mrv {
namespace {

void WorldStepOfABusyRound(benchmark::State& state) {
    test::WorldBusyRound round;
    for (auto _ : state) {
        round.step();
        benchmark::DoNotOptimize(round.fighters.front()->positionX());
    }
}
BENCHMARK(WorldStepOfABusyRound)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mrv
