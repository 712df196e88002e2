#pragma once
// The object a factory value holds, taken as T: directly when the value holds exactly a T, otherwise through
// its injectable base, so that a subclass handed out under its own type is found too.

#include "core/factory/Injectable.hpp"
#include "core/factory/Value.hpp"

#include <memory>

namespace mrv {

/// Null when the value holds no object, or one that is not a T.
template <typename T>
std::shared_ptr<T> objectAs(const Value& v) {
    if (auto typed = v.get<T>()) return typed;
    if (!v.isObject() || !v.asObject().type->toInjectable) return nullptr;
    Injectable* base = v.asObject().type->toInjectable(v.asObject().pointer.get());
    return std::dynamic_pointer_cast<T>(std::shared_ptr<Injectable>(v.asObject().pointer, base));
}

} // namespace mrv
