/*
 * Marks an object disposed on the first call; a second call logs and throws std::logic_error.
 */
#include "core/common/Disposable.hpp"

#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

void AbstractDisposable::dispose() {
    if (disposed_) {
        log("AbstractDisposable", "Object already disposed!");
        throw std::logic_error("Object already disposed!");
    }
    disposed_ = true;
}

} // namespace mrv
