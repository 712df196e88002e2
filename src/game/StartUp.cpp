#include "game/StartUp.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

int runGame(int, char**) {
    log("StartUp", "MRV {}", MRV_VERSION);
    return 0;
}

} // namespace mrv
