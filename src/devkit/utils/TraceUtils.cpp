/*
 * Builds the prefix only when `MRV_DEBUG_LOG` is defined.
 */
#include "devkit/utils/TraceUtils.hpp"

namespace mrv {

std::string TraceUtils::traceCallerClassName([[maybe_unused]] std::string_view owner) {
#ifdef MRV_DEBUG_LOG
    std::string prefix;
    // The 4 covers both brackets, the colon and the space.
    prefix.reserve(owner.size() + 4);
    prefix += '[';
    prefix += owner;
    prefix += "]: ";
    return prefix;
#else
    return {};
#endif
}

} // namespace mrv
