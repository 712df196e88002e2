#pragma once
// How the level physics files' numbers read where the format is lenient.

#include "platform/data/Json.hpp"

#include <cstdint>
#include <string_view>

namespace mrv {

/// The member `key` of `object` as a number: the text "NaN" is not-a-number, any other non-number
/// is 0, and an absent member (or a non-object) gives `fallback`.
double levelNumber(const Json& object, std::string_view key, double fallback);

/// The member `key` as a 32-bit bit set, `fallback` when it is no number. Values beyond the signed
/// range wrap, so 4294967295 is every bit, as -1 is.
std::int32_t levelBits(const Json& object, std::string_view key, std::int32_t fallback);

} // namespace mrv
