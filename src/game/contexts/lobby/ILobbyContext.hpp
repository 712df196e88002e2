#pragma once
// The lobby as the main context sees it: a module context with no operations of its own. The main context asks
// the context factory for this interface; the class registry supplies the implementation.

#include "game/contexts/AbstractModuleContext.hpp"

namespace mrv {

class ILobbyContext : public AbstractModuleContext {
protected:
    // Declared, so that the implicit public one does not let the factory make a bare interface.
    ILobbyContext() = default;
    using AbstractModuleContext::AbstractModuleContext;
};

} // namespace mrv
