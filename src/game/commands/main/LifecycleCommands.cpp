/*
 * Returns the heap's free memory to the system with glibc's `malloc_trim`, keeping no spare room
 * at its top.
 */
#include "game/commands/main/LifecycleCommands.hpp"

#include <malloc.h>

namespace mrv {

void CallGarbageCollector::execute() { ::malloc_trim(0); }

} // namespace mrv
