/*
 * Runs the profile populating helpers on small JSON profiles and compares the arrays they leave
 * behind. The helpers change the profile in place: records already listed stay at the front in
 * their order, and missing catalogue items follow. So the checks by index tell listed records from
 * added ones.
 */
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;

class PopulateUser : public testing_player::PlayerFixture {
protected:
    // A record without the key reads as -1, which matches none of the ids asked for here.
    static int countWith(const Json& list, const char* key, int id) {
        int n = 0;
        for (const Json& e : list)
            n += e.value(key, -1) == id;
        return n;
    }
};

TEST_F(PopulateUser, AddsABareRecordForEveryMissingCatalogueEntry) {
    // The null skins and the absent armors and artifacts all have to end up as filled arrays.
    Json profile = parse(R"({"weapons": [{"weaponId": 20, "kills": 4}, {"weaponId": 20}],
                              "missions": [{"missionId": 101, "rewardReceived": 2}], "skins": null})");
    EXPECT_EQ(PopulateUserUtils::populateWithMissingItems(&profile, *catalogue), &profile);
    EXPECT_EQ(profile["weapons"].size(), 8u) << "both records of weapon 20 stay, the six others are added";
    EXPECT_EQ(countWith(profile["weapons"], "weaponId", 20), 2);
    // Index 2 is the first added record, after the two of weapon 20.
    EXPECT_FALSE(profile["weapons"][2].contains("equipped"));
    EXPECT_EQ(profile["skins"].size(), 9u) << "every skin of the catalogue list, those the enumeration lacks too";
    EXPECT_EQ(profile["armors"].size(), 2u);
    EXPECT_EQ(profile["artifacts"].size(), 2u);
    EXPECT_EQ(profile["missions"][0]["rewardReceived"], 2);
    EXPECT_EQ(profile["missions"][1], parse(R"({"missionId": 102, "rewardReceived": 0})"));
    EXPECT_EQ(PopulateUserUtils::populateWithMissingItems(nullptr, *catalogue), nullptr);
}

TEST_F(PopulateUser, MarkingEquipsWhatABotProfileLists) {
    Json bot = parse(R"({"weapons": [{"weaponId": 20}, {"weaponId": 50}, {"weaponId": 50}],
                         "skins": [{"skinId": 2}, {"skinId": 1001}], "armors": [{"armorId": 1}]})");
    PopulateUserUtils::populateWithMissingItems(&bot, *catalogue, true);
    // The three listed records come first, so the second record of weapon 50 is marked like the
    // first; index 3 is an added one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bot["weapons"][i]["equipped"], true);
    EXPECT_FALSE(bot["weapons"][3].contains("equipped"));
    EXPECT_EQ(bot["skins"][1]["equipped"], true);
    EXPECT_FALSE(bot["skins"][2].contains("equipped"));
    EXPECT_EQ(bot["armors"][0]["equipped"], true);
    EXPECT_FALSE(bot["armors"][1].contains("equipped"));
    EXPECT_FALSE(bot["artifacts"][0].contains("equipped")) << "artifacts are never marked";
    EXPECT_EQ(bot["weapons"][0], parse(R"({"weaponId": 20, "equipped": true})")) << "other keys are kept";
}

TEST_F(PopulateUser, AchievementsAndAnEmptyCatalogue) {
    Json user = parse(R"({"achievements": null})");
    PopulateUserUtils::populateWithAchievements(user, *catalogue);
    EXPECT_EQ(user["achievements"].size(), 4u) << "disabled ones too; the user model skips them";
    // A second run over a filled list must find nothing to add, so populating can be repeated.
    Json again = user;
    PopulateUserUtils::populateWithAchievements(again, *catalogue);
    EXPECT_EQ(again, user);

    GameItemsSpecModel empty;
    // Without items the five arrays are still created, empty.
    empty.setData(std::make_shared<GameItemsSpecVo>(Json::object()));
    Json profile = Json::object();
    PopulateUserUtils::populateWithMissingItems(&profile, empty);
    EXPECT_EQ(profile, parse(R"({"weapons": [], "skins": [], "armors": [], "artifacts": [], "missions": []})"));
}

} // namespace
} // namespace mrv
