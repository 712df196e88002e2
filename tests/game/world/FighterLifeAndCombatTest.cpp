// A fighter's life and fighting components: dying and spawn protection, the player's death signals,
// hits, chat, pick-ups, the accuracy model, cool-downs and reloads.

#include "WorldFixture.hpp"

#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"

#include <string>
#include <vector>

namespace mrv::test {
namespace {

/// Every message that rises to the world, by name, with its data.
struct Heard {
    // The two lists run in step: entry i of names and entry i of data come from the same message,
    // which is why a test may look up data[2] after checking the order of names.
    std::vector<std::string> names;
    std::vector<Value> data;
    void listen(WorldPhysicsModel& world, std::initializer_list<const MessageType*> types) {
        for (const MessageType* type : types) {
            // The listener keeps a pointer to this Heard, so the object has to stay where it is
            // while the world still sends messages. The type pointer is captured by value, because
            // the loop variable is gone by the time a message arrives.
            world.addMessageListener(*type, [this, type](IMessage& m) {
                names.emplace_back(type->name());
                data.push_back(m.data());
            });
        }
    }
    // Nothing clears the lists, so a count is a running total since listen and later expectations
    // include the earlier messages.
    int count(std::string_view name) const { return int(std::count(names.begin(), names.end(), name)); }
};

// Follows one fighter through death, revival and removal from the world. The steps build on each
// other: the message counts and the time already run carry over from one part to the next.
TEST_F(WorldTest, DyingCarriesSpawnProtectionAndThePlayersDeathSignals) {
    auto hero = fighter<PlayerBodyModel>(1, Team::BLUE, 100, 0);
    Heard heard;
    heard.listen(*world,
                 {&DyingMessage::IS_DEAD_CHANGED, &DyingMessage::KILLED, &DyingMessage::RECENTLY_RESPAWNED_STOPPED,
                  &PlayerDyingMessage::IS_DEAD_CHANGED, &PlayerDyingMessage::HALF_RESPAWN_TIME_PASSED});
    PlayerDying& dying = hero->playerDying();
    EXPECT_FALSE(dying.recentlyRespawned()) << "the fixture ended the protection";

    // The match flow's kill: the killer first, the dead flag last.
    dying.setKilledBy(hero).setKilledIntoBodyPart(&BodyPart::HEAD);
    // Only the KILLED message comes from here. The two dead-flag messages follow from setIsDead,
    // so the killer and body part are already stored when they go out.
    dying.kill();
    EXPECT_FALSE(dying.isDead()) << "kill leaves the flag to setIsDead";
    EXPECT_FALSE(dying.isFirstRespawn());
    dying.setOnDieCommandList(Json::array({{{"alias", "say"}}}));
    dying.setIsDead(true);
    ASSERT_EQ(heard.names, (std::vector<std::string>{"KILLED", "IS_DEAD_CHANGED", "PLAYER_IS_DEAD_CHANGED"}));
    // Index 2 is the player's own message, the last of the three. It carries the commands set just
    // before the flag, so setOnDieCommandList has to come before setIsDead(true).
    EXPECT_EQ(heard.data[2].asJson(), (Json{{"userId", 1}, {"mapCommandList", Json::array({{{"alias", "say"}}})}}));

    // Dead again restarts the half-respawn delay without a message; 4 s after that it fires once.
    frame(2);
    dying.setIsDead(true);
    EXPECT_EQ(heard.names.size(), 3u);
    // This is 2 + 3.9 = 5.9 s after the first death but only 3.9 s after the second, so silence
    // here proves that the delay was restarted. The next 0.2 s bring it to 4.1 s, and the 5 s
    // after that show that it doesn't repeat.
    frame(3.9);
    EXPECT_EQ(heard.count("HALF_RESPAWN_TIME_PASSED"), 0);
    frame(0.2);
    frame(5);
    EXPECT_EQ(heard.count("HALF_RESPAWN_TIME_PASSED"), 1);
    EXPECT_EQ(heard.data.back().asJson(), (Json{{"userId", 1}}));

    // Back to life: protected for 3000 ms of the runtime's clock, data without the commands.
    dying.setIsDead(false);
    EXPECT_EQ(heard.data.back().asJson(), (Json{{"userId", 1}}));
    // The clock is moved directly here, without a frame, to test the exact end: at 2999 ms the
    // fighter is still protected, at 3000 ms no longer.
    clock.advanceMs(2999);
    EXPECT_TRUE(dying.recentlyRespawned());
    clock.advanceMs(1);
    EXPECT_FALSE(dying.recentlyRespawned());
    dying.stopRecentlyRespawned();
    EXPECT_EQ(heard.count("RECENTLY_RESPAWNED_STOPPED"), 1) << "sent also after the protection ran out";

    // Revived within 4 s: no half-respawn; leaving the world while dead sends none afterwards.
    dying.setIsDead(true);
    frame(2);
    dying.setIsDead(false);
    // This second death starts a new delay that is still pending when the fighter is removed. The
    // 5 s afterwards would let it fire if removal did not drop it, and the total stays at 1.
    dying.setIsDead(true);
    world->removePlayerBodyObject(hero);
    frame(5);
    EXPECT_EQ(heard.count("HALF_RESPAWN_TIME_PASSED"), 1);
    // Removal resets only part of the state: the dead flag survives, while the first-respawn mark
    // returns and the command list is dropped.
    EXPECT_TRUE(dying.isDead());
    EXPECT_TRUE(dying.isFirstRespawn()) << "leaving the world starts the fighter afresh";
    EXPECT_EQ(dying.onDieCommandList(), nullptr);
}

TEST_F(WorldTest, AFreshFighterIsDeadAndProtectionNeedsARealRespawnOnAClockAtZero) {
    // Built directly and never added to the world, so the body still has its initial state, and
    // the test disposes of it itself at the end.
    auto body = make<UserBodyModel>(fighterRecord());
    EXPECT_TRUE(body->isDead());
    EXPECT_TRUE(body->dyingImmutable().isFirstRespawn());
    EXPECT_FALSE(body->dyingImmutable().recentlyRespawned()) << "a clock at 0 is not a respawn at 0";
    body->dying().setIsDead(false);
    EXPECT_TRUE(body->dyingImmutable().recentlyRespawned());
    body->disposeWithAllChildren();
}

// The same call is repeated with equal or empty values to show that these components send a
// message per call, not per change of value.
TEST_F(WorldTest, HitsChatAndPickUpsAreAnnouncedEveryTime) {
    auto hero = fighter(1, Team::BLUE, 100, 0);
    auto foe = fighter(2, Team::RED, 300, 0);
    Heard heard;
    heard.listen(*world,
                 {&SufferingMessage::DAMAGED, &ChattingMessage::CHAT, &CollectingMessage::COLLECT_ITEM_SUCCESS});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    hero->suffering().setIsDamaged(&BodyPart::LEGS, 5, 6, nullptr, 0.5, foe, 30, true);
    // A hit without a position passes NaN, and the fighter may be its own attacker. The getters
    // below show that only the latest hit is kept.
    hero->suffering().setIsDamaged(&BodyPart::TORSO, nan, nan, nullptr, nan, hero, 0, false);
    EXPECT_EQ(heard.count("DAMAGED"), 2) << "also with zero damage";
    EXPECT_EQ(hero->sufferingImmutable().bodyPart(), &BodyPart::TORSO);
    EXPECT_EQ(hero->sufferingImmutable().sufferedBy(), hero.get());
    EXPECT_TRUE(std::isnan(hero->sufferingImmutable().attackX()));
    hero->chatting().chat("hi");
    hero->chatting().chat("hi");
    EXPECT_EQ(heard.count("CHAT"), 2);
    EXPECT_EQ(hero->chattingImmutable().message(), "hi");
    hero->collecting().setItemCollected(nullptr);
    EXPECT_EQ(heard.count("COLLECT_ITEM_SUCCESS"), 1);
}

// Gives each test a player and three weapons, one for each way accuracy can react to shots:
// falling from the maximum, rising from the minimum, or staying put.
class ArmsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hero = fighter<PlayerBodyModel>(1, Team::BLUE, 100, 0);
        arms = &hero->playerArmed();
    }
    std::shared_ptr<PlayerBodyModel> hero;
    // Points at a component that belongs to hero, so it is usable only as long as hero is held.
    // Removing the fighter from the world does not end that.
    PlayerArmed* arms = nullptr;
    // The fifth value divides the accuracy range into steps per shot, and the sixth is the
    // category's own minimum, where -1 leaves the minimum to setMinAccuracyValue. The categories
    // come before the weapons because members are built in declaration order and each weapon takes
    // its category.
    const WeaponCategory rifles{"rifle", 100, 1, &AccuracyType::MAX_TO_MIN, 4, -1, 4, nullptr};
    const WeaponCategory heavy{"heavy", 50, 1, &AccuracyType::MIN_TO_MAX, 15, 40, 1, nullptr};
    const WeaponCategory shotguns{"shotgun", 50, 1, &AccuracyType::MIN, 4, -1, 2, nullptr};
    const Weapon rifle{"rifle", 1, rifles, nullptr, nullptr};
    const Weapon minigun{"minigun", 2, heavy, nullptr, nullptr};
    const Weapon shotgun{"shotgun", 3, shotguns, nullptr, nullptr};
};

TEST_F(ArmsTest, AccuracyFollowsPostureShotsAndRestores) {
    int changes = 0;
    world->addMessageListener(PlayerArmedMessage::WEAPON_CHANGED, [&](IMessage&) { ++changes; });
    arms->setCurrentWeapon(&rifle);
    arms->setCurrentWeapon(&rifle);
    EXPECT_EQ(changes, 1) << "the weapon in hand again sends nothing";
    arms->setMinAccuracyValue(81);
    // The maximum lies one step below 100: 100 - (100 - 81) / 4 = 95.25. The accuracy itself is
    // read as a whole number, so it shows 95.
    EXPECT_DOUBLE_EQ(arms->maxAccuracy(), 95.25);
    EXPECT_EQ(arms->accuracy(), 81);
    arms->setAccuracyToMax();
    EXPECT_EQ(arms->accuracy(), 95);
    arms->setAccuracyFactor(AccuracyFactor::CROUCH);
    arms->setAccuracy(81);
    // Halfway between 81 and 95.25 is 88.125, which is cut to 88.
    EXPECT_EQ(arms->accuracy(), 88) << "crouching pulls halfway towards the maximum";
    arms->setAccuracyFactor(AccuracyFactor::STAY);
    EXPECT_EQ(arms->accuracy(), 81) << "standing up drops to the minimum";

    // Three shots from the top reach the bottom: the step is (100 - 81) / 4 = 4.75.
    arms->setAccuracyToMax();
    // Starting from 95, the shots give 95 - 4.75 = 90.25, read as 90, then 85.25, read as 85. The
    // third would be 80.25 and is held at the minimum of 81.
    for (int expected : {90, 85, 81}) {
        arms->updateAccuracyAccordingAccuracyType();
        EXPECT_EQ(arms->accuracy(), expected);
    }
    // The restore climbs to the maximum over 1 s; a shot halfway stops it and steps from there.
    arms->restoreAccuracy();
    frame(0.5);
    EXPECT_TRUE(arms->isRestoringAccuracy());
    const int midway = arms->accuracy();
    EXPECT_GT(midway, 81);
    EXPECT_LT(midway, 95);
    arms->updateAccuracyAccordingAccuracyType();
    EXPECT_FALSE(arms->isRestoringAccuracy());
    // The step is taken from the whole number read before the shot and the result is cut again, so
    // the expectation has to go through toInt32 too.
    EXPECT_EQ(arms->accuracy(), toInt32(midway - 4.75));
    arms->restoreAccuracy();
    frame(0.6);
    frame(0.6);
    EXPECT_EQ(arms->accuracy(), 95);
    EXPECT_FALSE(arms->isRestoringAccuracy());
}

TEST_F(ArmsTest, HeavyWeaponsTightenWithShotsIgnoreCrouchingAndShotgunsNeverMove) {
    arms->setCurrentWeapon(&minigun);
    arms->setMinAccuracyValue(70);
    EXPECT_EQ(arms->accuracy(), 40) << "the category's own minimum wins";
    arms->setAccuracyFactor(AccuracyFactor::CROUCH);
    EXPECT_EQ(arms->accuracyFactor(), AccuracyFactor::STAY);
    arms->updateAccuracyAccordingAccuracyType();
    // The step is a fifteenth of the range from the category's minimum to 100: (100 - 40) / 15 =
    // 4.
    EXPECT_EQ(arms->accuracy(), 44) << "40 + 60 / 15";
    arms->weaponAccuracyDrop();
    EXPECT_EQ(arms->accuracy(), 40);

    arms->setCurrentWeapon(&shotgun);
    arms->setMinAccuracyValue(60);
    // With this accuracy type neither a shot nor a restore has an effect: no restore is left
    // running and the value stays at the minimum of 60 set above.
    arms->updateAccuracyAccordingAccuracyType();
    arms->restoreAccuracy();
    frame(2);
    EXPECT_EQ(arms->accuracy(), 60);
    EXPECT_FALSE(arms->isRestoringAccuracy());
}

TEST_F(ArmsTest, AimRayCloseRayAndAimPositionFollowTheMuzzle) {
    arms->setCurrentWeapon(&rifle);
    // acos(-1) is pi, so the fighter aims at a right angle. The y axis points down, so 10 along
    // the ray from y = -30 ends at -20.
    arms->setAimAngle(std::acos(-1.0) / 2);
    const FirePoint muzzle{110, -30};
    arms->updateAimPosition(muzzle, 112, -30);
    EXPECT_NEAR(arms->getRayPointAt(10).x, 110, 1e-9);
    EXPECT_NEAR(arms->getRayPointAt(10).y, -20, 1e-9);
    // Both getters hand back the same object, so a caller has to read or copy a point before
    // asking for the next one.
    EXPECT_EQ(&arms->getRayPointAt(1), &arms->getCloseRayPointAt(1)) << "one reused answer";
    EXPECT_NEAR(arms->aimPositionY(), -30 + 600, 1e-9) << "6 x the category's view distance";
    EXPECT_NEAR(arms->closeRayDistance(), std::abs(hero->worldCenterOfMassX() - 112) + 7, 1e-9);
    // The error is added to the aim: pi / 2 - pi / 2 = 0 turns the ray along +x, so 10 along it
    // leads from 110 to 120 with y unchanged.
    arms->updateAimErrorAngle(-std::acos(-1.0) / 2);
    EXPECT_NEAR(arms->getRayVecAt(10).x(), 120, 1e-9);
    EXPECT_NEAR(arms->getRayVecAt(10).y(), -30, 1e-9);
    world->removePlayerBodyObject(hero);
    EXPECT_EQ(arms->aimPositionX(), 0);
    EXPECT_EQ(arms->currentWeapon(), &rifle) << "the weapon stays with a fighter leaving the world";
}

TEST_F(ArmsTest, WithoutAViewAStandInMuzzleServesAndAViewThatAnswersWins) {
    arms->setCurrentWeapon(&rifle);
    hero->rotatable().setIsRotatedLeft(true);
    Attacking& attacking = hero->attackable();
    // Nobody listens for UPDATE_FIRE_POINT yet, so the component works out a point itself, 15
    // ahead of the fighter and 28 above its position.
    attacking.requestUpdateFirePoint();
    ASSERT_NE(attacking.firePointGlobalPosition(), nullptr);
    EXPECT_DOUBLE_EQ(attacking.firePointGlobalX(), hero->positionX() - 15) << "ahead of a fighter facing left";
    EXPECT_DOUBLE_EQ(attacking.firePointGlobalY(), hero->positionY() - 28);
    EXPECT_DOUBLE_EQ(arms->rayOriginX(), hero->positionX() - 15) << "the aim ray starts there";

    // The component keeps the address of the point it is given, as the check below shows, so this
    // object has to outlive its use.
    const FirePoint drawn{1, 2};
    world->addMessageListener(AttackingMessage::UPDATE_FIRE_POINT, [&](IMessage&) {
        // The listener runs inside requestUpdateFirePoint, so the answer is in place when the call
        // returns. The fire point and the aim ray are held by two components, and each has to be
        // told.
        attacking.updateFirePoint(drawn, 1, 2);
        arms->updateAimPosition(drawn, 1, 2);
    });
    attacking.requestUpdateFirePoint();
    EXPECT_EQ(attacking.firePointGlobalPosition(), &drawn);
    EXPECT_DOUBLE_EQ(arms->rayOriginX(), 1);
}

TEST_F(WorldTest, CoolDownsAndReloadsRunOnTheFrameClock) {
    auto hero = fighter<PlayerBodyModel>(1, Team::BLUE, 100, 0);
    Heard heard;
    heard.listen(*world,
                 {&AttackingMessage::ATTACK, &ReloadingMessage::RELOAD, &PlayerReloadingMessage::RELOAD_COMPLETE});
    Attacking& attacking = hero->attackable();
    // Starts at a value no attack here produces, so a 0 proves that the listener ran and saw an
    // empty list.
    std::size_t seen = 99;
    // The points are read while the message is being sent, because implementAttack empties the
    // list before it returns.
    world->addMessageListener(AttackingMessage::ATTACK, [&](IMessage&) { seen = attacking.attackPointsX().size(); });
    attacking.implementAttack();
    EXPECT_EQ(seen, 0u) << "an attack without points is still sent";
    EXPECT_TRUE(attacking.isWeaponCoolingDown()) << "a cool-down of 0 lasts until the clock advances";
    frame(0.001);
    EXPECT_FALSE(attacking.isCoolingDown());
    attacking.setWeaponCoolDownTime(0.3);
    attacking.pushAttack(1, 2, 0.5, true);
    attacking.pushAttack(3, 4, 0.5);
    attacking.implementAttack();
    EXPECT_EQ(seen, 2u);
    EXPECT_TRUE(attacking.attackPointsX().empty());
    // Started alongside the weapon's 0.3 s, the grenade's cool-down runs on its own: after 0.35 s
    // only the weapon is ready, after 1.05 s both are. isCoolingDown holds while either runs.
    attacking.throwGrenade();
    frame(0.35);
    EXPECT_FALSE(attacking.isWeaponCoolingDown());
    EXPECT_TRUE(attacking.isGrenadeCoolingDown());
    frame(0.7);
    EXPECT_FALSE(attacking.isCoolingDown());

    Reloading& reloading = hero->reloading();
    reloading.setReloadDelay(1.5).startReloadDelay();
    EXPECT_EQ(heard.count("RELOAD"), 0) << "only while reloading";
    reloading.setIsReloading(true).startReloadDelay();
    frame(1);
    // Cancelled after 1 s of the 1.5 s delay. The next second would pass the end of that delay, so
    // the missing RELOAD_COMPLETE shows that the timer was dropped.
    reloading.setIsReloading(false);
    frame(1);
    EXPECT_EQ(heard.count("RELOAD_COMPLETE"), 0) << "cancelled";
    reloading.setIsReloading(true).startReloadDelay();
    frame(1.6);
    EXPECT_FALSE(reloading.isReloading());
    // One RELOAD comes from the cancelled reload and one from the finished one. Only the second
    // reaches RELOAD_COMPLETE, which also clears the reloading flag.
    EXPECT_EQ(heard.count("RELOAD"), 2);
    EXPECT_EQ(heard.count("RELOAD_COMPLETE"), 1);

    // Leaving the world drops running cool-downs.
    attacking.throwGrenade();
    world->removePlayerBodyObject(hero);
    EXPECT_FALSE(attacking.isCoolingDown());
}

} // namespace
} // namespace mrv::test
