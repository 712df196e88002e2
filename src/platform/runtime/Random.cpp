/*
 * Seeds the generator from two device draws, the first filling the high half.
 */
#include "platform/runtime/Random.hpp"

namespace mrv {

Random::Random() {
    std::random_device rd;
    engine_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

Random& fallbackRandom() {
    static Random own;
    return own;
}

} // namespace mrv
