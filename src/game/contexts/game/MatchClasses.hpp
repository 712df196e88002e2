#pragma once
// Enters the classes of the match flow (the game context, its commands that data names, the level extensions)
// into the class registry.

namespace mrv {

class ClassRegistry;

void registerMatchClasses(ClassRegistry& registry);

} // namespace mrv
