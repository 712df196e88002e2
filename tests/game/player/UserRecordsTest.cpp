/*
 * Checks how stored player records are read and that a whole user can be written and read again
 * without loss. The first tests build value objects straight from small JSON texts and look at
 * defaults, dropped entries and flags that override each other. The last one goes through the
 * models as well: a record is completed from the catalogue, read into a UserModel and written
 * back, twice. Its further checks look at the first written record, so they pin down the stored
 * form itself.
 */
#include "game/enums/ItemEnums.hpp"
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;

class UserRecords : public testing_player::PlayerFixture {};

TEST_F(UserRecords, OwnershipFlagsOfItemRecords) {
    // The record contradicts itself on purpose: equipped wins over an explicit rentForever of
    // false.
    ProfileWeaponVo equipped(parse(R"({"weaponId": 20, "equipped": true, "rentForever": false})"));
    EXPECT_TRUE(equipped.isEquipped());
    EXPECT_TRUE(equipped.isRentedForever()) << "an equipped record is owned for good";

    // Artifacts work the other way round from weapons: here ownership for good implies equipped,
    // and a rented artifact with 5 days left is not equipped.
    ProfileArtifactVo forever(parse(R"({"artifactId": 3, "rentForever": true})"));
    EXPECT_TRUE(forever.isEquipped()) << "an artifact works while owned for good";
    ProfileArtifactVo rented(parse(R"({"artifactId": 3, "rentDuration": 5})"));
    EXPECT_FALSE(rented.isEquipped());
    EXPECT_FALSE(rented.isRentedForever());
    EXPECT_EQ(rented.rentDaysLeft(), 5);

    // A missing health and a null one both read as 1, while a stored value such as 0.25 is kept.
    for (const char* text : {R"({"armorId": 1})", R"({"armorId": 1, "currentHealth": null})"})
        EXPECT_DOUBLE_EQ(ProfileArmorVo(parse(text)).currentHealth(), 1) << text;
    EXPECT_DOUBLE_EQ(ProfileArmorVo(parse(R"({"armorId": 1, "currentHealth": 0.25})")).currentHealth(), 0.25);
}

TEST_F(UserRecords, ProfileDropsUnknownItemsAndSortsSkinsBySlot) {
    // Each list mixes known ids with unknown ones. Skins of several slots are shuffled, with 2002
    // ahead of 2001, to show that sorting by slot keeps the order within a slot.
    ProfileVo profile(parse(R"({
      "weapons": [{"weaponId": 20}, {"weaponId": 20}, {"weaponId": 777}],
      "armors": [{"armorId": 1}, {"armorId": 9}], "artifacts": [{"artifactId": 14}, {"artifactId": 15}],
      "skins": [{"skinId": 2002}, {"skinId": 1}, {"skinId": 5001}, {"skinId": 123}, {"skinId": 4001},
                {"skinId": 2001}],
      "missions": [{"missionId": 101}]
    })"));
    EXPECT_EQ(profile.weaponList().size(), 2u) << "the same weapon twice stays twice; an unknown one goes";
    EXPECT_EQ(profile.armorList().size(), 1u);
    EXPECT_EQ(profile.artifactList().size(), 1u);
    ASSERT_EQ(profile.torsoSkinList().size(), 2u);
    EXPECT_EQ(profile.torsoSkinList()[0]->id(), 2002) << "a slot's skins in the list's order";
    EXPECT_EQ(profile.torsoSkinList()[1]->id(), 2001);
    EXPECT_EQ(profile.hatSkinList().size(), 1u);
    EXPECT_EQ(profile.bootsSkinList().size(), 1u);
    EXPECT_TRUE(profile.headSkinList().empty());
    // A mission without a reward field reads as the NONE constant and not as a null pointer.
    EXPECT_EQ(&profile.missionList()[0]->rewardReceived(), &MissionRewardType::NONE);
    EXPECT_EQ(profile.skills()->accuracy(), 0) << "no skill object reads as zero skills";

    // An unknown reward is an error, whereas an unknown item is quietly dropped. The catch block
    // is there to compare the message text, and ADD_FAILURE fails the test if nothing is thrown.
    try {
        ProfileVo(parse(R"({"missions": [{"missionId": 101, "rewardReceived": 4}]})"));
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid enum id: 4");
    }
}

TEST_F(UserRecords, StatisticsTakeTheRatingFromTheRatingObject) {
    // Both objects carry a rating, and the 9 from userRating replaces the 3 from userStats.
    UserVo both(parse(R"({"userStats": {"totalKills": 7, "globalRating": 3}, "userRating": {"globalRating": 9}})"));
    EXPECT_EQ(both.stats().totalKills(), 7);
    EXPECT_EQ(both.stats().globalRating(), 9);
    // Without userStats the rating object is not used at all, so the rating is 0 and not 9.
    UserVo ratingOnly(parse(R"({"userRating": {"globalRating": 9}})"));
    EXPECT_EQ(ratingOnly.stats().globalRating(), 0);
    EXPECT_EQ(ratingOnly.currentProfile(), nullptr);

    // The unlock date decides whether an achievement is unlocked. Without one, a stored
    // rewardReceived of true is ignored.
    UserAchievementVo locked(parse(R"({"achievementId": 17, "progressValue": 3, "rewardReceived": true})"));
    EXPECT_FALSE(locked.isUnlocked());
    EXPECT_FALSE(locked.rewardReceived());
    // A missing date is NaN, which equals nothing, itself included, so it needs isnan and not a
    // comparison.
    EXPECT_TRUE(std::isnan(locked.unlockedDate()));
    UserAchievementVo unlocked(parse(R"({"achievementId": 17, "unlockedDate": 1700000000, "rewardReceived": true})"));
    EXPECT_TRUE(unlocked.isUnlocked());
    EXPECT_TRUE(unlocked.rewardReceived());
}

/// Read, build, write, complete, read, build, write: the second record equals the first.
TEST_F(UserRecords, UserRecordSurvivesAReadAndWriteRoundTrip) {
    Json stored = parse(R"({"id": 1, "accountId": "guest-42", "nickname": "Lanklin", "silver": 1500, "gold": 7,
                            "hasPayments": true, "shareRewardReceived": true, "achievements": [],
                            "userStats": {"totalKills": 3}})");
    stored["currentProfile"] = parse(testing_player::profileRecord);

    // The record is a copy, so completing it does not change stored or first. Completion must come
    // before UserVo reads the record, and a new model for each pass keeps state from leaking from
    // one to the next.
    auto readAndWrite = [this](Json record) {
        PopulateUserUtils::populateWithMissingItems(&record["currentProfile"], *catalogue);
        PopulateUserUtils::populateWithAchievements(record, *catalogue);
        auto user = build<UserModel>();
        user->setData(UserVo(record));
        return user->json();
    };
    const Json first = readAndWrite(stored);
    const Json second = readAndWrite(first);
    // Compares two written records, not the input, since stored lacks entries that completion
    // adds.
    EXPECT_EQ(first, second);

    const Json& profile = first["currentProfile"];
    EXPECT_EQ(first["nickname"], "Lanklin");
    EXPECT_EQ(first["hasPayments"], true);
    EXPECT_FALSE(first.contains("password"));
    EXPECT_FALSE(profile.contains("skillPoints")) << "a profile rebuilt from this form has no unspent points";
    EXPECT_EQ(profile["weaponId"], 20);
    // Completion also put weapons the user does not own into the record, and writing leaves those
    // out again.
    EXPECT_EQ(profile["weapons"].size(), 3u) << "the owned weapons only";
    EXPECT_EQ(profile["skins"].size(), 5u);
    // The skins are written slot by slot, so the index shows the slot order: 0 is the hat and 4
    // the boots.
    EXPECT_EQ(profile["skins"][0]["skinId"], 1) << "hat first";
    EXPECT_EQ(profile["skins"][4]["skinId"], 4001) << "boots last";
    EXPECT_EQ(profile["missions"].size(), 1u) << "mission 102 has no single-player map";
    // The reward goes out as its numeric id, the form in which it is read.
    EXPECT_EQ(profile["missions"][0]["rewardReceived"], 2);
    EXPECT_EQ(profile["armors"][0]["currentArmorPoints"], 40);
    EXPECT_DOUBLE_EQ(profile["armors"][0]["currentHealth"].get<double>(), 0.8);
    // Finds the weapon by its id, so the check does not depend on where completion placed it in
    // the list.
    for (const Json& w : profile["weapons"])
        if (w["weaponId"] == 20) {
            EXPECT_EQ(w["fullDamage"], 0) << "a 0 is written back as read";
            EXPECT_EQ(w["kills"], 3);
        }
}

} // namespace
} // namespace mrv
