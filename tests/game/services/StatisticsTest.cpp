/*
 * Runs a table of results and fractions through progressOf and compares the whole percent that
 * comes back.
 */
#include "game/commands/main/StatisticsCommands.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mrv {
namespace {

TEST(LogMissionProgressCommand, ProgressIsWholePercentHalvesUpAndCapped) {
    struct Case {
        const char* result;
        double fraction;
        int progress;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A half goes up: 0.125 is 12.5 percent and gives 13, while 0.124 gives 12. A "success" gives
    // 100 even at 0.1.
    for (Case c : {Case{"success", 0.1, 100}, Case{"failed", 1.2, 100}, Case{"failed", 0.125, 13},
                   Case{"exit", 0.124, 12}, Case{"exit", 0.005, 1}, Case{"replay", nan, 0}, Case{"failed", 0, 0},
                   Case{"failed", std::numeric_limits<double>::infinity(), 100}})
        EXPECT_EQ(LogMissionProgressCommand::progressOf(c.result, c.fraction), c.progress)
            << c.result << " " << c.fraction;
}

} // namespace
} // namespace mrv
