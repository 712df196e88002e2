/*
 * Makes up a guest id and nickname from the wall time and random draws, with fallbacks for a
 * missing random source or clock.
 */
#include "game/utils/GuestAccount.hpp"

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Random.hpp"

#include <chrono>

namespace mrv {

GuestAccount GuestAccount::make(Random* random, const Clock* clock) {
    Random own;
    Random& draw = random ? *random : own;
    const std::int64_t wall =
        clock
            ? clock->wallMs()
            : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // Without a clock the bound is 1, and a draw below 1 leaves 0, so the nickname is "guest_0".
    const std::int64_t sinceStart = clock ? clock->sinceStartMs() : 1;
    GuestAccount account;
    account.accountId = "guest_" + std::to_string(wall) + std::to_string(draw.nextInt(2147483647));
    account.nickname = "guest_" + std::to_string(draw.nextInt(sinceStart));
    return account;
}

} // namespace mrv
