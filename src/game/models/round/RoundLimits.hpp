#pragma once
// The limits of the rounds that the in-process server makes by join-or-create. The play screen's cards
// announce them for the offline practice, so that a card promises the round the player then gets.

namespace mrv::RoundLimits {

inline constexpr int DEATHMATCH_TIME_SEC = 120;
inline constexpr int TEAM_DEATHMATCH_SCORE = 15;
inline constexpr int OTHER_SCORE = 5;

// The online arena's rounds, which the play screen's cards announce in the career: the game server's own limits.
inline constexpr int ONLINE_DEATHMATCH_TIME_SEC = 180;
inline constexpr int ONLINE_TEAM_DEATHMATCH_SCORE = 25;

} // namespace mrv::RoundLimits
