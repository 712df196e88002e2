// Dispatching a model's message to a guarded command, the per-frame path of every player action, allocates nothing
// once the command and its guard exist, and takes well under a microsecond in an optimised build.

#include "core/mvc/command/Command.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "core/mvc/model/Model.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace mrv {
namespace {

struct CostMessage {
    static constexpr MessageType MOVE{"MOVE"};
};

class StepModel final : public AbstractModel {
public:
    void move(int step) { notify(CostMessage::MOVE, step); }
};

class StepModelPresentGuards final : public AbstractGuards {
public:
    Autowired<const StepModel> model{this};
    bool allows() const override { return model.get() != nullptr; }
};

class StepCommand final : public AbstractCommand {
public:
    Autowired<StepModel> model{this};
    Autowired<bool> fast{this, "fast", orElse(false)};
    static inline long sum = 0;
    void execute() override { sum += *fast ? 2 : 1; }
    bool logExecutionSuccess() const override { return false; }
};

class CostContext final : public AbstractContext {};

TEST(DispatchCost, AGuardedCommandRunsWithoutAllocatingInUnderAMicrosecond) {
    auto factory = std::make_shared<AppFactory>();
    factory->mapObject<IAppFactory>(factory);
    auto context = factory->get<CostContext>();
    context->setMergeMessageDataAndMappingData(true);
    auto model = std::make_shared<StepModel>();
    factory->mapObject<StepModel>(model);
    factory->mapObject<const StepModel>(model);
    context->addModel(model);
    context->map(CostMessage::MOVE, classKey<StepCommand>(), Json{{"fast", true}}, false, true)
        .addGuards<StepModelPresentGuards>();
    StepCommand::sum = 0;
    model->move(1); // the first run creates the command, the guard and the named-value slots
    ASSERT_EQ(StepCommand::sum, 2) << "the row's data reaches the command";

    constexpr int kRuns = 200000;
    const auto start = std::chrono::steady_clock::now();
    long allocations = 0;
    {
        test::AllocationCounter counter;
        for (int i = 0; i < kRuns; ++i)
            model->move(1);
        allocations = counter.count();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(StepCommand::sum, 2 + 2L * kRuns) << "every dispatch ran the command";
    EXPECT_EQ(allocations, 0);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
    EXPECT_LT(seconds / kRuns, 1e-6) << "mean time per dispatch";
#else
    (void)seconds; // instrumented builds are not timed
#endif
    factory->clear();
}

} // namespace
} // namespace mrv
