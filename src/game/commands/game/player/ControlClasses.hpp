#pragma once
// Enters the player-control classes that data names (the command list's commands) into the class registry.

namespace mrv {

class ClassRegistry;

void registerControlClasses(ClassRegistry& registry);

} // namespace mrv
