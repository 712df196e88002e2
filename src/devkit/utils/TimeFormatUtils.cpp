/*
 * Splits a count of seconds into fields and joins them with the delimiter, folding the hours into
 * the minutes for the short form.
 */
#include "devkit/utils/TimeFormatUtils.hpp"

#include <cstdint>
#include <fmt/format.h>

namespace mrv {

namespace {
// The 2 is a minimum width, so 5 gives "05" and 125 stays "125".
void appendField(std::string& out, std::int64_t value) { fmt::format_to(std::back_inserter(out), "{:02}", value); }
} // namespace

std::string TimeFormatUtils::formatSeconds(std::int64_t seconds, std::string_view type, std::string_view delimiter) {
    const std::int64_t total = seconds < 0 ? 0 : seconds;
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    const std::int64_t secs = total % 60;

    std::string out;
    // 3725 seconds give "62:05" here and "01:02:05" below; a `type` other than MMSS takes the long
    // form.
    if (type == MMSS) {
        appendField(out, hours * 60 + minutes);
    } else {
        appendField(out, hours);
        out += delimiter;
        appendField(out, minutes);
    }
    out += delimiter;
    appendField(out, secs);
    return out;
}

} // namespace mrv
