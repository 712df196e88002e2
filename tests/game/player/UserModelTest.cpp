/*
 * Drives a user model through its setters and through whole records, and checks both the state it
 * ends in and the messages it sends. SetUp attaches a recorder to a fresh model before any data
 * arrives, so its counts include what setData sends unless a test resets them. Records come from
 * userRecord, which adds owned weapons and then fills the gaps from the catalogue. The achievement
 * tests depend on order: the first record decides which achievements are listed, and later ones
 * just update those. The last test covers the list that holds users by id.
 */
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;
using Msg = UserModelMessage;

class User : public testing_player::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        user = build<UserModel>();
        record(*user,
               {&Msg::SILVER_AMOUNT_CHANGED, &Msg::GOLD_AMOUNT_CHANGED, &Msg::ACCOUNT_ID_SPECIFIED,
                &Msg::NICKNAME_SPECIFIED, &Msg::PERSONAL_DATA_POPULATED, &Msg::CURRENT_PROFILE_SPECIFIED,
                &Msg::HAS_PAYMENTS_CHANGED},
               got);
    }
    /// A user record with the stored profile, completed as the personal-data answer is.
    Json userRecord(const char* achievements, int weaponsOwned = 0) {
        // The amounts here are the baseline for the tests below: 100 silver, 20 gold, and 2 + 3
        // wins.
        Json user = parse(R"({"id": 5, "accountId": "acc", "nickname": "Nick", "silver": 100, "gold": 20,
                              "userStats": {"totalKills": 7, "dmWins": 2, "tdmWins": 3}, "userRating": {"globalRating": 4}})");
        user["achievements"] = parse(achievements);
        Json profile = parse(testing_player::profileRecord);
        // Counts the ids passed so far, so the first weaponsOwned of them are added: 0 adds none
        // and 4 adds all four.
        int extra = 0;
        for (int id : {21, 30, 60, 100})
            if (extra++ < weaponsOwned) profile["weapons"].push_back(Json{{"weaponId", id}, {"rentForever", true}});
        // Runs after the extra weapons are added, so they are already in the profile when the gaps
        // are filled.
        PopulateUserUtils::populateWithMissingItems(&profile, *catalogue);
        user["currentProfile"] = std::move(profile);
        return user;
    }

    std::shared_ptr<UserModel> user;
    Recorder got;
};

TEST_F(User, MoneyAndAccountSetters) {
    user->setData(UserVo(userRecord("[]")));
    // Drops whatever setData recorded; the listeners stay attached and go on writing to the same
    // object.
    got = {};
    user->setSilver(70);
    user->setSilver(70);
    user->setGold(25);
    EXPECT_EQ(got["SILVER_AMOUNT_CHANGED"], 1);
    EXPECT_EQ(got["GOLD_AMOUNT_CHANGED"], 1);
    ASSERT_EQ(got.data.size(), 2u);
    // The message carries the difference and not the new amount: 70 - 100 = -30 for silver, then
    // 25 - 20 = 5 for gold. The repeated setSilver(70) adds no entry.
    EXPECT_EQ(got.data[0].asNumber(), -30);
    EXPECT_EQ(got.data[1].asNumber(), 5);

    user->setAccountId("acc");
    user->setAccountId("acc");
    user->setAccountId("other", true);
    EXPECT_EQ(got["ACCOUNT_ID_SPECIFIED"], 2) << "sent again for the same id, never when silent";
    EXPECT_EQ(user->accountId(), "other");
    // The nickname follows the account id: setting the same value again still sends a message.
    user->setNickname("Nick").setNickname("Nick");
    EXPECT_EQ(got["NICKNAME_SPECIFIED"], 2);
    // Unlike the two setters above, this one speaks up just on a change. The record has no
    // hasPayments, so false changes nothing and only the first true counts.
    user->setHasPayments(false).setHasPayments(true).setHasPayments(true);
    EXPECT_EQ(got["HAS_PAYMENTS_CHANGED"], 1);
    user->setPassword("secret");
    // Searches the whole text for the value, so the password would be found under any key.
    EXPECT_EQ(user->json().dump().find("secret"), std::string::npos) << "the password stays out of every record";
}

TEST_F(User, SetDataReplacesTheProfileAndUpdatesAchievements) {
    user->setData(UserVo(userRecord(R"([{"id": 1, "achievementId": 26, "progressValue": 1},
                                         {"id": 2, "achievementId": 5}, {"id": 3, "achievementId": 404}])")));
    EXPECT_EQ(got["PERSONAL_DATA_POPULATED"], 1);
    EXPECT_EQ(got["SILVER_AMOUNT_CHANGED"], 0) << "reading a record sends no change messages";
    EXPECT_TRUE(user->personalDataPopulated());
    ASSERT_EQ(user->achievementListImmutable().size(), 1u) << "disabled and unknown achievements are skipped";
    const UserStatsModel* stats = user->statsModelImmutable();
    // The total is the sum of both modes, 2 + 3.
    EXPECT_EQ(stats->totalWins(), 5);
    EXPECT_EQ(stats->globalRating(), 4);
    const ProfileModel* first = user->currentProfileImmutable();
    ASSERT_NE(first, nullptr);
    // A running discount countdown must end with its profile.
    catalogue->getWeaponSpecById(21)->update(
        parse(R"({"discountUnits": -1, "discountPercent": 0.2, "discountTimeLeft": 60000})"));

    user->setData(UserVo(userRecord(R"([{"id": 1, "achievementId": 26, "unlockedDate": 1, "progressValue": 0},
                                         {"id": 4, "achievementId": 17}])")));
    // Fetched after the second setData, as the first profile's weapon models go away with their
    // profile.
    const ProfileWeaponModel* beretta = user->currentProfileImmutable()->getWeaponByIdImmutable(21);
    EXPECT_TRUE(timer->contains(beretta));
    for (int second = 0; second < 3; ++second)
        timer->advance(1000);
    EXPECT_DOUBLE_EQ(beretta->currentDiscountTimeLeft(), 52000);
    // The profile is replaced but the statistics are updated in place, so a pointer to them stays
    // good across setData.
    EXPECT_EQ(user->statsModelImmutable(), stats) << "the same statistics model";
    ASSERT_EQ(user->achievementListImmutable().size(), 1u) << "an achievement the first record lacked does not appear";
    const UserAchievementModel& jumps = *user->achievementListImmutable()[0];
    EXPECT_TRUE(jumps.isUnlocked());
    // The record says 0, yet the unlock date takes precedence and the target of 3 is shown.
    EXPECT_EQ(jumps.progress(), 3) << "an unlocked achievement shows its target";
    // The achievement is unlocked and its record has no rewardReceived, so the reward is still to
    // be collected.
    EXPECT_TRUE(user->hasPendingAchievementsRewards());

    // Clearing drops the profile but keeps the achievement list.
    user->clearData();
    EXPECT_EQ(user->currentProfileImmutable(), nullptr);
    EXPECT_EQ(user->json()["currentProfile"], Json());
    EXPECT_EQ(user->achievementListImmutable().size(), 1u);
}

TEST_F(User, WeaponOwningAchievementsCountOwnedWeapons) {
    // The record owns 3 weapons; nine more bring it to 12 - the fixture catalogue only has 7, so count what is owned.
    user->setData(UserVo(userRecord(R"([{"achievementId": 17}, {"achievementId": 18}])", 4)));
    const auto& list = user->achievementListImmutable();
    ASSERT_EQ(list.size(), 2u);
    // The stored profile's 3 weapons plus the 4 added ones. Both achievements show this count up
    // to their target: min(7, 5) = 5 and min(7, 10) = 7.
    EXPECT_EQ(user->currentProfileImmutable()->rentedWeaponsCount(), 7);
    EXPECT_EQ(list[0]->progress(), 5) << "capped at the target of 5";
    EXPECT_EQ(list[1]->progress(), 7);
    EXPECT_EQ(list[0]->spec()->targetValue(), 5) << "the catalogue entry takes the target";
    EXPECT_EQ(list[1]->spec()->targetValue(), 10);

    // Unlocking lifts the shown progress from 7 to the target of 10, although no weapon was added.
    user->updateAchievements(
        {std::make_shared<const UserAchievementVo>(parse(R"({"achievementId": 18, "unlockedDate": 5})"))});
    EXPECT_EQ(list[1]->progress(), 10);

    user->setCurrentProfileData(std::make_shared<const ProfileVo>(parse(R"({"id": 2})")));
    // The recorder was not reset in this test, so a count of 1 also shows that setData did not
    // send this message.
    EXPECT_EQ(got["CURRENT_PROFILE_SPECIFIED"], 1);
    // The new profile has no weapons, and the achievement that is still locked is counted again
    // from it.
    EXPECT_EQ(list[0]->progress(), 0);
}

TEST_F(User, UserListFilesModelsById) {
    UserListModel users;
    auto a = build<UserModel>();
    // The id is set before the model is added, because the list finds its users by id.
    a->setId(1);
    auto b = build<UserModel>();
    b->setId(2);
    users.add(a).add(b);
    EXPECT_TRUE(users.contains(2));
    EXPECT_EQ(users.get(1), a.get());
    users.clearAllExcept(1);
    EXPECT_FALSE(users.contains(2));
    EXPECT_TRUE(users.contains(1));
    // Keeping an id that is not in the list empties it and creates no entry for that id.
    users.clearAllExcept(9);
    EXPECT_FALSE(users.contains(9));
    EXPECT_FALSE(users.contains(1));
    EXPECT_EQ(users.getImmutable(1), nullptr);
}

} // namespace
} // namespace mrv
