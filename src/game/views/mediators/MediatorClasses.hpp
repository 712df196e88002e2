#pragma once
// Enters the world's mediators that the configuration names into the class registry.

namespace mrv {

class ClassRegistry;

void registerMediatorClasses(ClassRegistry& registry);
/// The round-information mediator and its panels.
void registerRoundInfoClasses(ClassRegistry& registry);

} // namespace mrv
