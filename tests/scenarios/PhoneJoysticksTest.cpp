// The real application as it runs on a phone, with the mouse as the finger: a practice round gets the two
// joysticks, a drag on the left one makes the fighter jump and climb, a touch on the right one aims along the
// fighter's aim, and lifting the fingers stops them. With the alternative controls, switched on in the round's
// settings row, the right stick aims itself at the nearest foe while it is held. With offscreen GL the round is
// saved as a picture.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/manipulators/JoystickViews.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/ChatInputUI.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/manipulator/joystick/JoystickUI.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/AppFixture.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace mrv {
namespace {

class PhoneJoysticks : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver({.gl = true});
        setCurrentPlatform(PlatformKind::Android);
        startToLobby();
        if (HasFatalFailure()) return;
        user = driver->game().contextFactory().get<IUserModel>();
    }
    void TearDown() override {
        setCurrentPlatform(PlatformKind::Desktop);
        test::AppFixture::TearDown();
    }

    template <typename View>
    View* joystick() {
        for (const auto& view : game()->playerControls()->inputViews())
            if (auto* v = dynamic_cast<View*>(view.get()); v && typeid(*v) == typeid(View)) return v;
        return nullptr;
    }

    std::shared_ptr<UserModel> user;
};

TEST_F(PhoneJoysticks, ThePracticeRoundIsPlayedWithTwoSticks) {
    app->setSelectedMod(&Mod::ARENA_SP);
    driver->game().contextFactory().get<ILobbyRoomModel>()->setMapId(1);
    app->setCurrentMapId(1);
    ASSERT_TRUE(waitFor([&] {
        GameContext* g = game();
        return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
    }));
    auto& room = const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable());
    room.setSelectedMod(&Mod::ARENA_SP);
    Json me{{"id", user->id()}, {"nickname", "me"}, {"team", 0},
            {"health", 100},    {"maxHealth", 100}, {"transform", {{"x", 200}, {"y", 600}}}};
    room.setData(WorldRoomVo(Json{
                     {"id", 1}, {"mapId", 1}, {"gameType", 1}, {"maxUserCount", 6}, {"roomUsers", Json::array({me})}}),
                 user->id());
    ASSERT_TRUE(game()->running());
    app->setLocked(false); // no server answers the synthetic room's requests
    driver->advance(4);
    app->setLocked(false);

    JoystickView* move = joystick<JoystickView>();
    AttackJoystickView* aim = joystick<AttackJoystickView>();
    ASSERT_TRUE(move && aim) << "a phone gets both joysticks and no keyboard or mouse";
    EXPECT_EQ(game()->playerControls()->inputViews().size(), 2u);
    // Next to the world driver, so that the sticks hear each frame's beat before the map layers.
    const auto& order = game()->viewList();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[1].get(), static_cast<AbstractHierarchyObject*>(move));
    EXPECT_EQ(order[2].get(), static_cast<AbstractHierarchyObject*>(aim));
    ASSERT_TRUE(move->widget() && move->widget()->assets());
    EXPECT_FALSE(move->widget()->assets()->visible()) << "a floating stick waits for a finger";

    std::vector<std::string_view> sent;
    for (const MessageType* type :
         {&ManipulatorViewMessage::UP, &ManipulatorViewMessage::LIGHTLY_UP, &ManipulatorViewMessage::PRESS,
          &ManipulatorViewMessage::DRAG, &ManipulatorViewMessage::RELEASE,
          &ManipulatorViewMessage::MOVEMENT_VERTICAL_BUTTON_RELEASED})
        game()->addMessageListener(*type, [&sent, type](IMessage&) { sent.push_back(type->name()); });

    // The left stick: a finger put down and dragged 60 up.
    driver->pointer(TouchPhase::Began, 100, 250, 1);
    driver->frames(1);
    EXPECT_TRUE(move->isTracking());
    EXPECT_TRUE(move->widget()->assets()->visible());
    driver->pointer(TouchPhase::Moved, 100, 190, 1);
    driver->frames(2);
    EXPECT_DOUBLE_EQ(move->dy(), -60);
    EXPECT_NEAR(move->widget()->stick()->y() - move->centre().y, -40, 1e-6) << "the knob stays on its circle";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UP"), sent.end()) << "a push up jumps";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "LIGHTLY_UP"), sent.end());

    // The right stick, with a second finger: it starts on the fighter's aim.
    driver->pointer(TouchPhase::Began, 560, 200, 2);
    driver->frames(2);
    EXPECT_TRUE(aim->isTracking());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PRESS"), sent.end()) << "the aim starts";
    EXPECT_NEAR(aim->length(), 25, 1e-6) << "the finger lies on the circle";
    if (driver->hasGl()) driver->savePng(test::PlatformDriver::picturesFolder() / "round-joysticks.png");

    driver->pointer(TouchPhase::Ended, 560, 200, 2);
    driver->pointer(TouchPhase::Ended, 100, 190, 1);
    driver->frames(1);
    EXPECT_FALSE(move->isTracking());
    EXPECT_FALSE(aim->isTracking());
    EXPECT_FALSE(move->widget()->assets()->visible()) << "a floating stick hides on release";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "RELEASE"), sent.end()) << "the aim stops";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MOVEMENT_VERTICAL_BUTTON_RELEASED"), sent.end());
}

TEST_F(PhoneJoysticks, TheRoundsChatFieldRisesAboveTheSoftKeyboard) {
    // A phone whose keyboard the test opens and closes.
    road.reset();
    driver.reset();
    makeDriver({.gl = false});
    auto fake = std::make_unique<test::FakeSoftKeyboard>();
    test::FakeSoftKeyboard& keyboard = *fake;
    driver->application().phone().softKeyboard = std::move(fake);
    setCurrentPlatform(PlatformKind::Android);
    startToLobby();
    if (HasFatalFailure()) return;
    user = driver->game().contextFactory().get<IUserModel>();
    app->setSelectedMod(&Mod::ARENA_SP);
    driver->game().contextFactory().get<ILobbyRoomModel>()->setMapId(1);
    app->setCurrentMapId(1);
    ASSERT_TRUE(waitFor([&] {
        GameContext* g = game();
        return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
    }));
    auto& room = const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable());
    room.setSelectedMod(&Mod::ARENA_SP);
    Json me{{"id", user->id()}, {"nickname", "me"}, {"team", 0},
            {"health", 100},    {"maxHealth", 100}, {"transform", {{"x", 200}, {"y", 600}}}};
    room.setData(WorldRoomVo(Json{
                     {"id", 1}, {"mapId", 1}, {"gameType", 1}, {"maxUserCount", 6}, {"roomUsers", Json::array({me})}}),
                 user->id());
    ASSERT_TRUE(game()->running());
    app->setLocked(false);
    driver->advance(1);

    ChatInputUI& chat = game()->inGameUIView()->inGameUI().chatInput();
    ASSERT_TRUE(chat.softKeyboardSupported()) << "the phone's keyboard service answered the probe";
    chat.setVisible(true); // the chat button opens it in rounds with other players
    const double density = driver->stage().contentScale();
    keyboard.keyboardHeight = 480;
    driver->advance(0.45);
    EXPECT_DOUBLE_EQ(chat.inputBottomOffset(), 480 / density + 5) << "the field stands on the keyboard";
    chat.validate();
    const Point bottom = chat.messageInput().localToGlobal({0, chat.messageInput().height()});
    EXPECT_NEAR(bottom.y, driver->stage().stageHeight() - 480 / density - 5, 1);
    keyboard.keyboardHeight = 0;
    driver->advance(0.45);
    EXPECT_DOUBLE_EQ(chat.inputBottomOffset(), 5) << "back at the bottom once the keyboard closes";
    EXPECT_TRUE(keyboard.log.called("height 480"));
}

TEST_F(PhoneJoysticks, TheAlternativeControlsAimTheRightStickAtTheNearestFoe) {
    // A practice team round against the in-process server's bots, tapped through from the main menu.
    road.reset();
    driver.reset();
    startToMenu({.gl = false});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(road->enterPractice(1, 60, "teamDeathmatch"));
    ASSERT_TRUE(waitFor([&] { return road->fighters() >= 3; }, 20)) << "bots join";
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    ASSERT_TRUE(waitFor([&] {
        const auto body = world.playerBodyObjectByUserId(me());
        return body && !body->isDead();
    }));
    AttackJoystickView* aim = joystick<AttackJoystickView>();
    ASSERT_TRUE(aim);
    EXPECT_FALSE(aim->hasAutoAim()) << "the stick aims by hand until the setting is on";

    // The round panel's settings row: its controls switch turns the alternative controls on.
    InGameUI& hud = game()->inGameUIView()->inGameUI();
    ASSERT_TRUE(driver->tap(hud.roundInfoBtn()));
    driver->advance(0.5);
    ASSERT_TRUE(hud.settingsGroup().visible());
    ASSERT_TRUE(driver->tap(hud.controlsBtn()));
    driver->advance(0.2);
    EXPECT_TRUE(driver->game().contextFactory().get<ISettingsModel>()->alternativeControls());
    ASSERT_TRUE(driver->tap(hud.roundInfoBtn()));
    driver->advance(0.5);
    ASSERT_TRUE(aim->hasAutoAim()) << "the right stick aims for itself";

    // A foe held 150 ahead of the player, on its floor and then 100 above it (on a ledge, or in a jump): held,
    // the stick keeps the gun on the foe and fires. Before each, the foe stands far off until the gun is let go.
    const auto player = world.playerBodyObjectByUserId(me());
    std::shared_ptr<PlayerBodyModel> foe;
    for (const auto& [id, body] : world.userBodyModelMapImmutable())
        if (id != me() && body && !body->isDead() && body->team() != player->team())
            foe = world.playerBodyObjectByUserId(id);
    ASSERT_TRUE(foe);
    std::vector<std::string_view> sent;
    for (const MessageType* type : {&ManipulatorViewMessage::PRESS, &ManipulatorViewMessage::IS_PRESSING})
        game()->addMessageListener(*type, [&sent, type](IMessage&) { sent.push_back(type->name()); });
    for (const double rise : {0.0, 100.0}) {
        SCOPED_TRACE("a foe " + std::to_string(int(rise)) + " above");
        for (int frame = 0; frame < 80; ++frame) {
            foe->setPositionXY(player->positionX() + 1200, player->positionY());
            driver->frames(1);
        }
        sent.clear();
        const double angleBefore = aim->angle();
        const double side = player->rotatableImmutable().isRotatedLeft() ? -1 : 1;
        driver->pointer(TouchPhase::Began, 560, 200, 2);
        double best = 10, stick = 10, first = -1;
        for (int frame = 0; frame < 120; ++frame) {
            foe->setPositionXY(player->positionX() + side * 150, player->positionY() - rise);
            driver->frames(1);
            // As the gun sees it: from the aim ray's origin to the foe's centre of mass.
            const Armed& gun = player->armedImmutable();
            const double toFoe =
                std::atan2(foe->worldCenterOfMassY() - gun.rayOriginY(), foe->worldCenterOfMassX() - gun.rayOriginX());
            const double off = std::abs(std::remainder(player->playerArmedImmutable().aimAngle() - toFoe, 2 * M_PI));
            if (first < 0) first = off;
            best = std::min(best, off);
            stick = std::min(stick, std::abs(std::remainder(aim->angle() - toFoe, 2 * M_PI)));
        }
        driver->pointer(TouchPhase::Ended, 560, 200, 2);
        driver->frames(1);
        EXPECT_GT(first, 0.04) << "the foe's centre lies off the level aim";
        EXPECT_LT(best, 0.02) << "the gun turned towards the foe, from " << angleBefore << "; the stick came within "
                              << stick;
        EXPECT_NE(std::find(sent.begin(), sent.end(), "IS_PRESSING"), sent.end()) << "the held stick fires";
    }
}

} // namespace
} // namespace mrv
