/*
 * Checks the id and name lookups of the game's session enums, whose members are fixed objects
 * compared by address. Mod and GameType lookups throw an EnumError for an unknown id, while Team
 * gives a null pointer, so callers have to handle the two in different ways. The last test pins
 * the name texts, since they go into larger strings.
 */
#include "core/common/EnumError.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/TradeEnums.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace mrv {
namespace {

// Turns a failed lookup into its message so that it can be compared as text. A lookup that
// succeeds gives "no error", which fails the comparison legibly; other exception types pass
// through.
std::string enumErrorText(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const EnumError& error) {
        return error.what();
    }
    return "no error";
}

TEST(AppEnums, ModLookupAndFlags) {
    EXPECT_EQ(&Mod::fromId(2), &Mod::CAREER);
    EXPECT_EQ(&Mod::fromId(-1), &Mod::ARENA_SP);
    EXPECT_EQ(enumErrorText([] { Mod::fromId(0); }), "Invalid enum id: 0");
    EXPECT_EQ(enumErrorText([] { Mod::fromId(4); }), "Invalid enum id: 4");

    // Holds a reference, not a copy, because the loop compares the member's address with the one
    // the lookup returns.
    struct Row {
        const Mod& mod;
        bool online, arena, career, single;
    };
    const Row rows[] = {{Mod::ARENA_SP, false, true, false, false},
                        {Mod::ARENA_MP, true, true, false, false},
                        {Mod::CAREER, true, false, true, false},
                        {Mod::SINGLE, false, false, false, true}};
    for (const Row& r : rows) {
        EXPECT_EQ(&Mod::fromId(r.mod.id()), &r.mod);
        EXPECT_EQ(r.mod.isOnline(), r.online) << r.mod.name();
        EXPECT_EQ(r.mod.isArena(), r.arena) << r.mod.name();
        EXPECT_EQ(r.mod.isCareer(), r.career) << r.mod.name();
        EXPECT_EQ(r.mod.isSingle(), r.single) << r.mod.name();
    }
}

TEST(AppEnums, GameTypeLookupAndSides) {
    EXPECT_EQ(&GameType::fromId(4), &GameType::ELIMINATION);
    // Ids 0 to 4 have no gap. ELIMINATION is the one with sub-rounds and DEATHMATCH the one with a
    // single team.
    for (std::int32_t id = 0; id <= 4; ++id) {
        const GameType& type = GameType::fromId(id);
        EXPECT_EQ(type.id(), id);
        EXPECT_EQ(type.hasSubRounds(), &type == &GameType::ELIMINATION) << type.name();
        EXPECT_EQ(type.teamCount(), &type == &GameType::DEATHMATCH ? 1 : 2) << type.name();
    }
    EXPECT_EQ(enumErrorText([] { GameType::fromId(5); }), "Invalid enum id: 5");
    EXPECT_EQ(enumErrorText([] { GameType::fromId(-1); }), "Invalid enum id: -1");
}

TEST(AppEnums, TeamLookupGivesNoValueForUnknownIds) {
    EXPECT_EQ(Team::fromId(1), &Team::BLUE);
    EXPECT_EQ(Team::fromId(0), &Team::NOT_SPECIFIED);
    EXPECT_EQ(Team::fromId(3), nullptr);
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(Team::fromId(-2147483647 - 1), nullptr);
}

TEST(AppEnums, NamesAreTheIdentifiers) {
    EXPECT_EQ(fmt::format("{}_{}", GameType::DEATHMATCH.toString(), 7), "DEATHMATCH_7");
    std::string team = Team::BLUE.toString();
    std::transform(team.begin(), team.end(), team.begin(), ::tolower);
    EXPECT_EQ("sub_round_winner_" + team, "sub_round_winner_blue");
    EXPECT_EQ(RoundState::WARM_UP.name(), "WARM_UP");
    EXPECT_EQ(RoundLimitType::SCORE.name(), "SCORE");
    EXPECT_EQ(Currency::GOLD.name(), "GOLD");
    EXPECT_EQ(BusinessOperationType::UNEQUIP_WEAPON.name(), "UNEQUIP_WEAPON");
    EXPECT_EQ(RentOption::FOREVER.id(), 4);
    EXPECT_EQ(RentOption::FOR_5_DAYS.id(), 2);
    // Identity, not name, decides equality.
    EXPECT_TRUE(Mod::CAREER == Mod::fromId(2));
    // The casts compare the two as plain Enum objects, since equality must also tell members of
    // different enum types apart.
    EXPECT_FALSE(static_cast<const Enum&>(Mod::SINGLE) == static_cast<const Enum&>(GameType::MISSION));
}

} // namespace
} // namespace mrv
