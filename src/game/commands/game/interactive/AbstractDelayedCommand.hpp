#pragma once
// Base of the runners of level scripts: each turns a list of map commands into command runs through the game
// context's command mapper, at once or after each record's delay on the frame clock. Every run gets its own copy
// of a record's parameters, with "userId" defaulting to the runner's user as it was when the list started.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/map/MapCommandVo.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class FrameClock;

class AbstractDelayedCommand : public AbstractAppCommand {
public:
    ~AbstractDelayedCommand() override;

    void execute() override;
    /// Cancels every delayed record of this runner that has not run yet.
    void stopDelayedCalls();
    /// Delayed records still waiting.
    int pendingDelayedCalls() const;

protected:
    /// The list to run, or null when there is none; it stays as it is while it runs.
    virtual std::shared_ptr<const MapCommandVoList> getCommandList();

private:
    void runRecord(const MapCommandVo& record, const Json& params);

    Autowired<ICommandMapper> commandMapper{this};
    Autowired<FrameClock> frameClock{this};
    Autowired<std::int32_t> userId{this, "userId", orElse(0)};
    // The clock the pending records wait on, kept for cancelling after a re-injection.
    FrameClock* pendingClock_ = nullptr;
    ICommandMapper* mapper_ = nullptr;
};

} // namespace mrv
