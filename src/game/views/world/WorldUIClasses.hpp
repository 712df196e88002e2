#pragma once
// Enters the world's display components that the UI factory pools into the class registry: how each is made
// from its constructor argument (a clip, an emitter or the prop bundle) and, where the pool has one, its busy
// getter. The pool manager registers the pools by these names.

namespace mrv {

class ClassRegistry;

void registerWorldUIClasses(ClassRegistry& registry);

} // namespace mrv
