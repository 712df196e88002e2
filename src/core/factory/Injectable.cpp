/*
 * Turns the number a mapping holds into the C++ type of the field that receives it, refusing any
 * other kind of value and leaving the field as it was.
 */
#include "core/factory/Injectable.hpp"

#include "platform/data/Numbers.hpp"

#include <limits>

namespace mrv {

bool Autowired<WholeOrReal, false>::Part::assign(const Value& v) {
    if (!v.isNumber()) return false;
    // The integer half stores as an integer field does, losing a fraction a setting may carry.
    value = type() == typeKey<IntKind>() ? double(toInt32(v.asNumber())) : v.asNumber();
    set = true;
    return true;
}

} // namespace mrv

namespace mrv::detail {

bool storeNumber(const Value& v, double& out) {
    if (!v.isNumber()) return false;
    out = v.asNumber();
    return true;
}

bool storeNumber(const Value& v, std::int32_t& out) {
    if (!v.isNumber()) return false;
    out = toInt32(v.asNumber());
    return true;
}

bool storeNumber(const Value& v, std::uint32_t& out) {
    if (!v.isNumber()) return false;
    double d = v.asNumber();
    // The tests come before the conversion so that out-of-range input is clamped: -2 and NaN (the
    // only value unequal to itself) give 0, and 5e9 gives 4294967295.
    out = d <= 0 || d != d    ? 0u
          : d >= 4294967295.0 ? std::numeric_limits<std::uint32_t>::max()
                              : std::uint32_t(toInt64(d));
    return true;
}

bool storeNumber(const Value& v, std::int64_t& out) {
    if (!v.isNumber()) return false;
    out = toInt64(v.asNumber());
    return true;
}

} // namespace mrv::detail
