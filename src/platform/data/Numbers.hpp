#pragma once
// The two conversions from real numbers that the game allows. Never cast a double to an int directly:
// NaN, infinities and out-of-range values are undefined behaviour there.

#include <cmath>
#include <cstdint>
#include <limits>

namespace mrv {

/// Truncates toward zero and saturates at the int32 range; NaN gives 0.
constexpr std::int32_t toInt32(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

/// Truncates toward zero and saturates at the int64 range; NaN gives 0.
constexpr std::int64_t toInt64(double v) {
    if (!(v == v)) return 0;
    if (v >= 9.2233720368547748e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

/// Rounds half up (2.5 -> 3, -2.5 -> -2), saturating like toInt32.
inline std::int32_t roundHalfUp(double v) { return toInt32(std::floor(v + 0.5)); }

} // namespace mrv
