#pragma once
// Lookups of enumeration values by key. Each enumeration lists its values in one constant table
// and picks one failure policy for an unknown key: throw, log and give no value, or fall back.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mrv {

/// A lookup of a key that no value of the enumeration has.
class EnumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws EnumError "Invalid enum id: <id>".
[[noreturn]] void throwInvalidEnumId(std::int64_t id);

/// The value whose `id()` is `id`, or null.
template <typename E>
const E* findEnumById(std::span<const E* const> values, std::int64_t id) {
    for (const E* value : values)
        if (value->id() == id) return value;
    return nullptr;
}

/// The value whose `name()` is `name`, or null.
template <typename E>
const E* findEnumByName(std::span<const E* const> values, std::string_view name) {
    for (const E* value : values)
        if (value->name() == name) return value;
    return nullptr;
}

} // namespace mrv
