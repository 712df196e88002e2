// One world step of a busy round (six fighters, six ragdolls, twenty crates): it must stay well inside
// a frame. That it allocates nothing is a test of the platform suite.

#include "support/PhysicsBusyRound.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace mrv {
namespace {

using test::PhysicsBusyRound;

void PhysicsStepOfABusyRound(benchmark::State& state) {
    PhysicsBusyRound round;
    for (auto _ : state) {
        round.step();
        benchmark::DoNotOptimize(round.floorY);
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(round.contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PhysicsStepOfABusyRound)->Unit(benchmark::kMicrosecond);

// The worst of it: the first six seconds, with the crates dropping and the ragdolls tumbling, timed
// per step.
void PhysicsStepWhileEverythingLands(benchmark::State& state) {
    constexpr int steps = 240;
    for (auto _ : state) {
        state.PauseTiming();
        auto round = std::make_unique<PhysicsBusyRound>(0);
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i)
            round->step();
        state.PauseTiming();
        round.reset();
        state.ResumeTiming();
    }
    state.counters["per step"] = benchmark::Counter(static_cast<double>(state.iterations()) * steps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhysicsStepWhileEverythingLands)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mrv
