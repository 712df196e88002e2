/*
 * Defines the closed set of round kinds as compile-time constants, each carrying its id, number of
 * sides and whether it is split into sub-rounds. Code can name a constant directly or turn a
 * stored id into one through the registry, and both ways lead to the same object.
 */
#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>

namespace mrv {

/// The five kinds of round, with their number of sides.
class GameType final : public Enum {
public:
    static const GameType MISSION;
    static const GameType DEATHMATCH;
    static const GameType TEAM_DEATHMATCH;
    static const GameType CAPTURE_THE_FLAG;
    static const GameType ELIMINATION;

    constexpr std::int32_t id() const { return id_; }
    constexpr std::int32_t teamCount() const { return teamCount_; }
    constexpr bool hasSubRounds() const { return hasSubRounds_; }

    /// Every member, for lookups.
    static const EnumRegistry<GameType>& all();
    /// Throws EnumError "Invalid enum id: <id>".
    static const GameType& fromId(std::int32_t id);

private:
    // Private, so no further kinds can be made outside the class. Sub-rounds default to off, and
    // only ELIMINATION turns them on.
    constexpr GameType(std::string_view name, std::int32_t id, std::int32_t teamCount, bool hasSubRounds = false)
        : Enum(name)
        , id_(id)
        , teamCount_(teamCount)
        , hasSubRounds_(hasSubRounds) {}

    std::int32_t id_;
    std::int32_t teamCount_;
    bool hasSubRounds_;
};

// Defined after the class because a class is still incomplete inside its own body and cannot hold
// constexpr objects of itself there. Id 0 is a real kind here, so it cannot double as "no type".
inline constexpr GameType GameType::MISSION{"MISSION", 0, 2};
inline constexpr GameType GameType::DEATHMATCH{"DEATHMATCH", 1, 1};
inline constexpr GameType GameType::TEAM_DEATHMATCH{"TEAM_DEATHMATCH", 2, 2};
inline constexpr GameType GameType::CAPTURE_THE_FLAG{"CAPTURE_THE_FLAG", 3, 2};
inline constexpr GameType GameType::ELIMINATION{"ELIMINATION", 4, 2, true};

} // namespace mrv
