/*
 * Checks the guards that decide what a player may do: shoot, reload, throw, pick up items and
 * carry flags. The fixture keeps apart three places a user can appear: the room, the user list
 * with its profiles, and the physics world with its bodies. forUser() maps a user id, plus any
 * further values, and asks the guard, which looks in the place it needs; much of the testing is
 * about ids found in one place and not in another. PickUpGuards adds a body for user 1 and records
 * the feedback messages sent through the world.
 */
#include "game/commands/guards/player/PlayerGuards.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/commands/guards/attack/AttackGuards.hpp"
#include "game/commands/guards/room/RoomGuards.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/room/RoomFixture.hpp"
#include "game/world/WorldFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;
using testing_room::userRecord;

/// A capture-the-flag room of the player (1), a bot of this client (2) and a remote user (3, team RED), with an
/// empty world; users 1 and 2 are in the user list with the stored profile.
struct PlayerGuards : testing_room::RoomFixture {
    std::shared_ptr<WorldRoomModel> worldRoom;
    std::shared_ptr<UserListModel> users;
    std::shared_ptr<UserModel> me;
    std::shared_ptr<WorldPhysicsModel> world;
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();

    void SetUp() override {
        RoomFixture::SetUp();
        // The world, and later the player body, are created through class keys, so their classes
        // have to be registered before getInstance() is called.
        registerWorldModelClasses(ClassRegistry::instance());
        factory->mapObject<GlobalTimer>(timer);
        worldRoom = room(Mod::ARENA_MP);
        Json record{{"id", 9}, {"mapId", 1}, {"gameType", 3}};
        // Users 1 and 2 are on team 1, BLUE, and user 3 on team 2. User 3 is the only enemy, which
        // the flag test relies on when it removes that user.
        record["roomUsers"] = Json::array({userRecord(1, 1), userRecord(2, 1), userRecord(3, 2)});
        // Point 10 holds grenades and point 11 a power-up. The pick-up tests refer to them by
        // these point ids.
        record["roomItems"] = parse(R"([{"pointId": 10, "type": 1}, {"pointId": 11, "type": 9}])");
        worldRoom->setData(WorldRoomVo(record), 1);
        factory->mapObject<IWorldRoomModel>(worldRoom);
        users = build<UserListModel>();
        // User 3 is left out on purpose: it is in the room but has no profile here, so guards that
        // need a profile must cope without one.
        for (int id : {1, 2}) {
            auto u = build<UserModel>();
            u->setId(id);
            Json record = parse(testing_player::profileRecord);
            // Weapon 100 is the melee weapon that a later test selects by id, so it must be in the
            // profile and equipped.
            record["weapons"].push_back({{"weaponId", 100}, {"equipped", true}});
            PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
            u->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
            users->add(u);
            if (id == 1) me = u;
        }
        factory->mapObject<IUserListModel>(users);
        factory->mapObject<IUserModel>(me);
        world = factory
                    ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                     WorldPhysicsDataVo::withGravity(0, 980)))})
                    .get<WorldPhysicsModel>();
        factory->mapObject<IWorldPhysicsModel>(world);
    }
    void TearDown() override {
        // The world and its children are disposed of first, while the factory and models of the
        // base fixture are still up.
        world->disposeWithAllChildren();
        RoomFixture::TearDown();
    }

    // The extra values must not include "userId", which is mapped separately. Everything is
    // unmapped after the answer, so a guard fetched later without an id falls back to its default;
    // one test depends on that.
    template <typename G>
    bool forUser(int id, std::initializer_list<std::pair<const char*, Value>> more = {}) {
        for (const auto& [name, value] : more)
            factory->mapToValue(value.kind(), value, name);
        factory->mapToValue(typeKey<IntKind>(), id, "userId");
        const bool answer = factory->get<G>()->allows();
        factory->unmapValue(typeKey<IntKind>(), "userId");
        for (const auto& [name, value] : more)
            factory->unmapValue(value.kind(), name);
        return answer;
    }
    // Needs a weapon to be selected already, as the pointer is dereferenced without a check. It
    // belongs to user 1 alone.
    ProfileWeaponModel& selected() { return *me->currentProfile()->selectedWeaponModel(); }
};

TEST_F(PlayerGuards, AmmunitionGuardsFollowTheSelectedWeapon) {
    me->currentProfile()->setSelectedWeaponById(20);
    // Brings the weapon back to full ammunition, the state the first row assumes, since that row
    // changes nothing itself.
    selected().reset();
    // The rows run in turn on a TT (8 rounds a magazine, 48 in all).
    struct Row {
        const char* state;
        std::function<void(ProfileWeaponModel&)> set;
        // The expected answers, in the order in which the loop below asks the guards.
        bool hasAmmo, magazineEmpty, magazineNotFull, ammoForReload, outOfAmmo;
    };
    // Each row starts from the state the row before it left. One shot leaves 7 of 8 in the
    // magazine, and seven more leave 0 with 40 rounds in all. That still counts as having
    // ammunition, because the guard looks at the whole stock and not just at the magazine.
    const Row rows[] = {
        {"full", [](ProfileWeaponModel&) {}, true, false, false, true, false},
        {"one shot fired", [](ProfileWeaponModel& w) { w.attack(); }, true, false, true, true, false},
        {"magazine empty",
         [](ProfileWeaponModel& w) {
             while (w.ammoInMagazine() > 0)
                 w.attack();
         },
         true, true, true, true, false},
        {"last magazine",
         [](ProfileWeaponModel& w) {
             // The reload puts 8 rounds in the magazine, and the total is then cut to those 8. The
             // total includes the magazine, so nothing remains to reload with. The order matters:
             // the second call reads the magazine filled by the first.
             w.reload(true);
             w.setTotalAmmo(w.ammoInMagazine());
         },
         true, false, false, false, false},
        {"nothing left",
         [](ProfileWeaponModel& w) {
             while (w.ammoInMagazine() > 0)
                 w.attack();
         },
         false, true, true, false, true},
    };
    for (const Row& row : rows) {
        row.set(selected());
        EXPECT_EQ(forUser<PlayerHasAmmoGuards>(1), row.hasAmmo) << row.state;
        EXPECT_EQ(forUser<PlayerMagazineEmptyGuards>(1), row.magazineEmpty) << row.state;
        EXPECT_EQ(forUser<PlayerMagazineNotFullGuards>(1), row.magazineNotFull) << row.state;
        EXPECT_EQ(forUser<PlayerHasAmmoForReloadGuards>(1), row.ammoForReload) << row.state;
        EXPECT_EQ(forUser<PlayerOutOfAmmoGuards>(1), row.outOfAmmo) << row.state;
    }
}

TEST_F(PlayerGuards, MeleeNeedsNoAmmunitionAndMissingUsersRefuseButCountAsOutOfAmmo) {
    me->currentProfile()->setSelectedWeaponById(100);
    ASSERT_TRUE(me->currentProfile()->selectedWeaponModel());
    EXPECT_TRUE(forUser<PlayerHasAmmoGuards>(1));
    EXPECT_FALSE(forUser<PlayerOutOfAmmoGuards>(1));
    // A melee weapon has no magazine to top up, so this guard refuses and no reload is offered.
    EXPECT_FALSE(forUser<PlayerMagazineNotFullGuards>(1));

    // User 3 is in the room but not in the user list, and 77 is in neither; the answers are the
    // same. An absent profile gives false for having ammunition and for an empty magazine, but
    // true for being out of ammunition, so these guards are not simple opposites.
    for (int stranger : {3, 77}) {
        EXPECT_FALSE(forUser<PlayerHasAmmoGuards>(stranger)) << stranger;
        EXPECT_FALSE(forUser<PlayerHasAmmoForReloadGuards>(stranger)) << stranger;
        EXPECT_FALSE(forUser<PlayerMagazineEmptyGuards>(stranger)) << stranger;
        EXPECT_TRUE(forUser<PlayerOutOfAmmoGuards>(stranger)) << "no profile counts as out of ammunition";
    }
}

TEST_F(PlayerGuards, GrenadesNeedALivingHolder) {
    auto& condition = worldRoom->getUserById(1)->conditionModel();
    EXPECT_FALSE(forUser<PlayerHasGrenadesGuards>(1));
    condition.setTotalGrenades(2);
    EXPECT_TRUE(forUser<PlayerHasGrenadesGuards>(1));
    // The two grenades are still there, so the refusal comes from the death flag alone.
    condition.setIsDead(true);
    EXPECT_FALSE(forUser<PlayerHasGrenadesGuards>(1));
    EXPECT_FALSE(forUser<PlayerHasGrenadesGuards>(77));
}

TEST_F(PlayerGuards, WhoIsWhoGuardsTreatUnknownIdsAsSpectatorsAndNobody) {
    // The columns are id, spectator, main player. Bot 2 plays on this client and is neither. User
    // 3 has a place in the room but not in the user list, and answers as a spectator just like the
    // unused id 0.
    const std::tuple<int, bool, bool> cases[] = {
        {1, false, true}, {2, false, false}, {3, true, false}, {0, true, false}};
    for (auto [id, spectator, main] : cases) {
        EXPECT_EQ(forUser<PlayerIsSpectatorGuards>(id), spectator) << id;
        EXPECT_EQ(forUser<UserIsMainPlayerGuards>(id), main) << id;
    }
    // Asked without forUser(), so no "userId" is mapped and the guard works with 0, as in the last
    // row above.
    EXPECT_TRUE(factory->get<PlayerIsSpectatorGuards>()->allows()) << "no userId is user 0";
    EXPECT_FALSE(factory->get<UserIsMainPlayerGuards>()->allows());
}

TEST_F(PlayerGuards, FlagRulesOfCaptureTheFlag) {
    // Point 20 holds the blue flag, 21 the red one; user 1 plays for BLUE against user 3 on RED.
    ASSERT_TRUE(worldRoom->hasFlags());
    EXPECT_TRUE(forUser<PlayerEnemyFlagPickUpConditionGuards>(1, {{"pointId", 21}}));
    EXPECT_FALSE(forUser<PlayerEnemyFlagPickUpConditionGuards>(1, {{"pointId", 20}})) << "its own flag";
    EXPECT_FALSE(forUser<PlayerEnemyFlagPickUpConditionGuards>(1, {{"pointId", 10}})) << "no flag there";
    EXPECT_FALSE(forUser<PlayerEnemyFlagDeliveredConditionGuards>(1, {{"pointId", 20}})) << "carries nothing";

    // Carrying a flag turns both rules round: a second pick-up is refused, and delivery becomes
    // possible, but at the player's own flag point 20 and not at the enemy's point 21.
    worldRoom->getUserById(1)->conditionModel().setHasFlag(true);
    EXPECT_FALSE(forUser<PlayerEnemyFlagPickUpConditionGuards>(1, {{"pointId", 21}})) << "carries one already";
    EXPECT_TRUE(forUser<PlayerEnemyFlagDeliveredConditionGuards>(1, {{"pointId", 20}}));
    EXPECT_FALSE(forUser<PlayerEnemyFlagDeliveredConditionGuards>(1, {{"pointId", 21}}));
    EXPECT_FALSE(forUser<PlayerEnemyFlagDeliveredConditionGuards>(77, {{"pointId", 20}}));

    // The carried flag is taken away first. Otherwise the refusal below could come from carrying
    // one, and would not show that an enemy is required.
    worldRoom->getUserById(1)->conditionModel().setHasFlag(false);
    worldRoom->removeUser(*worldRoom->getUserById(3));
    EXPECT_FALSE(forUser<PlayerEnemyFlagPickUpConditionGuards>(1, {{"pointId", 21}})) << "no enemy in the room";
}

TEST_F(PlayerGuards, LevelScriptCountsCompareExactly) {
    worldRoom->getUserById(2)->conditionModel().setIsDead(true);
    // The guard argument only supplies its type to decltype; the instance that answers is a fresh
    // one from the factory, with the value mapped under the given name.
    const auto check = [&](auto guard, const char* name, int value) {
        factory->mapToValue(typeKey<IntKind>(), value, name);
        const bool answer = factory->get<decltype(guard)>()->allows();
        factory->unmapValue(typeKey<IntKind>(), name);
        return answer;
    };
    EXPECT_TRUE(check(CheckTotalUserCountGuards{}, "totalUserCount", 3));
    EXPECT_FALSE(check(CheckTotalUserCountGuards{}, "totalUserCount", 2));
    // Three users are in the room and one is dead, so the alive count is 2, while the total above
    // still includes the dead user.
    EXPECT_TRUE(check(CheckAliveUserCountGuards{}, "aliveUserCount", 2));
    EXPECT_FALSE(check(CheckAliveUserCountGuards{}, "aliveUserCount", 3));

    const int equipped = me->currentProfileImmutable()->equippedWeaponsCount();
    EXPECT_TRUE(forUser<CheckPlayerEquippedWeaponCountGuards>(1, {{"equippedWeaponCount", equipped}}));
    // One more than the real count must refuse, and so must the 0 below for user 3: a user without
    // a profile is not treated as one with no weapons.
    EXPECT_FALSE(forUser<CheckPlayerEquippedWeaponCountGuards>(1, {{"equippedWeaponCount", equipped + 1}}));
    EXPECT_FALSE(forUser<CheckPlayerEquippedWeaponCountGuards>(3, {{"equippedWeaponCount", 0}}))
        << "a user outside the user list refuses";
}

// Extends the room with a living body for user 1, the only body in the world, and collects the
// names of the two collecting messages, in the order sent, so that tests can check why a pick-up
// was refused.
struct PickUpGuards : PlayerGuards {
    std::shared_ptr<PlayerBodyModel> body;
    std::vector<std::string> feedback;

    void SetUp() override {
        PlayerGuards::SetUp();
        body = factory
                   ->getInstance(classKey<PlayerBodyModel>(),
                                 {Value::of(std::make_shared<const BodyDataVo>(test::fighterRecord()))})
                   .get<PlayerBodyModel>();
        // The id links the body to room user 1 and is set before the body enters the world.
        body->setUserId(1);
        world->addPlayerBodyObject(body);
        body->dying().setIsDead(false);
        for (const MessageType* type :
             {&PlayerCollectingMessage::IS_FULL, &PlayerCollectingMessage::HAS_ACTIVE_POWER_UP})
            world->addMessageListener(*type, [this, type](IMessage&) { feedback.emplace_back(type->name()); });
    }
    bool pickUp(int point) { return forUser<PlayerItemPickUpConditionGuards>(1, {{"pointId", point}}); }
    ConditionModel& condition() { return worldRoom->getUserById(1)->conditionModel(); }
};

TEST_F(PickUpGuards, GrenadesAreFullAtExactlyFiveAndAMedkitAtFullHealth) {
    // The limit is compared for equality: 4 passes, 5 refuses and 6 passes again. Of the three
    // attempts only the one with 5 reports IS_FULL, hence the single entry expected below.
    for (auto [grenades, allowed] : {std::pair{4, true}, {5, false}, {6, true}}) {
        condition().setTotalGrenades(grenades);
        EXPECT_EQ(pickUp(10), allowed) << grenades;
    }
    EXPECT_EQ(feedback, std::vector<std::string>{"IS_FULL"});

    // The item at point 10 is turned into a medkit, so the same point now follows the health rule:
    // full health refuses, and one point less is enough to allow it.
    worldRoom->getItemByPointId(10)->setItemType(&MapItemType::MEDKIT);
    EXPECT_FALSE(pickUp(10));
    condition().setHealth(condition().maxHealth() - 1);
    EXPECT_TRUE(pickUp(10));
}

TEST_F(PickUpGuards, APowerUpWaitsForTheActiveOneAndAnItemForItsRespawn) {
    // Any time left on one power-up blocks the next. The player gets a message for this, unlike
    // the respawn case below.
    condition().setActiveItemType(MapItemType::POWER_UP_DAMAGE, 5000);
    EXPECT_FALSE(pickUp(11));
    EXPECT_EQ(feedback, std::vector<std::string>{"HAS_ACTIVE_POWER_UP"});

    worldRoom->getItemByPointId(10)->setRespawnTimeLeft(100);
    // Drops the message from the power-up, so that the empty list below speaks for the respawning
    // item alone.
    feedback.clear();
    EXPECT_FALSE(pickUp(10));
    EXPECT_TRUE(feedback.empty()) << "an item that is not back refuses before any feedback";
    EXPECT_FALSE(pickUp(20)) << "a flag is no item";
}

TEST_F(PickUpGuards, DeadAndCoolDownGuardsNeedAPlayerBody) {
    EXPECT_FALSE(forUser<PlayerIsDeadGuards>(1));
    EXPECT_TRUE(forUser<PlayerNotCoolingDownGuards>(1));
    EXPECT_TRUE(forUser<PlayerNotReloadingGuards>(1));
    // The death flag set here is the one on the body, separate from the one on the room user's
    // condition that the grenade guard reads.
    body->dying().setIsDead(true);
    EXPECT_TRUE(forUser<PlayerIsDeadGuards>(1));
    // Neither id has a body in the world. The dead guard then says true while both cool-down
    // guards refuse, so an action that depends on any of them is blocked for such a user.
    for (int remote : {3, 77}) {
        EXPECT_TRUE(forUser<PlayerIsDeadGuards>(remote)) << "no player body counts as dead";
        EXPECT_FALSE(forUser<PlayerNotCoolingDownGuards>(remote));
        EXPECT_FALSE(forUser<PlayerGrenadeNotCoolingDownGuards>(remote));
    }
}

} // namespace
} // namespace mrv
