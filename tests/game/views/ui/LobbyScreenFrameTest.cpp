/*
 * Runs the common frame of the lobby screens through two small screens: one with three tabs that
 * opens the frame's protected parts to the tests, and one that does not supply an icon style. The
 * fixture gives the screen the same app and user models that the tests hold. A test changes a
 * model, calls updateMoney or update, and then reads the visibility and anchors that follow from
 * it.
 */
#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "game/controlkit/controls/ValueLabel.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "support/UIFixture.hpp"

namespace mrv {
namespace {

class TabbedScreen final : public AbstractTitleLobbyScreenUIComponent {
public:
    std::vector<std::shared_ptr<ToggleButton>> tabs;
    // Counts localize calls, which shows whether update did its work or returned early.
    int localized = 0;

    void init() override {
        // The base init has to run first: tabs is filled by createTitleGroupItems, and front() on
        // an empty vector is undefined.
        AbstractTitleLobbyScreenUIComponent::init();
        selectTitleButton(*tabs.front());
    }
    void select(int i) { selectTitleButton(*tabs[i]); }
    void pad(int i) { validateTitleButtonPadding(*tabs[i]); }
    LayoutGroup& tabsGroup() { return *titleButtonsGroup; }
    LayoutGroup& money() { return *silverGroup; }
    LayoutGroup& cash() { return *goldGroup; }
    ChatButtonUI& chat() { return *chatBtn; }
    LayoutGroup& title() { return *titleGroup; }
    Button& back() { return *backBtn; }

protected:
    // No value is a valid answer here and means a title without an icon, unlike not answering at
    // all, which UnfinishedScreen does.
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }
    void localize() override { ++localized; }
    void createTitleGroupItems() override {
        AbstractTitleLobbyScreenUIComponent::createTitleGroupItems();
        // The vector keeps the tabs in creation order. The group's child order changes with the
        // selection, so the tests find a tab by its index here.
        for (int i = 0; i < 3; ++i) {
            tabs.push_back(createTitleBtn());
            titleButtonsGroup->addChild(tabs.back());
        }
    }
};

class UnfinishedScreen final : public AbstractLobbyScreenUIComponent {
protected:
    void localize() override {}
};

struct LobbyScreenFrameFixture : test::UIFixture {
    std::shared_ptr<AppModel> app;
    std::shared_ptr<UserModel> user;
    std::shared_ptr<TabbedScreen> screen;
    AppFactory models;

    void SetUp() override {
        UIFixture::SetUp();
        installTheme();
        // The factory offers itself by name, so the models it builds can get further models from
        // it. The mappings and the config stand before the first get, which already needs them.
        models.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(models), "modelFactory");
        models.mapObject<IGameItemsSpecModelImmutable>(std::make_shared<GameItemsSpecModel>());
        models.appendMappingConfig(Json::parse(R"({"int$idleTimeoutSeconds": {"value": 180},
            "Boolean$forceUpdate": {"value": false}, "Boolean$wizardEnabled": {"value": false},
            "Boolean$gdprEnabled": {"value": false}})"));
        app = models.get<AppModel>();
        user = models.get<UserModel>();
        // The screen receives the very objects the tests change, under their read-only interfaces.
        // They must be mapped before the screen is made.
        factory.mapObject<IAppModelImmutable>(app);
        factory.mapObject<IUserModelImmutable>(user);
        screen = factory.get<TabbedScreen>();
        driver->stage().addChild(screen->canvasPtr());
    }
    void TearDown() override {
        // The screen goes first, while the base fixture's stage and driver are still there.
        screen->dispose();
        UIFixture::TearDown();
    }
};

TEST_F(LobbyScreenFrameFixture, MoneyShowsOnlyInTheCareerOnceThePersonalDataIsIn) {
    // Setting the amounts does not count as having the personal data. The career still shows no
    // money until setData brings in a whole record.
    user->setSilver(1200).setGold(7);
    screen->updateMoney();
    EXPECT_FALSE(screen->money().visible()) << "no mode selected";
    EXPECT_FALSE(screen->money().includeInLayout());
    app->setSelectedMod(&Mod::ARENA_MP);
    screen->updateMoney();
    EXPECT_FALSE(screen->cash().visible()) << "the online arena shows no money";
    app->setSelectedMod(&Mod::CAREER);
    screen->updateMoney();
    EXPECT_FALSE(screen->money().visible()) << "career, but the personal data is not in yet";
    user->setData(UserVo(Json{{"id", 3}, {"silver", 1200}, {"gold", 7}}));
    screen->updateMoney();
    EXPECT_TRUE(screen->money().visible());
    EXPECT_TRUE(screen->cash().visible());
}

TEST_F(LobbyScreenFrameFixture, ChatButtonFollowsTheOnlineLoginAndTheTitleFollowsIt) {
    screen->hide();
    screen->update();
    EXPECT_EQ(screen->localized, 0) << "a hidden screen does not update";
    screen->show();
    screen->update();
    EXPECT_EQ(screen->localized, 1);
    EXPECT_FALSE(screen->chat().visible()) << "no online mode";
    // This pointer is taken once and read after each update, so the frame has to change the
    // anchors in the same layout data and not replace it.
    auto* titleData = dynamic_cast<AnchorLayoutData*>(screen->title().layoutData().get());
    ASSERT_NE(titleData, nullptr);
    EXPECT_EQ(titleData->leftAnchor, &screen->back()) << "no chat button: the title follows the back button";
    app->setSelectedMod(&Mod::CAREER);
    app->setIsLoggedInToSocket(true);
    screen->update();
    EXPECT_TRUE(screen->chat().visible());
    EXPECT_EQ(titleData->leftAnchor, &screen->chat());
    screen->back().setVisible(false);
    app->setIsLoggedInToSocket(false);
    screen->update();
    EXPECT_EQ(titleData->leftAnchor, nullptr) << "both hidden: 5 px from the bar's edge";
}

TEST_F(LobbyScreenFrameFixture, TabsOverlapAndTheSelectedOneIsDrawnOnTop) {
    auto& tabs = screen->tabs;
    auto* second = dynamic_cast<AnchorLayoutData*>(tabs[1]->layoutData().get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->leftAnchor, tabs[0].get());
    EXPECT_EQ(second->left, -15);
    EXPECT_TRUE(tabs[0]->isSelected());
    // Selecting the third tab raises it above the first, so choosing the first again has to lift
    // it back to the top child index, 2 of three tabs.
    screen->select(2);
    screen->select(0);
    EXPECT_FALSE(tabs[2]->isSelected());
    EXPECT_EQ(screen->tabsGroup().childAt(2), tabs[0].get()) << "the selected tab lies above its neighbours";
    screen->pad(0);
    screen->pad(1);
    EXPECT_EQ(tabs[0]->padding().left, 30) << "selected, no icon";
    EXPECT_EQ(tabs[0]->padding().top, 10);
    EXPECT_EQ(tabs[1]->padding().left, 25);
    EXPECT_EQ(tabs[1]->padding().bottom, 5);
}

TEST_F(LobbyScreenFrameFixture, ButtonsReportOnTheComponentAndTheDotBlinks) {
    std::vector<const MessageType*> heard;
    for (const MessageType* t : {&LobbyUIComponentMessage::BACK_CLICKED, &LobbyUIComponentMessage::CHAT_CLICKED})
        screen->addMessageListener(*t, [&heard, t](IMessage&) { heard.push_back(t); });
    screen->back().dispatch(events::Triggered);
    screen->chat().button().dispatch(events::Triggered);
    EXPECT_EQ(heard, (std::vector<const MessageType*>{&LobbyUIComponentMessage::BACK_CLICKED,
                                                      &LobbyUIComponentMessage::CHAT_CLICKED}));
    screen->setChatNotification(true);
    EXPECT_TRUE(screen->chat().dot().visible());
    EXPECT_EQ(screen->chat().dot().alpha(), 0);
    // A quarter of a second into the blink the dot has to be clearly seen, which makes the drop to
    // 0 on the second switch-on a real restart.
    driver->runtime().frameFor(0.25, false);
    EXPECT_GT(screen->chat().dot().alpha(), 0.3);
    screen->setChatNotification(true);
    EXPECT_EQ(screen->chat().dot().alpha(), 0) << "switching on again restarts the blink";
    screen->setChatNotification(false);
    EXPECT_FALSE(screen->chat().dot().visible());
}

TEST_F(LobbyScreenFrameFixture, AScreenWithoutItsIconStyleFails) {
    // FAIL returns from the test, so a screen that is built without an error cannot pass. An
    // exception of an unrelated type would escape this handler and fail the test as well.
    try {
        factory.get<UnfinishedScreen>();
        FAIL() << "the frame needs the screen's icon style";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "override");
    }
}

} // namespace
} // namespace mrv
