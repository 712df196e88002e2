// Dispatching a model's message to a guarded command: the per-frame path of every player action.
#include "support/AllocationCounter.hpp"
#include "support/GuardedDispatch.hpp"

#include <benchmark/benchmark.h>

namespace mrv {
namespace {

void DispatchToGuardedCommand(benchmark::State& state) {
    test::GuardedDispatch dispatch;
    test::StepModel& model = *dispatch.model;
    model.move(1); // first run creates the singletons and the named-value slots
    test::AllocationCounter counter;
    for (auto _ : state)
        model.move(1);
    state.counters["allocations_per_dispatch"] =
        double(counter.count()) / double(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(DispatchToGuardedCommand);

} // namespace
} // namespace mrv
