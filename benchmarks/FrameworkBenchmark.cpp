// Dispatching a model's message to a guarded command: the per-frame path of every player action.
#include "core/mvc/command/Command.hpp"
#include "core/mvc/context/AbstractContext.hpp"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// Counting replacements of the global allocation functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mrv {
namespace {

struct BenchMessage {
    static constexpr MessageType MOVE{"MOVE"};
};

class MoveModel final : public AbstractModel {
public:
    void move(int step) { notify(BenchMessage::MOVE, step); }
};

class AliveGuards final : public AbstractGuards {
public:
    Autowired<const MoveModel> model{this};
    bool allows() const override { return model.get() != nullptr; }
};

class MoveCommand final : public AbstractCommand {
public:
    Autowired<MoveModel> model{this};
    Autowired<bool> fast{this, "fast", orElse(false)};
    long sum = 0;
    void execute() override { sum += *fast ? 2 : 1; }
    bool logExecutionSuccess() const override { return false; }
};

class BenchContext final : public AbstractContext {};

void DispatchToGuardedCommand(benchmark::State& state) {
    auto factory = std::make_shared<AppFactory>();
    factory->mapObject<IAppFactory>(factory);
    auto context = factory->get<BenchContext>();
    context->setMergeMessageDataAndMappingData(true);
    auto model = std::make_shared<MoveModel>();
    factory->mapObject<MoveModel>(model);
    factory->mapObject<const MoveModel>(model);
    context->addModel(model);
    context->map(BenchMessage::MOVE, classKey<MoveCommand>(), Json{{"fast", true}}, false, true)
        .addGuards<AliveGuards>();
    model->move(1); // first run creates the singletons and the named-value slots
    long before = allocations.load();
    for (auto _ : state)
        model->move(1);
    state.counters["allocations_per_dispatch"] =
        double(allocations.load() - before) / double(state.iterations() ? state.iterations() : 1);
    factory->clear();
}
BENCHMARK(DispatchToGuardedCommand);

} // namespace
} // namespace mrv
