// The game table's player-control rows behind their real guards: input reaches a fighter of this client only
// while it lives, the app is unlocked and the round runs; a reloading or cooling weapon does not fire; held fire
// starts the reload with the shot that empties the magazine; a wall before the gun turns fire into a punch; the
// shoot button falls through punch, shot, reload and weapon switch; the app going to the background stops the
// player; and the round panel's double reward offers the rewarded video on phones only.
#include "MatchFixture.hpp"

#include "devkit/ads/AdsModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/FakePhoneServices.hpp"
#include "support/FakeSocketConnection.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace mrv::testing_match {
namespace {

using testing_room::userRecord;
using M = ManipulatorViewMessage;
using H = InGameUIViewMessage;

class GameTable : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        factory->mapObject<GlobalTimer>(timer);
        Json profile = testing_player::parse(testing_player::profileRecord);
        PopulateUserUtils::populateWithMissingItems(&profile, *catalogue);
        user->setCurrentProfileData(std::make_shared<const ProfileVo>(profile));
        enter(Mod::ARENA_SP, 1);
        Json player = userRecord(1, Team::BLUE.id());
        player["transform"] = {{"x", 300}, {"y", 470}, {"direction", 1}};
        // A wall at the right end of the floor, for what stands right before the gun.
        Json level = smallLevel();
        level["bodies"][0]["shapes"].push_back(test::slab("wall", 900, 300, 920, 500));
        buildWith(level, Json::array({player}));
        driver.frames(10);
        body = world().playerBodyObjectByUserId(1);
        ASSERT_TRUE(body);
        body->dying().setIsDead(false);
        room().roundModel().setCurrentState(&RoundState::STARTED);
        // A muzzle ahead of the hips, aimed to the right along the open floor.
        body->attackableImmutable().addMessageListener(
            AttackingMessage::UPDATE_FIRE_POINT, [b = body.get()](IMessage&) {
                const FirePoint muzzle{b->positionX() + 25, b->positionY() + 10};
                b->attackableImmutable().updateFirePoint(muzzle, muzzle.x, muzzle.y);
                b->armedImmutable().updateAimPosition(muzzle, muzzle.x, muzzle.y);
            });
        body->armed().setCurrentWeapon(weapon().type());
        input(M::DRAG, 0.00001);

        // A socket whose requests the test reads, in place of the unconnected one.
        factory->mapType<ISocketConnectionModel, test::FakeSocketConnection>();
        socket = factory->get<SocketCommunicatorModel>();
        socket->connect("", 0);
        dynamic_cast<test::FakeSocketConnection&>(socket->connection()).peerConnects();
        own->mapObject<ISocketCommunicatorModel>(socket);
        socket->addMessageListener(SocketCommunicatorModelMessage::PRE_REQUEST,
                                   [this](IMessage&) { requests.push_back(socket->requestActionId()); });
    }
    /// The action ids sent since the last call.
    std::vector<std::int32_t> sent() { return std::exchange(requests, {}); }

    ProfileWeaponModel& weapon() { return *user->currentProfile()->selectedWeaponModel(); }
    /// Loads the selected weapon with `magazine` bullets and `spare` more outside it.
    void load(int magazine, int spare) {
        ProfileWeaponModel& w = weapon();
        w.setTotalAmmo(w.ammoInMagazine() + 1000);
        w.reload(true);
        while (w.ammoInMagazine() > magazine)
            w.attack();
        w.setTotalAmmo(magazine + spare);
    }

    /// An input message of the main player, bubbling from a view of the context as the input views send it.
    void input(const MessageType& type, std::optional<double> angle = std::nullopt) {
        Json data{{"userId", 1}};
        if (angle) data["angle"] = *angle;
        Message m(type, Value(std::move(data)), true, context.get());
        context->tryToExecuteCommand(m);
    }

    std::shared_ptr<SocketCommunicatorModel> socket;
    std::vector<std::int32_t> requests;
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::shared_ptr<PlayerBodyModel> body;
};

TEST_F(GameTable, HeldFireShootsOnlyALivingUnlockedLoadedFighterOfARunningRound) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int shots;
    };
    const Case cases[] = {
        {"alive and loaded", [] {}, 1},
        {"dead", [this] { body->dying().setIsDead(true); }, 0},
        {"app locked", [this] { app->setLocked(true); }, 0},
        {"round finished", [this] { room().roundModel().setCurrentState(&RoundState::FINISHED); }, 0},
        {"warm-up", [this] { room().roundModel().setCurrentState(&RoundState::WARM_UP); }, 1},
        {"reloading an empty magazine",
         [this] {
             load(0, 30);
             body->reloading().setIsReloading(true);
         },
         0},
        {"no bullets at all", [this] { load(0, 0); }, 0},
        {"cooling down after a shot", [this] { input(M::IS_PRESSING); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        body->dying().setIsDead(false);
        app->setLocked(false);
        room().roundModel().setCurrentState(&RoundState::STARTED);
        body->reloading().setIsReloading(false);
        load(5, 30);
        driver.advance(1);
        c.arrange();
        const int before = weapon().ammoInMagazine();
        input(M::IS_PRESSING);
        EXPECT_EQ(before - weapon().ammoInMagazine(), c.shots);
    }
}

TEST_F(GameTable, AShotWithBulletsLeftStopsAReloadInProgress) {
    load(3, 30);
    body->reloading().setIsReloading(true);
    input(M::IS_PRESSING);
    EXPECT_EQ(weapon().ammoInMagazine(), 2);
    EXPECT_FALSE(body->reloadingImmutable().isReloading());
}

TEST_F(GameTable, TheShotThatEmptiesTheMagazineStartsTheReloadInTheSameUpdate) {
    load(1, 30);
    input(M::IS_PRESSING);
    EXPECT_EQ(weapon().ammoInMagazine(), 0);
    EXPECT_TRUE(body->reloadingImmutable().isReloading());
    EXPECT_EQ(sent(), std::vector<std::int32_t>{SocketAction::RELOAD.id()}) << "offline a miss sends nothing";
}

TEST_F(GameTable, TheShootButtonReloadsAnEmptyMagazineAndSwitchesFromAnEmptyWeapon) {
    load(0, 30);
    Message click(H::SHOOT_BUTTON_CLICKED, Value(Json{{"userId", 1}}), true, context.get());
    context->tryToExecuteCommand(click);
    EXPECT_TRUE(body->reloadingImmutable().isReloading()) << "an empty magazine with spare bullets reloads";

    EXPECT_EQ(sent(), std::vector<std::int32_t>{SocketAction::RELOAD.id()});

    body->reloading().setIsReloading(false);
    load(0, 0);
    Message again(H::SHOOT_BUTTON_CLICKED, Value(Json{{"userId", 1}}), true, context.get());
    context->tryToExecuteCommand(again);
    EXPECT_EQ(sent(), std::vector<std::int32_t>{SocketAction::CHANGE_WEAPON.id()})
        << "an empty weapon asks for one with bullets";
    EXPECT_FALSE(body->reloadingImmutable().isReloading());
}

TEST_F(GameTable, ADeadFighterNeitherMovesNorThrowsNorReloads) {
    body->dying().setIsDead(true);
    load(5, 30);
    const int grenades = room().getUserById(1)->conditionModelImmutable().totalGrenades();
    for (const MessageType* type : {&M::LIGHTLY_RIGHT, &M::UP, &M::THROW_GRENADE_BUTTON, &M::RELOAD_BUTTON})
        input(*type);
    EXPECT_FALSE(body->movingImmutable().isMoving());
    EXPECT_FALSE(body->reloadingImmutable().isReloading());
    EXPECT_EQ(room().getUserById(1)->conditionModelImmutable().totalGrenades(), grenades);

    body->dying().setIsDead(false);
    input(M::RELOAD_BUTTON);
    EXPECT_TRUE(body->reloadingImmutable().isReloading()) << "alive, a magazine that is not full reloads";
}

TEST_F(GameTable, WithAWallRightBeforeTheGunFireStrikesUnarmed) {
    // The chest's close ray reaches a little beyond the muzzle, 25 ahead of the fighter.
    body->setPositionXY(880, body->positionY());
    driver.frames(1);
    load(5, 30);
    sent();
    input(M::IS_PRESSING);
    EXPECT_EQ(weapon().ammoInMagazine(), 5) << "no shot";
    EXPECT_EQ(sent(), std::vector<std::int32_t>{SocketAction::UNARMED_ATTACK_START.id()});

    body->setPositionXY(300, body->positionY());
    driver.advance(1);
    input(M::IS_PRESSING);
    EXPECT_EQ(weapon().ammoInMagazine(), 4) << "in the open the same input shoots";
}

TEST_F(GameTable, TheAppGoingToTheBackgroundOnADesktopStopsThePlayerAndKeepsTheMap) {
    input(M::LIGHTLY_RIGHT);
    ASSERT_TRUE(body->movingImmutable().isMoving());
    app->setAppActive(false);
    // As the main context forwards the app model's messages.
    Message inactive(AppModelMessage::APP_ACTIVE_CHANGED, {}, true, context.get());
    context->tryToExecuteCommand(inactive);
    EXPECT_FALSE(body->movingImmutable().isMoving());
    EXPECT_EQ(app->currentMapId(), 1);
    app->setAppActive(true);
}

TEST_F(GameTable, TheDoubleRewardOffersTheRewardedVideoOnPhonesOnly) {
    test::FakeAds platform;
    contexts->mapToValue(typeKey<AdsPlatform>(), Value::ref<AdsPlatform>(platform));
    auto ads = contexts->get<NativeAdmobAdsModel>();
    own->mapObject<IAdsModel>(ads);
    // The fixture's video limit is a bare object; a built one counts the videos.
    own->mapObject<IVideoLimitModel>(build<VideoLimitModel>());
    room().getUserById(1)->conditionModel().setSilver(40, true);

    Message desktop(RoundInfoViewMessage::DOUBLE_REWARD, {}, true, context.get());
    context->tryToExecuteCommand(desktop);
    EXPECT_FALSE(ads->isShowingVideo());
    EXPECT_FALSE(app->locked());

    setCurrentPlatform(PlatformKind::Android);
    Message phone(RoundInfoViewMessage::DOUBLE_REWARD, {}, true, context.get());
    context->tryToExecuteCommand(phone);
    setCurrentPlatform(PlatformKind::Desktop);
    EXPECT_TRUE(ads->isShowingVideo());
    EXPECT_TRUE(app->locked()) << "locked until the video closes";
    EXPECT_EQ(platform.count("loadRewarded ") + platform.count("showRewarded"), 1u);
    ads->dispose();
}

} // namespace
} // namespace mrv::testing_match
