#pragma once
// The two number tests of data files, where a real can arrive as the text "NaN".

#include "platform/data/Json.hpp"

namespace mrv {

/// True exactly when `value` is NaN.
constexpr bool isNaNN(double value) { return value != value; }

/// A number is returned as it is; the text "NaN" gives NaN; anything else (absent, null, other
/// text, a flag) gives 0. Physics materials use it so that a level file can carry NaN.
double getNumberValue(const Json& value);

} // namespace mrv
