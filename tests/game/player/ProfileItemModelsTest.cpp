/*
 * Builds single item models from short JSON records, links each to a spec and checks how the two
 * combine. The spec supplies prices, discounts and the values the record leaves at zero, while the
 * model keeps ownership, kills, ammunition and rewards. Weapon discounts also run on the fixture's
 * timer, which the tests advance by hand. Message counts come from a recorder that must be
 * attached before the call under test.
 */
#include "game/enums/Armor.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;

class ProfileItems : public testing_player::PlayerFixture {
protected:
    // The model is built from the record alone and gets its spec afterwards. Linking is what makes
    // the spec's discount time known to it, so a weapon returned from here may already be on the
    // timer.
    std::shared_ptr<ProfileWeaponModel> weapon(const char* record, std::shared_ptr<WeaponSpecVo> spec) {
        auto w = build<ProfileWeaponModel>(std::make_shared<const ProfileWeaponVo>(parse(record)));
        w->setSpec(std::move(spec));
        return w;
    }
    std::shared_ptr<WeaponSpecVo> spec(const char* json) { return std::make_shared<WeaponSpecVo>(parse(json)); }
};

TEST_F(ProfileItems, DiscountCountdownEndsTheCatalogueDiscount) {
    auto s = spec(R"({"id": 20, "businessData": {"silverDaysForever": 1000, "discountUnits": -1,
                     "discountPercent": 0.5, "discountTimeLeft": 10500}})");
    auto w = weapon(R"({"weaponId": 20})", s);
    // The countdown starts 5000 below the catalogue's time: 10500 becomes 5500 before the first
    // tick.
    EXPECT_DOUBLE_EQ(w->currentDiscountTimeLeft(), 5500);
    EXPECT_TRUE(timer->contains(w.get()));
    std::vector<double> left;
    for (int i = 0; i < 4; ++i) {
        timer->advance(1000);
        left.push_back(w->currentDiscountTimeLeft());
    }
    EXPECT_EQ(left, (std::vector<double>{4500, 3500, 2500, 1500}));
    // Half off 1000 while the countdown still runs.
    EXPECT_EQ(s->silverPriceForever(), 500);
    // The fifth tick would leave 500, less than another whole tick, so the countdown ends here
    // with 0 and takes the discount with it.
    timer->advance(1000);
    EXPECT_DOUBLE_EQ(w->currentDiscountTimeLeft(), 0);
    EXPECT_EQ(s->silverPriceForever(), 1000) << "every holder of the record sees the full price";
    EXPECT_FALSE(timer->contains(w.get()));

    // New business data starts one countdown; a second link does not make it count twice.
    w->updateBusinessData(parse(R"({"silverDaysForever": 1000, "discountUnits": -1, "discountPercent": 0.1,
                                   "discountTimeLeft": 9000})"));
    // One countdown gives 9000 - 5000 = 4000 and 3000 after a tick. Counting twice would take off
    // 2000 and leave 2000.
    w->updateBusinessData(parse(R"({"silverDaysForever": 1000, "discountUnits": -1, "discountPercent": 0.1,
                                   "discountTimeLeft": 9000})"));
    timer->advance(1000);
    EXPECT_DOUBLE_EQ(w->currentDiscountTimeLeft(), 3000);
    w->updateBusinessData(parse(R"({"silverDaysForever": 1000, "discountUnits": -1, "discountPercent": 0.1,
                                   "discountTimeLeft": 0})"));
    EXPECT_FALSE(timer->contains(w.get())) << "business data without time left stops the countdown";
    timer->advance(1000);
    EXPECT_DOUBLE_EQ(s->discountPercent(), 0.1) << "and leaves the new discount alone";
    // Time left again puts the weapon back on the timer, so that disposing has a countdown to
    // stop.
    w->updateBusinessData(parse(R"({"silverDaysForever": 1000, "discountTimeLeft": 9000})"));
    w->dispose();
    EXPECT_FALSE(timer->contains(w.get())) << "disposing stops the countdown";

    // On the frame clock, whole seconds of frames make ticks.
    FrameClock clock;
    clock.add(*timer);
    auto onClock = weapon(R"({"weaponId": 20})", spec(R"({"id": 20, "businessData": {"discountTimeLeft": 9000}})"));
    // 61 frames of 1/30 s come to about 2.03 s, which makes two ticks: 9000 - 5000 - 2000 = 2000.
    // The frame beyond 60 keeps rounding of 1/30 from leaving the sum just short of the second
    // tick.
    for (int frame = 0; frame < 61; ++frame)
        clock.advanceTime(1.0 / 30);
    EXPECT_DOUBLE_EQ(onClock->currentDiscountTimeLeft(), 2000);
    clock.remove(*timer);

    // Business data without a discount time never puts the weapon on the timer.
    auto plain = weapon(R"({"weaponId": 20})", spec(R"({"id": 20, "businessData": {}})"));
    EXPECT_FALSE(timer->contains(plain.get()));
}

TEST_F(ProfileItems, SellingEndsOwnershipOnce) {
    auto w = weapon(R"({"weaponId": 20})", spec(R"({"id": 20, "businessData": {}})"));
    Recorder got;
    record(*w, {&ProfileBusinessDataItemModelMessage::SOLD}, got);
    w->sell();
    EXPECT_EQ(w->rentDaysLeft(), -1);
    // The first sale left the days at -1; selling again in that state sends no second message.
    w->sell();
    EXPECT_EQ(got["SOLD"], 1);
    w->setIsRentedForever(true);
    EXPECT_TRUE(w->isRented()) << "owned again through the forever flag, the days staying -1";
    // The spec here carries no weapon figures, so the full values are written as 0.
    EXPECT_EQ(w->json(), parse(R"({"equipped": false, "rentDuration": -1, "rentForever": true,
        "weaponId": 20, "level": 0, "upgradePoints": 0, "kills": 0, "extraDamageLevel": 0,
        "extraBulletSpreadLevel": 0, "extraShotIntervalLevel": 0, "extraAmmoLevel": 0, "fullDamage": 0,
        "fullBulletSpread": 0, "fullShotInterval": 0, "fullAmmo": 0, "fullReloadTime": 0, "unlockedTimePassed": 0.0})"));
}

TEST_F(ProfileItems, KillsEarnUpgradePointsUpToTheLimit) {
    auto s = spec(R"({"id": 20, "businessData": {}})");
    // From here on a point costs 40 kills more than the one before. The limits below fit that: 260
    // + 10 * 40 = 660 for four properties of five levels, and 260 + 5 * 40 = 460 for the bazooka's
    // three.
    EXPECT_EQ(ProfileWeaponModel::getRequiredKillsToLevelUp(0, 9), 220);
    EXPECT_EQ(ProfileWeaponModel::getRequiredKillsToLevelUp(0, 10), 260);

    struct Row {
        int level, kills;
        bool earns;
    };
    for (const Row& r : {Row{0, 4, false}, Row{0, 5, true}, Row{0, 660, true}, Row{0, 665, false}, Row{3, 50, true},
                         Row{3, 60, false}, Row{3, 70, true}}) {
        // The record starts one kill short of the row's count, so setKills takes exactly one step
        // and earns at most one point. The count 665 lies beyond the limit of 660 and earns
        // nothing.
        auto w = weapon(("{\"weaponId\": 20, \"level\": " + std::to_string(r.level) +
                         ", \"kills\": " + std::to_string(r.kills - 1) + "}")
                            .c_str(),
                        s);
        w->setKills(r.kills);
        EXPECT_EQ(w->upgradePoints(), r.earns ? 1 : 0) << r.level << " " << r.kills;
        w->setKills(r.kills);
        EXPECT_EQ(w->upgradePoints(), r.earns ? 1 : 0) << "the same count earns nothing";
    }
    // 5 + 5 + 5 + 4 makes 19 of the 20 levels, which leaves room for one more point.
    auto tt = weapon(R"({"weaponId": 20, "extraDamageLevel": 5, "extraAmmoLevel": 5, "extraShotIntervalLevel": 5,
                        "extraBulletSpreadLevel": 4})",
                     s);
    EXPECT_EQ(tt->killsLimitValue(), 660);
    EXPECT_EQ(tt->unusedPointsAfterLimit(), 1);
    auto bazooka = weapon(R"({"weaponId": 60})", spec(R"({"id": 60, "businessData": {}})"));
    EXPECT_EQ(bazooka->allowedWeaponPropertiesCount(), 3);
    EXPECT_EQ(bazooka->killsLimitValue(), 460);
    // The id decides the type, not the linked spec: an id without a type allows no properties.
    auto unknown = weapon(R"({"weaponId": 555})", s);
    EXPECT_EQ(unknown->type(), nullptr);
    EXPECT_EQ(unknown->allowedWeaponPropertiesCount(), 0);
}

TEST_F(ProfileItems, AmmunitionEffectiveValuesAndTheNewMark) {
    auto s = spec(R"({"id": 50, "capacity": 10, "bulletsPerReload": 3, "ammo": 36, "damage": 30, "businessData": {}})");
    auto w = weapon(R"({"weaponId": 50, "fullDamage": 33})", s);
    EXPECT_EQ(w->fullDamage(), 33) << "a non-zero record value stays";
    EXPECT_EQ(w->fullAmmo(), 36) << "a 0 takes the catalogue's";

    struct Row {
        int magazine, free, afterMagazine, afterFree;
    };
    for (const Row& r : {Row{2, 4, 6, 0}, Row{2, 30, 10, 22}}) {
        auto m = weapon(R"({"weaponId": 50})", s);
        // The first reload puts the row's bullets into the magazine. Raising the total afterwards
        // leaves the magazine alone, so the difference becomes free ammunition for the second
        // reload.
        m->setTotalAmmo(r.magazine);
        m->reload(true);
        m->setTotalAmmo(r.magazine + r.free);
        // Passing true fills the magazine at once, not by the spec's 3 bullets per reload: 2 + 30
        // moves 8 and leaves 22 free, while 2 + 4 moves all 4.
        m->reload(true);
        EXPECT_EQ(m->ammoInMagazine(), r.afterMagazine);
        EXPECT_EQ(m->freeAmmo(), r.afterFree);
    }
    Recorder got;
    record(*w, {&ProfileWeaponModelMessage::AMMO_CHANGED}, got);
    w->reset();
    EXPECT_EQ(w->totalAmmo(), 36);
    EXPECT_EQ(w->ammoInMagazine(), 10);
    // The magazine is full already, so nothing moves, yet the message is sent.
    w->reload(true);
    EXPECT_EQ(got["AMMO_CHANGED"], 3) << "a reload announces itself every time";
    // A shot comes out of the magazine; the free 36 - 10 = 26 stay as they are.
    w->attack();
    EXPECT_EQ(w->ammoInMagazine(), 9);
    EXPECT_EQ(w->freeAmmo(), 26);

    struct NewRow {
        double unlocked;
        bool owned, isNew;
    };
    // A weapon is new while the time passed lies strictly between 0 and 3600000 and it is not
    // owned. Both ends are excluded, and ownership wins over any time.
    for (const NewRow& r : {NewRow{0, false, false}, NewRow{3'600'000, false, false}, NewRow{3'599'999, false, true},
                            NewRow{10, true, false}}) {
        w->setUnlockedTimePassed(r.unlocked).setIsRentedForever(r.owned);
        EXPECT_EQ(w->isNew(), r.isNew) << r.unlocked;
    }
}

TEST_F(ProfileItems, ArmourTakesCatalogueValuesAndResetsOnSale) {
    auto armorSpec = std::make_shared<ArmorSpecVo>(parse(
        R"({"id": 1, "armorPoints": 50, "businessData": {"silverDaysForever": 600, "discountUnits": -1, "discountPercent": 0.5}})"));
    auto fresh = build<ProfileArmorModel>(std::make_shared<const ProfileArmorVo>(parse(R"({"armorId": 1})")));
    fresh->setSpec(armorSpec);
    EXPECT_EQ(fresh->currentArmorPoints(), 50);
    // 600 at half price is 300, and the sell price is half of that.
    EXPECT_DOUBLE_EQ(fresh->currentSilverSellPrice(), 150) << "the sell price with the discount in force";

    // A record with its own non-zero values keeps them when the spec is linked: 12 points, not the
    // catalogue's 50.
    auto worn = build<ProfileArmorModel>(std::make_shared<const ProfileArmorVo>(parse(
        R"({"armorId": 1, "rentForever": true, "currentArmorPoints": 12, "currentHealth": 0.3, "sellSilverPrice": 99, "repairFee": 5})")));
    worn->setSpec(armorSpec);
    EXPECT_EQ(worn->currentArmorPoints(), 12);
    Recorder got;
    record(*worn, {&ProfileBusinessDataItemModelMessage::SOLD}, got);
    // The sale puts points and health back to those of a new armour, but leaves the sell price and
    // repair fee of the record.
    worn->sell();
    EXPECT_FALSE(worn->isRented());
    EXPECT_EQ(worn->currentArmorPoints(), 50);
    EXPECT_DOUBLE_EQ(worn->currentHealth(), 1);
    EXPECT_DOUBLE_EQ(worn->currentSilverSellPrice(), 99);
    EXPECT_EQ(worn->repairFee(), 5);
    EXPECT_EQ(got["SOLD"], 1);
    EXPECT_EQ(worn->type()->name(), "ARMOR_1");
}

TEST_F(ProfileItems, SkillsAddArtifactBonuses) {
    auto skills = build<SkillsModel>(std::make_shared<const SkillsVo>(parse(R"({"accuracy": 3, "luck": 1})")));
    // The bonus is kept apart from the character's own points: accuracy() gives 3 + 2, while the
    // JSON writes the 3, so a bonus is not saved as if it had been earned.
    skills->setArtifactAccuracy(2);
    EXPECT_EQ(skills->accuracy(), 5);
    EXPECT_EQ(skills->charAccuracy(), 3);
    EXPECT_EQ(skills->artifactAccuracy(), 2);
    EXPECT_EQ(skills->json()["accuracy"], 3);
    Recorder got;
    record(*skills, {&SkillsModelMessage::POPULATED}, got);
    skills->setAllSkills(std::make_shared<const SkillsVo>(parse(R"({"accuracy": 3, "luck": 1})")));
    EXPECT_EQ(got["POPULATED"], 1) << "sent also when nothing changed";
}

TEST_F(ProfileItems, MissionRewardsOfNewlyReachedTiers) {
    // The tier passed in is already received when the model is built, so it counts as no new
    // reward.
    auto mission = [&](int tier) {
        auto m = build<ProfileMissionModel>(
            std::make_shared<const ProfileMissionVo>(Json{{"missionId", 101}, {"rewardReceived", tier}}));
        m->setSpec(catalogue->getMissionSpecById(101));
        return m;
    };
    auto fromNone = mission(0);
    Recorder got;
    record(*fromNone, {&ProfileMissionModelMessage::REWARD_RECEIVED_CHANGED}, got);
    EXPECT_EQ(fromNone->receivedRewardSpec(), nullptr);
    // Going straight from none to HIGH adds up silver, gold and experience of all three tiers. LOW
    // and MEDIUM give 300 silver together, as below, and HIGH brings it to 600.
    fromNone->setRewardReceived(MissionRewardType::HIGH);
    EXPECT_EQ(fromNone->latestSilverTotalReward(), 600);
    EXPECT_EQ(fromNone->latestGoldTotalReward(), 3);
    EXPECT_EQ(fromNone->latestExpTotalReward(), 60);
    EXPECT_EQ(fromNone->latestWeaponIdReceived(), 50);
    EXPECT_EQ(fromNone->latestSkinIdReceived(), 0) << "the highest tier's items only";
    EXPECT_EQ(got["REWARD_RECEIVED_CHANGED"], 1);
    // The addresses are compared: the model points into the catalogue's spec and holds no copy of
    // the reward.
    EXPECT_EQ(fromNone->receivedRewardSpec(), &catalogue->getMissionSpecById(101)->highReward());

    auto stepwise = mission(0);
    stepwise->setRewardReceived(MissionRewardType::LOW).setRewardReceived(MissionRewardType::MEDIUM);
    EXPECT_EQ(stepwise->latestSilverTotalReward(), 300) << "two improvements without clearing add up";
    EXPECT_EQ(stepwise->latestSkinIdReceived(), 2);

    auto same = mission(2);
    Recorder none;
    record(*same, {&ProfileMissionModelMessage::REWARD_RECEIVED_CHANGED}, none);
    same->setRewardReceived(MissionRewardType::MEDIUM);
    EXPECT_EQ(same->latestSilverTotalReward(), 0);
    EXPECT_EQ(none["REWARD_RECEIVED_CHANGED"], 0);
    // Going down a tier is a change too and sends the message; only setting the same tier again is
    // silent.
    same->setRewardReceived(MissionRewardType::LOW);
    EXPECT_EQ(&same->rewardReceived(), &MissionRewardType::LOW);
    EXPECT_EQ(none["REWARD_RECEIVED_CHANGED"], 1);
    EXPECT_EQ(same->json(), parse(R"({"missionId": 101, "rewardReceived": 1})"));
}

} // namespace
} // namespace mrv
