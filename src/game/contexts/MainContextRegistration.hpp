#pragma once
// Classes of the main context and its app-wide models that configuration files and the context factory name.

namespace mrv {

class ClassRegistry;

void registerMainContextClasses(ClassRegistry& registry);

} // namespace mrv
