#pragma once
// The in-process game server's classes that data names: the server context for the offline connection and the
// round rules that map specs name by alias.

namespace mrv {

class ClassRegistry;

void registerServerClasses(ClassRegistry& registry);

} // namespace mrv
