#pragma once

namespace mrv {

class ClassRegistry;

/// The guards that level scripts name in a map command's "guardList", under their aliases.
void registerGuardClasses(ClassRegistry& registry);

} // namespace mrv
