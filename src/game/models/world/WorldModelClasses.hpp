#pragma once
// Enters the world's models that the model factory builds from a record into the class registry.

namespace mrv {

class ClassRegistry;

void registerWorldModelClasses(ClassRegistry& registry);

} // namespace mrv
