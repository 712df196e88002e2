#pragma once
// The error of an enumeration lookup that finds no member. Each enumeration picks one policy for
// an unknown key: throw this, log and give no value, or fall back to a fixed member.

#include <cstdint>
#include <stdexcept>

namespace mrv {

class EnumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws EnumError "Invalid enum id: <id>".
[[noreturn]] void throwInvalidEnumId(std::int64_t id);

} // namespace mrv
