#pragma once
// The stand-in's career lobby: one account, kept between requests, that the shop, the inventory, the lobby's
// lists and the rounds played change. Prices are the catalogue's; items bought are owned for good and worn as the
// game wears them at once. The account is written to the round server's save slot after every change, so that the
// next personal-data answer is the account as it is now; an account found in that slot at start, with its days of
// login, is the one the lobby goes on with.

#include "platform/data/Json.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace mrv {
class SaveModel;
class Skill;
} // namespace mrv

namespace mrv::standin {

class CareerLobby {
public:
    /// Milliseconds since 1970 (UTC), by which logins are dated.
    using WallClock = std::function<std::int64_t()>;

    /// `user` is the account to start from (the default user file's "user"), `catalogue` the items' catalogue.
    /// An account without "currentProfile" is a newcomer's: its first profile, `firstProfile`, is made when the
    /// client chooses it. Without `wallClock`, the system's.
    CareerLobby(Json user, Json catalogue, SaveModel& save, Json firstProfile = Json::object(),
                WallClock wallClock = {});

    /// The experience at which a profile of that level reaches the next one.
    static int nextLevelExp(int level);
    static constexpr int kMaxLevel = 30;

    /// Whether the lobby answers the action itself.
    static bool handles(int actionId);
    /// The answer's data for a request of the lobby, or nothing when the round server plays it.
    std::optional<Json> answer(int actionId, const Json& request);
    const Json& account() const { return account_; }
    /// The account's player as the lobby's list of who is in chat shows it.
    Json lobbyUser() const;
    /// Whether the account has no profile yet; its personal data is then the lobby's to answer.
    bool awaitingFirstProfile() const { return awaitingFirstProfile_; }
    /// A newcomer's account takes the name the login names: the account the registration made has none of its own
    /// yet. So does an account without an id, which takes the login's id as well.
    void nameNewcomer(const std::string& accountId, const std::string& nickname);
    /// The personal data of an account without a profile.
    Json personalData() const { return Json{{"result", "OK"}, {"user", account_}}; }
    /// What the server pushes of its own accord once a login has fetched the personal data: the daily bonus at the
    /// first login of a day (the next day of the table after a day in a row, the first after a gap; its prize is
    /// credited at once, the new balances following as money received), the account's achievements and, when one
    /// is planned, the maintenance announcement. Pairs of action id and data.
    std::vector<std::pair<int, Json>> afterLogin(int maintenanceInSeconds);

    /// What one finished round gave the account's player.
    struct RoundResult {
        int silver = 0; ///< earned in the round: kills, the win and the completion
        int exp = 0;    ///< the same in experience
        int frags = 0, deaths = 0;
        int bestSpree = 0; ///< the longest run of kills without a death
        bool won = false;
        bool teams = false; ///< a round of two sides
    };
    /// Credits a finished round: balance, experience and the levels it reaches (a skill point each), the
    /// profile's totals and the achievements the server judges.
    void creditRound(const RoundResult& result);
    /// Unlocks an achievement that the game judges itself.
    void unlockAchievement(int achievementId);

    /// Entering a contest, created (the request's stake) or joined (the listed room's): the stake is taken off the
    /// account. The contest's map, or the refusal to answer with when the room is unknown or the money short.
    struct ContestEntry {
        int mapId = 0;
        std::optional<Json> refusal;
    };
    ContestEntry enterContest(bool creating, const Json& request);

private:
    Json balances(Json extra = Json::object()) const;
    Json rent(const char* list, const char* idKey, const char* catalogueList, const Json& request);
    Json equip(const char* list, const char* idKey, int id);
    Json sell(const char* list, const char* idKey, const char* catalogueList, int id);
    Json repair(int armorId);
    Json upgrade(int weaponId, int skillId);
    Json changeSkill(int skillId, bool raise);
    Json chat(const Json& request) const;
    static Json contests();
    Json lobbyUsers() const;
    static Json chatHistory();
    Json claimAchievement(int achievementId);
    Json shareReward();
    Json chooseFirstProfile(const Json& request);
    Json linkAccount(const Json& request);
    /// The account takes `nickname`, unless it is empty (a request that names nobody keeps the name); whether it did.
    bool rename(const std::string& nickname);
    void countLoginDay(bool inARow);
    /// Moves every locked achievement of the series to the progress `next` gives, unlocking those that reach their
    /// target.
    void advanceAchievements(std::string_view series, const std::function<int(int)>& next);
    void unlock(Json& record);
    int skill(const Skill& which, const char* key);
    bool allowed(const Json& item);
    void wear(const char* list, const char* idKey, int id);
    Json& profile() { return account_["currentProfile"]; }
    void store();

    Json account_;
    Json catalogue_;
    Json firstProfile_;
    bool awaitingFirstProfile_ = false;
    SaveModel* save_;
    WallClock wallClock_;
    int bonusDay_ = 0;                     ///< the day of the daily bonus table reached by the latest login day
    std::optional<std::int64_t> loginDay_; ///< the day (since 1970, UTC) of the latest login
};

} // namespace mrv::standin
