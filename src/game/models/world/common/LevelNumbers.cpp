/*
 * Reads loosely written numbers and bit sets out of JSON objects, settling on a plain value where
 * the member is no number.
 */
#include "game/models/world/common/LevelNumbers.hpp"

#include "platform/data/Numbers.hpp"

#include <limits>

namespace mrv {

double levelNumber(const Json& object, std::string_view key, double fallback) {
    const JsonReader r(object);
    if (!r.has(key)) return fallback;
    const Json& value = r.at(key);
    if (value.is_number()) return value.get<double>();
    if (value.is_string() && value.get<std::string>() == "NaN") return std::numeric_limits<double>::quiet_NaN();
    // A member that is present but unusable, such as the text "12", gives 0 and not the fallback.
    return 0.0;
}

std::int32_t levelBits(const Json& object, std::string_view key, std::int32_t fallback) {
    const Json& value = JsonReader(object).at(key);
    if (!value.is_number()) return fallback;
    const std::int64_t wide = value.is_number_integer() ? value.get<std::int64_t>() : toInt64(value.get<double>());
    // Going through the unsigned type keeps the low 32 bits, so 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

} // namespace mrv
