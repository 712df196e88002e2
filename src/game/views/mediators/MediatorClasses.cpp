#include "game/views/mediators/MediatorClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"

namespace mrv {

void registerMediatorClasses(ClassRegistry& r) {
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.IPhysDebugView");
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.PhysDebugView");
}

} // namespace mrv
