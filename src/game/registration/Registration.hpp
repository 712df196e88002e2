#pragma once
// The classes that data names (configuration files, aliases, the command list), entered in the class registry
// feature by feature before the configuration is read.

namespace mrv {

class ClassRegistry;

/// Registers every class the build makes reachable by qualified name or alias.
void registerClasses(ClassRegistry& registry);

} // namespace mrv
