#pragma once
// The made-up account of a player who logs in without the register form: the id joins the wall time to a draw, the
// nickname a draw below the time since start.

#include <string>

namespace mrv {

class Clock;
class Random;

struct GuestAccount {
    std::string accountId;
    std::string nickname;

    /// Draws from `random` and reads `clock`; without them, from a random source of its own and the system clock.
    static GuestAccount make(Random* random, const Clock* clock);
};

} // namespace mrv
