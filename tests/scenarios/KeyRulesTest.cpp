// Every key rule of the desktop as a player presses it, in an online round against the loopback stand-in, so that
// the requests on the wire show what each press did: a key tapped within one frame, held for one, two and ten
// frames, and held across a lock and let go after it, gives the requests of one press, once. A jump peaks as one
// jump. Keys typed into the round's chat field reach no rule of the game; only Z and X step the weapon carousel
// there, as they do whatever has the focus.
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/ChatInputUI.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"
#include "support/Pump.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayer = 1;

/// How a key is pressed: within one frame, held for some frames, or held across a lock of the app.
struct Hold {
    const char* name;
    int frames; // 0: pressed and let go before the next frame
    bool acrossLock;
};

constexpr Hold kHolds[] = {{"tapped", 0, false},
                           {"held 1 frame", 1, false},
                           {"held 2 frames", 2, false},
                           {"held 10 frames", 10, false},
                           {"held across a lock", 3, true}};

/// One key, and the requests that one press of it gives (the lock adds its own stop for a running fighter).
struct KeyCase {
    const char* name;
    int key;
    std::vector<std::int32_t> press;
    std::vector<std::int32_t> pressAcrossLock;
    bool crouchWithJoystick = false;
};

class KeyRules : public test::AppFixture {
protected:
    void SetUp() override {
        const fs::path build(MRV_BINARY_DIR);
        if (!fs::exists(build / "assets/levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        // Two weapons, so that the carousel has a step to take.
        const Json account{
            {"currentProfile",
             {{"level", 12},
              {"weaponsSlots", 4},
              {"weapons", Json::array({Json{{"weaponId", 20}, {"equipped", true}, {"rentForever", true}},
                                       Json{{"weaponId", 40}, {"equipped", true}, {"rentForever", true}}})}}}};
        standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{
            build / "assets", build / "assets/enums", 0, 40, account, 0, true, build / "static"});
        ASSERT_TRUE(test::pumpUntil([&] { return standIn->ready(); }, [] {}, 30000));
        appFolder = standin::makeAppFolder(build, standIn->httpUrl(), "keys");
        makeDriver({}, appFolder);
        road->returningPlayer();
        driver->runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(build));
        driver->start();
        ASSERT_TRUE(waitFor([&] { return driver->find("mainScreen.careerBtn") != nullptr; }, 60));
        // The player alone: nothing else moves or shoots.
        settings()->setEnabledBots(false);
        app = road->app();
        ASSERT_TRUE(road->loginToCareer(60)) << "the career login";
        ASSERT_TRUE(waitFor([&] { return road->lobbyState() == &LobbyState::PROFILE && !road->app()->locked(); }, 30));
        driver->advance(2);
        road->closePopups();
        ASSERT_TRUE(road->enterCareerRound(1, 60, "deathmatch")) << "the round never ran";
        ASSERT_TRUE(waitFor([&] { return body() && body()->isInSpace() && alive(); }, 30)) << "the player respawns";
        socket = driver->game().contextFactory().get<ISocketCommunicatorModel>();
        ASSERT_TRUE(socket);
        heard = socket->addMessageListener(SocketCommunicatorModelMessage::PRE_REQUEST, [this](IMessage&) {
            const std::int32_t id = socket->requestActionId();
            // The position sync and the ping come by the clock, not by a key.
            if (id != SocketAction::NOTIFY.id() && id != SocketAction::PING.id()) sent.push_back(id);
        });
        settle();
    }
    void TearDown() override {
        if (socket) socket->removeMessageListener(heard);
        // The communicator holds the connection, whose socket must go before the application's network service.
        socket.reset();
        test::AppFixture::TearDown();
        standIn.reset();
        std::error_code ignored;
        if (!appFolder.empty()) fs::remove_all(appFolder, ignored);
    }

    std::shared_ptr<SettingsModel> settings() { return driver->game().contextFactory().get<ISettingsModel>(); }
    const WorldPhysicsModel& world() { return game()->worldPhysicsModelImmutable(); }
    std::shared_ptr<UserBodyModel> body() { return world().userBodyObjectByUserId(kPlayer); }
    bool alive() {
        const RoomUserModel* user = room().getUserByIdImmutable(kPlayer);
        return user && !user->conditionModelImmutable().isDead();
    }
    ProfileWeaponModel* weapon() {
        return driver->game().contextFactory().get<IUserModel>()->currentProfile()->selectedWeaponModel();
    }

    /// Until the fighter stands still on the floor, then forgets what was sent meanwhile.
    void settle() {
        driver->frames(4);
        ASSERT_TRUE(road->playUntil(
            [&] {
                const auto b = body();
                return b->isOnLegs() && !b->jumpableImmutable().isJumping() && std::abs(b->velocityX()) < 1 &&
                       std::abs(b->velocityY()) < 1;
            },
            10));
        driver->frames(2);
        sent.clear();
    }

    /// Presses `key` as `hold` says, then lets the round run on for a moment; returns the fighter's highest rise.
    double press(int key, const Hold& hold) {
        const double startY = body()->positionY();
        double highest = 0;
        auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                driver->frames(1);
                highest = std::max(highest, startY - body()->positionY());
            }
        };
        driver->runtime().injectKey(key, true);
        if (hold.frames == 0) {
            driver->runtime().injectKey(key, false);
            watch(1);
        } else {
            watch(hold.frames);
            if (hold.acrossLock) {
                app->setLocked(true);
                watch(3);
                app->setLocked(false);
                watch(3);
            }
            driver->runtime().injectKey(key, false);
            watch(1);
        }
        watch(60);
        return highest;
    }

    static std::string names(const std::vector<std::int32_t>& ids) {
        std::ostringstream out;
        for (std::int32_t id : ids)
            out << SocketAction::fromId(id).name() << " ";
        return out.str();
    }

    std::unique_ptr<standin::StandInServer> standIn;
    fs::path appFolder;
    std::shared_ptr<ISocketCommunicatorModel> socket;
    ListenerToken heard;
    std::vector<std::int32_t> sent;
};

TEST_F(KeyRules, EveryKeyGivesTheRequestsOfOnePressHoweverLongItIsHeld) {
    const std::int32_t stay = SocketAction::STAY.id(), jump = SocketAction::JUMP.id(),
                       left = SocketAction::RUN_LEFT.id(), right = SocketAction::RUN_RIGHT.id(),
                       crouch = SocketAction::CROUCH.id(), reload = SocketAction::RELOAD.id();
    // Up, W, Down and S also hold the climbing rules, which act on a ladder only; off it they send nothing. A lock
    // stops a running fighter (its STAY), and so the release after the unlock has nothing left to stop.
    const KeyCase cases[] = {
        {"Left", keys::Left, {left, stay}, {left, stay}},
        {"A", keys::A, {left, stay}, {left, stay}},
        {"Right", keys::Right, {right, stay}, {right, stay}},
        {"D", keys::D, {right, stay}, {right, stay}},
        {"Up", keys::Up, {jump}, {jump}},
        {"W", keys::W, {jump}, {jump}},
        {"Down", keys::Down, {}, {}},
        {"S", keys::S, {}, {}},
        {"Down, crouching with the joystick", keys::Down, {crouch, stay}, {crouch, stay}, true},
        {"S, crouching with the joystick", keys::S, {crouch, stay}, {crouch, stay}, true},
        // A reload comes with the key's release, also with one let go after a lock.
        {"R", keys::R, {reload}, {reload}},
    };
    for (const KeyCase& c : cases) {
        settings()->setCrouchWithJoystick(c.crouchWithJoystick);
        for (const Hold& hold : kHolds) {
            if (c.key == keys::R) {
                // A magazine with room: the reload rule asks for it.
                weapon()->attack();
            }
            settle();
            const double rise = press(c.key, hold);
            const auto& expected = hold.acrossLock ? c.pressAcrossLock : c.press;
            EXPECT_EQ(sent, expected) << c.name << " " << hold.name << ": sent " << names(sent);
            if (c.key == keys::W || c.key == keys::Up) {
                EXPECT_NEAR(rise, 121, 6) << c.name << " " << hold.name << ": one jump's height";
            }
            if (c.key == keys::R) {
                // The reload starts with the server's answer, which a busy machine slows in real time.
                ASSERT_TRUE(road->waitFor([&] { return !body()->reloadingImmutable().isReloading(); }));
            }
        }
    }
    settings()->setCrouchWithJoystick(false);
}

TEST_F(KeyRules, KeysTypedIntoTheChatReachNoRuleButTheCarouselsSteps) {
    const InGameUI& hud = game()->inGameUIView()->inGameUI();
    const InGameWeaponListUI& carousel = hud.weaponList();
    ASSERT_GT(carousel.entryCount(), 1) << "a player with more than one weapon";
    // A run held from before the chat opened stops when its key is let go in the chat.
    driver->keyDown(keys::A);
    driver->frames(2);
    // The chat button takes the tap once it is the topmost object at its centre: for the first seconds of the round
    // another layer's picture lies over it.
    const Rect button = hud.chatBtn().bounds(&driver->stage());
    ASSERT_TRUE(waitFor(
        [&] {
            return driver->stage().hitTestStage({button.x + button.width / 2, button.y + button.height / 2}) ==
                   &hud.chatBtn();
        },
        10));
    ASSERT_TRUE(driver->tap(hud.chatBtn()));
    ASSERT_TRUE(hud.chatInput().messageInput().hasFocus());
    driver->keyUp(keys::A);
    EXPECT_EQ(sent, (std::vector<std::int32_t>{SocketAction::RUN_LEFT.id(), SocketAction::STAY.id()})) << names(sent);
    settle();

    const int before = carousel.selectedIndex();
    // Every key of the rules, typed; then X, which steps the weapons.
    for (int key :
         {keys::W, keys::A, keys::S, keys::D, keys::Up, keys::Down, keys::Left, keys::Right, keys::R, keys::E}) {
        driver->keyDown(key);
        driver->frames(3);
        driver->keyUp(key);
    }
    driver->frames(20);
    EXPECT_TRUE(sent.empty()) << "typing sent " << names(sent);
    EXPECT_EQ(carousel.selectedIndex(), before);
    ASSERT_TRUE(hud.chatInput().messageInput().hasFocus());
    EXPECT_EQ(hud.chatInput().messageInput().caret(), 0u) << "the arrows moved the caret only";
    driver->press(keys::X);
    driver->frames(5);
    EXPECT_EQ(carousel.selectedIndex(), (before + 1) % carousel.entryCount()) << "X steps the carousel in the chat";
    EXPECT_EQ(sent, (std::vector<std::int32_t>{SocketAction::CHANGE_WEAPON.id()})) << names(sent);
    sent.clear();

    // A key pressed in the chat and let go once it has closed sends nothing either: E throws no grenade.
    driver->keyDown(keys::E);
    driver->press(keys::Enter);
    EXPECT_FALSE(hud.chatInput().messageInput().hasFocus());
    driver->keyUp(keys::E);
    driver->frames(10);
    EXPECT_TRUE(sent.empty()) << names(sent);
    // And the keys act again.
    driver->press(keys::W);
    driver->frames(5);
    EXPECT_EQ(sent, (std::vector<std::int32_t>{SocketAction::JUMP.id()})) << names(sent);
}

} // namespace
} // namespace mrv
