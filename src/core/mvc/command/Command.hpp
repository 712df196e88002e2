#pragma once
// Commands hold the behaviour that changes models; guards are the yes/no conditions that decide whether a
// command may run. Both are single instances of their context's factory, injected again before every run with
// that run's named values; state in fields that are not injected survives between runs.

#include "core/factory/Injectable.hpp"

namespace mrv {

class AbstractCommand : public Injectable {
public:
    virtual void execute() {}
    /// Whether the mapper's verbose log reports successful runs and refused guards of this command.
    virtual bool logExecutionSuccess() const { return true; }
    virtual bool logExecutionFail() const { return false; }
};

class AbstractGuards : public Injectable {
public:
    virtual bool allows() const { return false; }
};

using ICommand = AbstractCommand;
using IGuards = AbstractGuards;

} // namespace mrv
