// The real application on the test runtime enters a practice map offline: the main context fills the pools
// and creates the game context, the level's files load from the shipped assets, the room is filled as the
// room-data answer fills it, the world is built and stepped by the frames, and leaving the map takes the game
// context out of the hierarchy with its world cleared.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "game/views/manipulators/DesktopInputViews.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/ui/hud/ChatInputUI.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/KillFeed.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include "game/models/settings/SettingsModel.hpp"

namespace mrv {
namespace {

class PracticeMap : public test::AppFixture {
protected:
    PracticeMap() = default;
    explicit PracticeMap(test::PlatformDriver::Options options)
        : options_(options) {}

    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver(options_);
        startToLobby();
    }

    /// What the lobby does when a practice round is chosen.
    void enterPractice() {
        app->setSelectedMod(&Mod::ARENA_SP);
        driver->game().contextFactory().get<ILobbyRoomModel>()->setMapId(1);
        app->setCurrentMapId(1);
    }

    bool levelIn() {
        GameContext* g = game();
        return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
    }

    /// The room-data answer's effect: the room filled with the player.
    void fillRoom() {
        auto& room = const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable());
        const int userId = driver->game().contextFactory().get<IUserModel>()->id();
        Json user{{"id", userId},  {"nickname", "me"}, {"team", 0},
                  {"health", 100}, {"maxHealth", 100}, {"transform", {{"x", 200}, {"y", 600}}}};
        room.setSelectedMod(&Mod::ARENA_SP);
        room.setData(
            WorldRoomVo(Json{
                {"id", 1}, {"mapId", 1}, {"gameType", 1}, {"maxUserCount", 6}, {"roomUsers", Json::array({user})}}),
            userId);
    }

    test::PlatformDriver::Options options_;
};

TEST_F(PracticeMap, EnteringBuildsAndStepsTheWorldAndLeavingReturnsToTheLobby) {
    enterPractice();
    ASSERT_TRUE(waitFor([&] { return levelIn(); })) << "the game context loads the level";
    EXPECT_EQ(game()->levelResourcesModel()->mapResourceId(), "warehouse");
    fillRoom();
    ASSERT_TRUE(game()->running());
    const int userId = driver->game().contextFactory().get<IUserModel>()->id();
    auto body = game()->worldPhysicsModelImmutable().playerBodyObjectByUserId(userId);
    ASSERT_TRUE(body);
    const double y0 = body->positionY();
    driver->advance(0.5);
    EXPECT_NE(body->positionY(), y0) << "the frames step the world";

    // On the game layer the pointer's surface lies above the map and below the HUD.
    const MouseView* mouse = nullptr;
    for (const auto& view : game()->playerControls()->inputViews())
        if (auto* m = dynamic_cast<const MouseView*>(view.get())) mouse = m;
    ASSERT_TRUE(mouse);
    const DisplayObjectContainer* layer = mouse->surface().parent();
    ASSERT_TRUE(layer);
    auto onLayer = [&](const DisplayObject* object) {
        while (object && object->parent() != layer)
            object = object->parent();
        return object ? layer->childIndex(object) : -1;
    };
    const auto world = driver->game()
                           .viewFactory()
                           .getInstance(typeKey<DisplayObjectContainer>(), {}, "worldContainer")
                           .get<DisplayObjectContainer>();
    const int surface = onLayer(&mouse->surface());
    EXPECT_LT(onLayer(world.get()), surface) << "the map lies under the pointer's surface";
    EXPECT_GT(onLayer(&game()->inGameUIView()->inGameUI().canvas()), surface) << "the HUD lies over it";

    // The developer's physics overlay, asked for by hand: it lies over the screen and draws the space each frame.
    game()->createPhysicsDebugView();
    const auto& views = game()->viewList();
    auto* overlay = dynamic_cast<PhysDebugView*>(views.back().get());
    ASSERT_NE(overlay, nullptr);
    driver->frames(2);
    ASSERT_NE(overlay->drawing(), nullptr);
    EXPECT_GT(overlay->drawing()->bounds(overlay->drawing()->parent()).width, 0);

    app->clearCurrentMap();
    ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 20));
    EXPECT_FALSE(game()->running());
    EXPECT_FALSE(game()->worldPhysicsModelImmutable().userBodyObjectByUserId(userId)) << "the world is cleared";
}

/// The same road drawn with offscreen GL at 1280 by 720, for the HUD's picture.
class PracticeHud : public PracticeMap {
protected:
    PracticeHud()
        : PracticeMap(glOptions()) {}
    static test::PlatformDriver::Options glOptions() {
        test::PlatformDriver::Options o;
        o.gl = true;
        o.width = 1280;
        o.height = 720;
        return o;
    }
};

TEST_F(PracticeHud, TheHudComesWithTheMapAndFollowsTheRound) {
    enterPractice();
    ASSERT_TRUE(waitFor([&] { return levelIn(); })) << "the game context loads the level";
    const InGameUIView* view = game()->inGameUIView();
    ASSERT_TRUE(view) << "the game context makes the HUD's mediator";
    // Once the offline login is in: a player who carries a pistol and a second pistol.
    AppFactory& contexts = driver->game().contextFactory();
    Json record = Json::parse(R"({"id": 1, "level": 3, "weaponId": 20, "weaponsSlots": 3,
        "weapons": [{"weaponId": 20, "equipped": true}, {"weaponId": 21, "equipped": true, "rentForever": true}]})");
    PopulateUserUtils::populateWithMissingItems(&record, *contexts.get<IGameItemsSpecModel>());
    contexts.get<IUserModel>()->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    fillRoom();
    ASSERT_TRUE(game()->running());
    driver->advance(1.5);
    InGameUI& hud = view->inGameUI();
    EXPECT_TRUE(hud.canvas().parent()) << "the HUD is on the game layer";
    EXPECT_TRUE(hud.dmScoreGroup().visible()) << "practice is a deathmatch: its plate shows";
    EXPECT_FALSE(hud.tdmScoreGroup().visible());
    EXPECT_EQ(hud.dmScoreGroup().placeLabel().text(), "1") << "the only player is first";

    // A kill of the event feed becomes a row of the kill feed.
    auto& console = const_cast<MapConsoleModel&>(game()->mapConsoleModelImmutable());
    Json kill{{"killerNick", "me"}, {"victimNick", "bot"}, {"attackType", nullptr},
              {"isHeadShot", true}, {"isSuicide", false},  {"isCritical", false}};
    console.addMessage(MapConsoleMessageType::KILL, &kill);
    ASSERT_EQ(view->logUI().rows().size(), 1u);
    EXPECT_EQ(view->logUI().rows().front()->leftLabel().text(), "me");
    EXPECT_EQ(view->logUI().rows().front()->rightLabel().text(), "bot");

    // X steps the carousel and the step is asked of the game context with the weapon chosen.
    const InGameWeaponListUI& carousel = hud.weaponList();
    const ProfileModel* profile = driver->game().contextFactory().get<IUserModel>()->currentProfileImmutable();
    ASSERT_TRUE(profile);
    ASSERT_GT(carousel.entryCount(), 1) << "the practice player carries more than one weapon; the profile has "
                                        << profile->equippedWeaponsCount() << " equipped, selected "
                                        << (profile->selectedWeaponModelImmutable()
                                                ? profile->selectedWeaponModelImmutable()->id()
                                                : -1);
    EXPECT_EQ(carousel.selectedWeapon().get(), profile->selectedWeaponModelImmutable());
    std::vector<int> asked;
    const ListenerToken token =
        game()->addMessageListener(InGameUIViewMessage::SELECTED_WEAPON_CHANGED, [&](IMessage& m) {
            asked.push_back(static_cast<int>(m.data().asJson().value(InGameViewMessageKey::WEAPON_ID, -1)));
        });
    const int before = carousel.selectedIndex();
    driver->keyUp(InGameWeaponListUI::KEY_NEXT);
    game()->removeMessageListener(token);
    EXPECT_EQ(carousel.selectedIndex(), (before + 1) % carousel.entryCount());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), carousel.selectedWeapon()->id());

    driver->frames(2);
    if (driver->hasGl()) driver->savePng(test::PlatformDriver::picturesFolder() / "practice_hud.png");

    // The chat button opens the input, and a second tap closes it; the emoji strip opens down to the rows.
    hud.smilesToggle().setSelected(true);
    ASSERT_TRUE(driver->tap(hud.chatBtn()));
    EXPECT_TRUE(hud.chatInput().visible());
    driver->frames(2);
    if (driver->hasGl()) driver->savePng(test::PlatformDriver::picturesFolder() / "practice_hud_chat.png");
    ASSERT_TRUE(driver->tap(hud.chatBtn()));
    EXPECT_FALSE(hud.chatInput().visible()) << "the tap that takes the focus away does not open it again";
    hud.smilesToggle().setSelected(false);

    // The round panel's showing trades the action controls for the settings row.
    view->dispatchMessage(RoundInfoViewMessage::SCORE_SHOWN);
    EXPECT_TRUE(hud.settingsGroup().visible());
    EXPECT_FALSE(hud.weaponList().visible());
    driver->frames(2);
    if (driver->hasGl()) driver->savePng(test::PlatformDriver::picturesFolder() / "practice_hud_settings.png");
    // The texts follow the language while the HUD is shown.
    auto locale = contexts.get<ILocaleModel>();
    for (const char* code : {"de", "ru"}) {
        locale->setCurrentLocaleCode(code);
        EXPECT_EQ(hud.matchPointLabel().text(), locale->get("match_point"));
        driver->frames(2);
        if (driver->hasGl())
            driver->savePng(test::PlatformDriver::picturesFolder() /
                            ("practice_hud_settings_" + std::string(code) + ".png"));
    }
    locale->setCurrentLocaleCode("en");
    view->dispatchMessage(RoundInfoViewMessage::SCORE_HIDDEN);
    EXPECT_TRUE(hud.weaponList().visible());

    app->clearCurrentMap();
    ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 20));
    EXPECT_TRUE(view->logUI().rows().empty()) << "leaving the map clears the kill feed";
}

} // namespace
} // namespace mrv
