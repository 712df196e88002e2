/*
 * Tests how the item catalogue turns JSON into price blocks, slot tables, missions and maps, and
 * how its lookups answer. The price and map-spec tests build single records from short literals,
 * while the Catalogue tests use the fixture's full catalogue and ask the model by id and mode.
 * Much of the checking is by address, because records may share the JSON object they were read
 * from or be separate objects with the same id.
 */
#include "core/common/EnumError.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;

// Builds a spec with id 9 and just the given price block, so whatever the block leaves out shows
// its default.
BusinessDataItemSpecVo priced(const char* businessData) {
    return BusinessDataItemSpecVo(Json{{"id", 9}, {"businessData", parse(businessData)}});
}

TEST(PriceBlock, PricesAndDiscounts) {
    struct Row {
        const char* block;
        int silverForever, silverSell;
        double percent;
    };
    // The sell price is half the discounted price, rounded down: 600 less 20% is 480 and sells for
    // 240, while 23 sells for 11. Units of -1 or 3 keep the discount in force; units of 0 end it,
    // so 600 stays 600 in spite of its 0.5.
    const Row rows[] = {
        {R"({"silverDaysForever": 25})", 25, 12, 0},
        // Units without a percent: NaN, which counts as no discount.
        {R"({"silverDaysForever": 25, "discountUnits": 2})", 25, 12, std::numeric_limits<double>::quiet_NaN()},
        {R"({"silverDaysForever": 600, "discountPercent": 0.2, "discountUnits": -1})", 480, 240, 0.2},
        {R"({"silverDaysForever": 600, "discountPercent": 0.5, "discountUnits": 0})", 600, 300, 0},
        // Halves round up: 25 x 0.9 = 22.5.
        {R"({"silverDaysForever": 25, "discountPercent": 0.1, "discountUnits": 3})", 23, 11, 0.1},
    };
    for (const Row& r : rows) {
        BusinessDataItemSpecVo spec = priced(r.block);
        EXPECT_EQ(spec.id(), 9);
        EXPECT_EQ(spec.silverPriceForever(), r.silverForever) << r.block;
        EXPECT_EQ(spec.silverSellPrice(), r.silverSell) << r.block;
        // NaN is not equal to itself, so the row without a percent needs a check of its own.
        if (std::isnan(r.percent))
            EXPECT_TRUE(std::isnan(spec.discountPercent()));
        else
            EXPECT_DOUBLE_EQ(spec.discountPercent(), r.percent);
    }
    EXPECT_THROW(BusinessDataItemSpecVo(Json{{"id", 1}}), std::runtime_error) << "no price block";
}

TEST(PriceBlock, DiscountTimeLosesItsMarginAndAbsentKeepsIt) {
    struct Row {
        double given, kept;
    };
    // The margin is 5000: 65000 becomes 60000, and 3000 stops at 0 instead of going below it. The
    // values -1 and 0 pass through unchanged.
    for (const Row& r : {Row{3000, 0}, Row{65000, 60000}, Row{-1, -1}, Row{0, 0}}) {
        BusinessDataItemSpecVo spec = priced(("{\"discountTimeLeft\": " + std::to_string(r.given) + "}").c_str());
        EXPECT_DOUBLE_EQ(spec.discountTimeLeft(), r.kept) << r.given;
    }
    BusinessDataItemSpecVo spec = priced(R"({"discountTimeLeft": 65000})");
    // A null time counts as absent. The stored 60000 stays as it is and does not lose the margin a
    // second time, which would give 55000.
    spec.update(parse(R"({"silverDaysForever": 10, "discountTimeLeft": null})"));
    EXPECT_DOUBLE_EQ(spec.discountTimeLeft(), 60000);
    EXPECT_EQ(spec.fullSilverPriceForever(), 10);
}

class Catalogue : public testing_player::PlayerFixture {};

TEST_F(Catalogue, TablesAndSkinSlots) {
    const GameItemsSpecVo& data = *catalogue->data();
    // Nine counts skin 9999 too, which the Skin enumeration does not know. It stays in the list
    // but is in none of the slot tables checked below.
    EXPECT_EQ(data.skinList().size(), 9u);
    EXPECT_EQ(data.skinMap(SkinType::HAT).size(), 3u) << "the hat record whose own type says torso stays a hat";
    EXPECT_EQ(data.skinMap(SkinType::TORSO).count(3), 0u);
    for (const SkinType* slot : SkinType::all())
        EXPECT_EQ(data.skinMap(*slot).count(9999), 0u);
    // Entry 1 of the list is also skin 2, so this compares two objects made from the same record.
    EXPECT_NE(data.skinMap(SkinType::HAT).at(2), data.skinList()[1]) << "slot tables hold records of their own";

    GameItemsSpecVo onlyWeapons(parse(R"({"weapons": [{"id": 20, "businessData": {}}]})"));
    EXPECT_EQ(onlyWeapons.weaponMap().size(), 1u);
    EXPECT_TRUE(onlyWeapons.armorMap().empty());
    EXPECT_TRUE(onlyWeapons.skinMap(SkinType::BOOTS).empty());

    // The mission lacks its medium and high rewards. The fixture's mission 102 has three empty
    // rewards and loads, so a reward may be empty but not absent.
    EXPECT_THROW(GameItemsSpecVo(parse(R"({"missions": [{"id": 1, "lowReward": {}}]})")), std::runtime_error);
    EXPECT_THROW(GameItemsSpecVo(parse(R"({"profiles": [{"id": 1, "mod": 7}]})")), EnumError);

    // A skin or weapon id makes a reward an item: the medium reward has skinId 2, the low one just
    // silver and exp.
    EXPECT_FALSE(data.missionMap().at(101)->lowReward().isItem());
    EXPECT_TRUE(data.missionMap().at(101)->mediumReward().isItem());
}

// A catalogue read from a shared object (the loaded file, the answer that brought it) copies none of it: every
// record, a mission's rewards included, reads its part of that object in place and keeps the object alive.
TEST_F(Catalogue, RecordsReadASharedObjectInPlace) {
    auto object = std::make_shared<const Json>(testing_player::catalogueJson());
    // A weak pointer watches the object without keeping it alive, so its expiry shows when the
    // last record lets go.
    const std::weak_ptr<const Json> watched = object;
    // Returns the address of the entry inside the shared object, so the checks below prove
    // identity and not just equal content. It reads through `object`, so it must not be called
    // once that is reset.
    auto entry = [&](const char* table, int id) -> const Json* {
        for (const Json& e : (*object)[table])
            if (e["id"] == id) return &e;
        return nullptr;
    };
    auto data = std::make_shared<const GameItemsSpecVo>(object);
    EXPECT_EQ(&data->json(), object.get());
    EXPECT_EQ(&data->weaponMap().at(20)->json(), entry("weapons", 20));
    EXPECT_EQ(&data->skinList()[1]->json(), &(*object)["skins"][1]);
    EXPECT_EQ(&data->skinMap(SkinType::HAT).at(2)->json(), entry("skins", 2));
    EXPECT_EQ(&data->profileMap().at(1)->json(), entry("profiles", 1));
    const MissionSpecVo& mission = *data->missionMap().at(101);
    EXPECT_EQ(&mission.json(), entry("missions", 101));
    EXPECT_EQ(&mission.mediumReward().json(), &(*entry("missions", 101))["mediumReward"]);

    auto weapon = data->weaponMap().at(20);
    // After both resets the weapon record is the one owner left. Its capacity is read after that
    // to show that the JSON beneath it is still there.
    object.reset();
    data.reset();
    EXPECT_FALSE(watched.expired()) << "a record still held keeps the object it reads";
    EXPECT_EQ(weapon->capacity(), 8);
    weapon.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Catalogue, LookupsFailOrAnswerNullAsCallersExpect) {
    EXPECT_EQ(catalogue->getWeaponSpecById(20)->capacity(), 8);
    EXPECT_EQ(catalogue->getWeaponSpecById(20)->accuracy(), 6) << "read from bulletSpread";
    // An unknown weapon throws with its id in the text, while an unknown armour or achievement
    // answers null. Callers of those two have to check.
    try {
        catalogue->getWeaponSpecById(99);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Weapon spec not found for id: 99");
    }
    EXPECT_EQ(catalogue->getArmorSpecById(99), nullptr);
    EXPECT_EQ(catalogue->getAchievementSpecById(99), nullptr);
    EXPECT_EQ(catalogue->getSkinSpecById(2)->id(), 2);
    // Skin 2 exists but is a hat, so a search limited to the torso table fails.
    EXPECT_THROW(catalogue->getSkinSpecById(2, &SkinType::TORSO), std::out_of_range);
    EXPECT_THROW(catalogue->getSkinSpecById(9999), std::out_of_range) << "only the slot tables are searched";
    // The fixture has default profiles for two modes, and SINGLE is not one of them, so the second
    // lookup throws.
    EXPECT_EQ(catalogue->getDefaultProfile(Mod::CAREER)->id(), 1);
    try {
        catalogue->getDefaultProfile(Mod::SINGLE);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Default profile spec not found for mod: SINGLE");
    }
    // Map 100 comes from the fixture's single-player list. The mode chooses the table that is
    // searched, so the same id is not found for an arena mode.
    EXPECT_NE(catalogue->getMapSpecById(100, Mod::SINGLE), nullptr);
    EXPECT_EQ(catalogue->getMapSpecById(100, Mod::ARENA_SP), nullptr);

    // A new catalogue object replaces the tables; a record taken before stays the old object.
    auto before = catalogue->getWeaponSpecById(20);
    int populated = 0;
    catalogue->addMessageListener(GameItemsSpecModelMessage::POPULATED, [&](IMessage&) { ++populated; });
    catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
    EXPECT_EQ(populated, 1);
    EXPECT_NE(catalogue->getWeaponSpecById(20), before);
}

TEST_F(Catalogue, MapItemPointsByModeAndMapListOrder) {
    // Map 2 comes first in the text but has list index 5 against 1, so it must move behind map 1.
    // Its two item lists hold different points, which shows which list a mode reads.
    const char* maps = R"([
      {"id": 2, "listIndex": 5, "includeIntoList": false,
       "mapItemsArena": [{"pointId": 7, "types": [3], "weaponId": 50, "ammo": 30, "respawnTime": 5000}],
       "mapItemsSlayer": [{"pointId": 8, "types": [6, 2], "initialDelay": 1000}]},
      {"id": 1, "listIndex": 1}
    ])";
    catalogue->populateMultiPlayerMapsMap(parse(maps));
    catalogue->populateMultiPlayerMapsMap(parse(maps));
    const auto& list = catalogue->multiPlayerMapList();
    ASSERT_EQ(list.size(), 2u) << "two fills with the same list leave each map once";
    EXPECT_EQ(list[0]->id(), 1);
    EXPECT_FALSE(list[1]->includeIntoList());

    const MapSpecVo& map = *catalogue->getMapSpecById(2, Mod::ARENA_MP);
    // ARENA_SP finds point 7 in the arena list and CAREER finds point 8 in the slayer list. A
    // missing initial delay reads as 0.
    auto arena = catalogue->getItemSpecByMapPointId(map, 7, Mod::ARENA_SP);
    EXPECT_EQ(arena->types().front(), &MapItemType::WEAPON);
    EXPECT_EQ(arena->initialDelay(), 0);
    EXPECT_FALSE(arena->containsPowerUp());
    auto career = catalogue->getItemSpecByMapPointId(map, 8, Mod::CAREER);
    EXPECT_TRUE(career->containsPowerUp());
    EXPECT_EQ(career->initialDelay(), 1000);
    try {
        // Point 8 is not in the arena list. The error names the map's id first and then the point.
        catalogue->getItemSpecByMapPointId(map, 8, Mod::ARENA_MP);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Item spec not found for id: 2, for point id: 8");
    }
    // Item type 10 is outside the enumeration. The list fails before the map tables change, so map
    // 3 is not half added.
    EXPECT_THROW(catalogue->populateMultiPlayerMapsMap(parse(R"([{"id": 3, "mapItemsArena": [{"types": [10]}]}])")),
                 EnumError);
    EXPECT_EQ(catalogue->getMapSpecById(3, Mod::ARENA_MP), nullptr) << "a bad list changes nothing";
}

TEST(MapSpec, BotGroupsByIndexAndByTime) {
    // Groups take index ranges end to end: counts 2, 6 and 2 give 0 to 1, 2 to 7 and 8 to 9. An
    // index past the last range answers the first group and does not wrap: 12 modulo 10 would be 2
    // and give "7", but the answer is "a".
    MapSpecVo kill(parse(
        R"({"type": "kill_all", "bots": [{"id": "a", "count": 2}, {"id": 7, "count": 6}, {"id": "c", "count": 2}]})"));
    EXPECT_EQ(kill.totalBots(), 10);
    const auto& groups = *kill.botList();
    EXPECT_EQ(groups[1].id(), "7") << "a numeric id is held as text";
    EXPECT_EQ(groups[1].minIndex(), 2);
    EXPECT_EQ(groups[1].maxIndex(), 7);
    EXPECT_EQ(kill.getBotSpecByIndex(9)->id(), "c");
    EXPECT_EQ(kill.getBotSpecByIndex(12)->id(), "a");
    EXPECT_EQ(groups[0].aiAlias(), "ai_mission_hunter_1");

    // Durations add up in the same way: the first group covers up to 30 seconds and the second up
    // to 90. Second 45 is in the second group, while 90 is past the end and answers the first.
    MapSpecVo survive(
        parse(R"({"type": "survive", "bots": [{"id": "a", "durationSec": 30}, {"id": "b", "durationSec": 60}]})"));
    EXPECT_EQ(survive.totalTime(), 90);
    EXPECT_EQ(survive.getBotSpecByTimePassed(45)->id(), "b");
    EXPECT_EQ(survive.getBotSpecByTimePassed(90)->id(), "a");
    EXPECT_EQ(survive.totalBots(), 0);

    // Without bots there is no first group to fall back on, so both lookups answer null, for a
    // missing list and for an empty one.
    MapSpecVo none(parse(R"({"type": "kill_all"})"));
    EXPECT_EQ(none.botList(), nullptr);
    EXPECT_EQ(none.getBotSpecByIndex(0), nullptr);
    EXPECT_EQ(MapSpecVo(parse(R"({"bots": []})")).getBotSpecByTimePassed(0), nullptr);
    EXPECT_THROW(MapSpecVo(parse(R"({"bots": [{"count": 1}]})")), std::runtime_error);
}

TEST(MapSpec, RespawnPointsFlagsAndCursors) {
    // Team 1 is blue and team 2 red. Points of team 0 or 9 stay in the full list but join neither
    // side, which is why four points give one blue and one red.
    MapSpecVo map(parse(R"({
      "respawnPoints": [{"pointId": 1, "team": 1}, {"pointId": 2, "team": 2}, {"pointId": 3, "team": 0}, {"pointId": 4, "team": 9}],
      "flagPoints": [{"pointId": 10, "team": 2}, {"pointId": 11, "team": 2}, {"pointId": 12, "team": 0}],
      "disableInteractiveObjects": ["crate", 5], "minLevel": 4,
      "type": "destroy", "interactiveObjects": [{"id": "box", "pointId": 1}, {"id": 3, "pointId": 2}],
      "bots": [{"id": "a", "count": 1, "respawnPoints": [4, 9]}, {"id": "b", "count": 1, "respawnPoints": []}]
    })"));
    EXPECT_EQ(map.respawnPointList().size(), 4u);
    ASSERT_EQ(map.respawnPointBlueList().size(), 1u);
    EXPECT_EQ(map.respawnPointBlueList()[0]->pointId(), 1);
    ASSERT_EQ(map.respawnPointRedList().size(), 1u);
    EXPECT_EQ(map.flagRespawnPointRed()->pointId(), 11) << "a later flag of the same team replaces the earlier";
    EXPECT_EQ(map.flagSpecRed()->types().front(), &MapItemType::FLAG);
    EXPECT_EQ(map.flagRespawnPointBlue(), nullptr);
    // The number 5 in the list is held as text, so it is found as "5".
    EXPECT_TRUE(map.isDisabledInteractiveObject("5"));
    EXPECT_FALSE(map.isDisabledInteractiveObject("box"));
    EXPECT_EQ(map.minLevel(), 4);
    EXPECT_EQ(map.totalObjects(), 2);
    // Objects are keyed by their point id, not their own id: key 2 gives the object whose id is 3.
    EXPECT_EQ(map.interactiveObjectMap().at(2)->id(), "3");
    EXPECT_TRUE(map.includeIntoList());

    // The group keeps its own cursor, and each call answers a point and moves on, wrapping from 9
    // back to 4. The next answer would be 9, so getting 4 after the reset shows that the cursor
    // went back to the start.
    MapBotSpecVo& group = (*map.botList())[0];
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i)
        seen.push_back(*group.nextRespawnPointId());
    EXPECT_EQ(seen, (std::vector<int>{4, 9, 4}));
    group.reset();
    EXPECT_EQ(group.nextRespawnPointId(), 4);
    MapBotSpecVo& empty = (*map.botList())[1];
    EXPECT_EQ(empty.respawnPointList(), nullptr) << "an empty list counts as none";
    EXPECT_EQ(empty.nextRespawnPointId(), std::nullopt);
}

} // namespace
} // namespace mrv
