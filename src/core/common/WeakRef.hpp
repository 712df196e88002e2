#pragma once
// Whether a weak reference kept from an earlier call still names a given object: a record of "the object this
// was last done for" asks it before the work is done again.

#include <memory>

namespace mrv {

/// True while `kept`'s object lives and is `object`; false once it is gone, and for a null `object`.
template <typename T, typename U>
bool refersTo(const std::weak_ptr<T>& kept, const std::shared_ptr<U>& object) {
    return !kept.expired() && kept.lock() == object;
}

} // namespace mrv
