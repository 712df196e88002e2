/*
 * Registers two view classes, each under an interface name and a class name, so that a lookup by
 * either name leads to the same C++ class.
 */
#include "game/views/mediators/MediatorClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"

namespace mrv {

void registerMediatorClasses(ClassRegistry& r) {
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.IPhysDebugView");
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.PhysDebugView");
    r.add<InGameUIView>("com.tarvo.mrv.views.mediators.inGameUI.IInGameUIView");
    r.add<InGameUIView>("com.tarvo.mrv.views.mediators.inGameUI.InGameUIView");
}

} // namespace mrv
