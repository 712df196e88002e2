#pragma once
// The round as the main context sees it: a module context that is added for each map and then asked to load
// the level. When the world is built it sends the module contexts' `READY`.

#include "game/contexts/AbstractModuleContext.hpp"

namespace mrv {

class IGameContext : public AbstractModuleContext {
public:
    /// Starts loading the current map's level resources.
    virtual IGameContext& loadLevelResources() = 0;

protected:
    using AbstractModuleContext::AbstractModuleContext;
};

} // namespace mrv
