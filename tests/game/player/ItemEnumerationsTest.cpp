/*
 * Tests the enumerations filled from JSON files (weapons, categories, skins, armours, artifacts)
 * and the ones fixed in code. The file-backed tests first make sure the fixture's files are
 * loaded, because the registries are shared by the whole process. Members are compared by address,
 * since one object stands for one value, and the lookups differ in whether an unknown key throws
 * or answers null.
 */
#include "core/common/EnumError.hpp"
#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/player/PlayerFixture.hpp"
#include "platform/runtime/Random.hpp"

namespace mrv {
namespace {

using testing_player::parse;
using testing_player::populateEnumerationsOnce;

TEST(ItemEnumerations, WeaponsResolveCategoriesAttackTypesAndPermissions) {
    populateEnumerationsOnce();
    const Weapon& tt = Weapon::TT();
    EXPECT_EQ(tt.name(), "tt");
    EXPECT_EQ(tt.id(), 20);
    EXPECT_EQ(&tt.category(), &WeaponCategory::PISTOL());
    EXPECT_EQ(tt.attackType(), nullptr) << "a bullet weapon has no attack type";
    // The weapon's own permissions are null in the file, so it points to its category's record.
    // The bazooka below brings its own and must not share.
    EXPECT_EQ(&tt.allowedSpecs(), WeaponCategory::PISTOL().allowedSpecs().get()) << "the category's own record";

    const Weapon& bazooka = *Weapon::fromKey("BAZOOKA");
    EXPECT_EQ(bazooka.attackType(), AttackType::fromName("rocket"));
    EXPECT_NE(&bazooka.allowedSpecs(), WeaponCategory::ROCKET().allowedSpecs().get());
    EXPECT_FALSE(bazooka.allowedSpecs().fireRateUpgradeAllow());
    EXPECT_TRUE(bazooka.allowedSpecs().damageUpgradeAllow());

    // The file names an attack type that does not exist, and the weapon still loads.
    EXPECT_EQ(Weapon::fromKey("OBREZ")->attackType(), nullptr) << "an unknown attack type reads as none";
    EXPECT_EQ(Weapon::fromId(100), &Weapon::MACHETE());
    EXPECT_EQ(Weapon::fromId(12345), nullptr);
    EXPECT_EQ(&WeaponCategory::fromName("shotgun"), &WeaponCategory::SHOTGUN());
    EXPECT_EQ(WeaponCategory::SHOTGUN().accuracyType(), &AccuracyType::MIN);
    EXPECT_DOUBLE_EQ(WeaponCategory::RIFLE().deathImpulseMultiplier(), 1.3);
}

TEST(ItemEnumerations, BadFilesThrowAndAddNothing) {
    populateEnumerationsOnce();
    const std::size_t weapons = Weapon::registry().members().size();
    try {
        // The category "laser" is unknown. The members are added after the whole file has been
        // read well, so a failure leaves the registry as it was.
        Weapon::populate(parse(R"({"NEW": {"id": 7, "name": "new", "category": "pistol"},
                                   "BAD": {"id": 8, "name": "bad", "category": "laser"}})"));
        ADD_FAILURE() << "no error";
    } catch (const EnumError& e) {
        EXPECT_STREQ(e.what(), "Invalid enum name: laser");
    }
    EXPECT_EQ(Weapon::registry().members().size(), weapons);
    EXPECT_EQ(Weapon::fromId(7), nullptr) << "the good member before the bad one is not added either";

    EXPECT_THROW(WeaponCategory::populate(parse(R"({"X": {"name": "x"}})")), std::runtime_error)
        << "a category needs its permissions";
    // The file must be an object of keyed members; a plain array is refused.
    EXPECT_THROW(Skin::populate(parse("[1, 2]")), std::runtime_error);
}

TEST(ItemEnumerations, SkinsArmoursAndArtifacts) {
    populateEnumerationsOnce();
    // Every slot has a "default": skins are found by id.
    EXPECT_EQ(Skin::fromId(1)->name(), "default");
    EXPECT_EQ(Skin::fromId(2001)->name(), "default");
    EXPECT_EQ(Skin::fromId(2001)->skinType(), &SkinType::TORSO);
    EXPECT_EQ(&Skin::TORSO_DEFAULT(), Skin::fromId(2001));
    EXPECT_EQ(Skin::fromId(5001)->skinType(), nullptr) << "an unknown slot";
    // The skin with an unknown slot has a null type and must not turn up in any of these lists.
    for (const SkinType* slot : SkinType::all())
        for (const Skin* s : Skin::listOf(*slot))
            EXPECT_EQ(s->skinType(), slot);
    EXPECT_EQ(Skin::listOf(SkinType::HAT).size(), 3u);
    // The same file read twice must replace the hats and not append them, which would give 6.
    Skin::populate(parse(testing_player::skinsFile));
    EXPECT_EQ(Skin::listOf(SkinType::HAT).size(), 3u) << "a file read again lists each skin once";

    // This armour's file name is "armor one", but the member answers with its key.
    EXPECT_EQ(Armor::fromId(1)->name(), "ARMOR_1") << "the key, not the member's name";
    EXPECT_EQ(Armor::fromId(3), nullptr);

    const Artifact& health = *Artifact::fromKey("ARTIFACT_HEALTH_2");
    EXPECT_EQ(health.name(), "artifact_health_2");
    EXPECT_EQ(health.skill(), &Skill::HEALTH);
    EXPECT_EQ(health.skillPoints(), 2);
    EXPECT_EQ(Artifact::fromId(14), &health);
    EXPECT_EQ(Artifact::fromId(99), nullptr);
}

TEST(ItemEnumerations, RandomSkinsLeavePremiumOutEndAndReplayFromTheSeed) {
    populateEnumerationsOnce();
    // Two generators with one seed must be asked for the same draws in the same order, or their
    // hats would drift apart.
    Random random{3}, replay{3};
    for (int i = 0; i < 200; ++i) {
        // Skin 3 is the premium hat, so by default the draw is between skins 1 and 2.
        const Skin* hat = Skin::getRandom(SkinType::HAT, random);
        ASSERT_NE(hat, nullptr);
        EXPECT_FALSE(hat->isPremium());
        EXPECT_EQ(Skin::getRandom(SkinType::HAT, replay), hat) << "the same seed draws the same skins";
        EXPECT_EQ(Skin::getRandom(SkinType::HEAD, random), Skin::fromId(1001))
            << "a slot with one skin gives that skin";
        // Repeats the head draw on the second generator, so that both are in step when the next
        // hat is compared.
        Skin::getRandom(SkinType::HEAD, replay);
    }
    bool sawPremium = false;
    // Passing false lets premium skins in. The loop stops at the first one, and 400 draws bound it
    // if none comes.
    for (int i = 0; i < 400 && !sawPremium; ++i)
        sawPremium = Skin::getRandom(SkinType::HAT, random, false)->isPremium();
    EXPECT_TRUE(sawPremium);
}

TEST(ItemEnumerations, FixedEnumerations) {
    struct Row {
        const MissionRewardType& newer;
        const MissionRewardType& older;
        bool higher;
    };
    // A reward must be strictly higher to replace the older one: LOW over LOW is refused, and NONE
    // does not beat LOW.
    for (const Row& r : {Row{MissionRewardType::LOW, MissionRewardType::LOW, false},
                         Row{MissionRewardType::HIGH, MissionRewardType::MEDIUM, true},
                         Row{MissionRewardType::NONE, MissionRewardType::LOW, false}})
        EXPECT_EQ(MissionRewardType::newIsHigher(r.newer, r.older), r.higher) << r.newer.name() << r.older.name();

    // These ids lie just outside the valid range at both ends. This lookup throws for them instead
    // of answering null.
    for (int bad : {0, 10}) {
        try {
            MapItemType::fromId(bad);
            ADD_FAILURE() << bad;
        } catch (const EnumError& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid enum id: " + std::to_string(bad));
        }
    }
    EXPECT_TRUE(MapItemType::fromId(6).isPowerUpType());
    EXPECT_FALSE(MapItemType::fromId(5).isPowerUpType());
    EXPECT_EQ(MapItemType::fromId(3).name(), "weapon_mapskin");
    EXPECT_EQ(&Skill::fromId(4), &Skill::EXPLOSIONS);
    EXPECT_EQ(Skill::fromName("LUCK"), &Skill::LUCK);
    // Names match by exact case, and an unknown one answers null here.
    EXPECT_EQ(Skill::fromName("luck"), nullptr);
    EXPECT_THROW(MissionRewardType::fromId(4), EnumError);
    EXPECT_EQ(MissionType::fromName("survive"), &MissionType::SURVIVE);
    EXPECT_EQ(SkinType::fromName("WINGS"), nullptr);
}

} // namespace
} // namespace mrv
