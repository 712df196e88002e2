#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mrv {

/// Writes a number of seconds as the hours, minutes and seconds text of the game's countdowns
/// (offers and discounts use hours, round and mission clocks use total minutes).
class TimeFormatUtils {
public:
    static constexpr std::string_view HHMMSS = "hhmmss";
    static constexpr std::string_view MMSS = "mmss";

    /// "hh:mm:ss", or "mm:ss" with total minutes when `type` is MMSS. Fields below 10 get a leading
    /// zero and larger ones are written in full ("100:00:00"). A countdown that has run past zero
    /// reads as zero rather than as a time before midnight.
    static std::string formatSeconds(std::int64_t seconds, std::string_view type = HHMMSS,
                                     std::string_view delimiter = ":");
};

} // namespace mrv
