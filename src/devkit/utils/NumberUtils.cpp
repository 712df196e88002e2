/*
 * Tests the JSON type before reading, so the text comparison is reached only when the value is a
 * string.
 */
#include "devkit/utils/NumberUtils.hpp"

#include <limits>

namespace mrv {

double getNumberValue(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string() && value.get_ref<const std::string&>() == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    return 0.0;
}

} // namespace mrv
