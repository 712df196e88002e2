#pragma once
// A model whose message runs a guarded command with a named value from its row: the per-frame path of every player
// action, set up once for the test that proves it allocates nothing and the benchmark that times it.

#include "core/mvc/command/Command.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "core/mvc/model/Model.hpp"

#include <memory>

namespace mrv::test {

struct DispatchMessage {
    static constexpr MessageType MOVE{"MOVE"};
};

class StepModel final : public AbstractModel {
public:
    void move(int step) { notify(DispatchMessage::MOVE, step); }
};

class StepModelPresentGuards final : public AbstractGuards {
public:
    Autowired<const StepModel> model{this};
    bool allows() const override { return model.get() != nullptr; }
};

/// Adds 2 to `sum` a run when its row says `fast`, else 1.
class StepCommand final : public AbstractCommand {
public:
    Autowired<StepModel> model{this};
    Autowired<bool> fast{this, "fast", orElse(false)};
    static inline long sum = 0;
    void execute() override { sum += *fast ? 2 : 1; }
    bool logExecutionSuccess() const override { return false; }
};

class DispatchContext final : public AbstractContext {};

/// The factory, the context and the model, with MOVE mapped to `StepCommand` (`fast` set) behind
/// `StepModelPresentGuards`; the factory is cleared when it goes.
class GuardedDispatch {
public:
    GuardedDispatch()
        : factory(std::make_shared<AppFactory>()) {
        factory->mapObject<IAppFactory>(factory);
        context = factory->get<DispatchContext>();
        context->setMergeMessageDataAndMappingData(true);
        model = std::make_shared<StepModel>();
        factory->mapObject<StepModel>(model);
        factory->mapObject<const StepModel>(model);
        context->addModel(model);
        context->map(DispatchMessage::MOVE, classKey<StepCommand>(), Json{{"fast", true}}, false, true)
            .addGuards<StepModelPresentGuards>();
    }
    ~GuardedDispatch() { factory->clear(); }
    GuardedDispatch(const GuardedDispatch&) = delete;
    GuardedDispatch& operator=(const GuardedDispatch&) = delete;

    std::shared_ptr<AppFactory> factory;
    std::shared_ptr<DispatchContext> context;
    std::shared_ptr<StepModel> model;
};

} // namespace mrv::test
