/*
 * Drives the login form through its mediator: a career choice is announced to the view, which
 * opens the form, logs in at once or does nothing, depending on the lobby state and the account.
 * Logins leave the view as messages, whose data the fixture collects as JSON. The form's texts are
 * kept in a storage slot that is emptied before each test. The tests change the models first and
 * then make the choice, and let 0.4 s pass where the form is expected to open.
 */
#include "core/mvc/view/View.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/popups/RegisterView.hpp"
#include "game/views/popups/PopupFixture.hpp"
#include "game/views/ui/popups/RegisterUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// The login form's mediator in a lobby layer of its own, with the lobby state and the player's account.
class LoginForm : public test::PopupFixture {
protected:
    void SetUp() override {
        test::PopupFixture::SetUp();
        // Texts stored by an earlier run would otherwise fill the form, and the first test expects
        // generated ones.
        driver->runtime().storage().remove(RegisterUI::kSlot);
        // A reference to the fixture's own factory, so views that ask for "uiFactory" get the same
        // mappings as the test.
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref(static_cast<const AppFactory&>(factory)),
                           "uiFactory");
        lobbyLayer = factory.get<ContextViewContainer>();
        driver->stage().addChild(lobbyLayer->canvasPtr());
        factory.mapObject<ContextViewContainer>(lobbyLayer, "lobbyViewContainer");
        states = factory.get<StateModel>();
        factory.mapObject<const StateModel>(states, "lobbyStateModel");
        // The main menu is the starting point, as the form opens there; a test for another place
        // changes the state itself.
        states->setCurrentState(LobbyState::MAIN_MENU);
        auto catalogue = factory.get<GameItemsSpecModel>();
        // The same object under two keys, const and not, so a request for either type finds this
        // catalogue.
        factory.mapObject<const GameItemsSpecModel>(catalogue);
        factory.mapObject<GameItemsSpecModel>(catalogue);
        user = factory.get<UserModel>();
        factory.mapObject<const UserModel>(user);
        factory.mapObject<const AppModel>(app);
    }
    void TearDown() override {
        // Null when a test ends before start(). The view is disposed while the base fixture is
        // still up.
        if (holder) holder->dispose();
        test::PopupFixture::TearDown();
    }
    // Makes the mediator, puts it in a holder that TearDown disposes, and starts recording its
    // logins. The reference it returns stays valid because the member keeps the view alive.
    RegisterView& start() {
        view = factory.get<RegisterView>();
        holder = std::make_shared<ViewContainer>();
        holder->addView(view);
        view->addMessageListener(RegisterViewMessage::LOGIN_CLICKED,
                                 [this](IMessage& m) { logins.push_back(m.data().asJson()); });
        return *view;
    }
    void chooseCareer() {
        // The model changes before the message goes out, since a view told first would still find
        // the old mode. The message is dispatched on the view itself.
        app->setSelectedMod(&Mod::CAREER);
        view->dispatchMessage(AppModelMessage::SELECTED_MOD_CHANGED);
    }

    /// The input's caret as drawn: its one visible one-point-wide quad.
    static const Quad* caretOf(const TextInput& input) {
        for (int i = 0; i < input.numChildren(); ++i)
            if (auto* quad = dynamic_cast<const Quad*>(input.childAt(i)); quad && quad->visible())
                if (quad->quadWidth() == 1) return quad;
        // Null when no visible quad is one point wide, so a caller has to check or know that the
        // caret is drawn.
        return nullptr;
    }

    std::shared_ptr<ContextViewContainer> lobbyLayer;
    std::shared_ptr<StateModel> states;
    std::shared_ptr<UserModel> user;
    std::shared_ptr<RegisterView> view;
    std::shared_ptr<ViewContainer> holder;
    // The data of the login messages, in the order they were sent.
    std::vector<Json> logins;
};

TEST_F(LoginForm, FirstCareerChoiceOpensTheFormWhoseLoginIsStored) {
    RegisterView& mediator = start();
    RegisterUI& form = *mediator.form();
    EXPECT_FALSE(form.isShown());
    // rfind with position 0 looks at the start alone, so a result of 0 means the text begins with
    // this prefix.
    EXPECT_EQ(form.accountId().rfind("quorin", 0), 0u);
    // The prefix has six letters, so the number starts at index 6. Without digits there, stoi
    // throws and the test fails.
    EXPECT_LT(std::stoi(form.accountId().substr(6)), 5000);
    EXPECT_EQ(form.nickname().rfind("Tovlek", 0), 0u);
    chooseCareer();
    driver->advance(0.4);
    ASSERT_TRUE(form.isShown());
    picture("popup_login_form");
    // The account is changed and the nickname is left alone, so the login below must carry one
    // typed and one generated text.
    form.accountIdInput().setText("abc");
    EXPECT_TRUE(driver->tap(form.loginButton()));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0], (Json{{"accountId", "abc"}, {"nickname", form.nickname()}, {"loadFromCache", false}}));
    EXPECT_FALSE(form.isShown());
    const auto slot = driver->runtime().storage().read(RegisterUI::kSlot);
    ASSERT_TRUE(slot);
    EXPECT_EQ((*slot)["id"], "abc");
    EXPECT_EQ((*slot)["nick"], form.nickname());

    // The next form starts from the stored texts, unless the player's account is already known.
    auto next = factory.get<RegisterUI>();
    EXPECT_EQ(next->accountId(), "abc");
    // A nickname known to the user model wins over the stored one once the form is updated.
    user->setNickname("Known");
    next->update();
    EXPECT_EQ(next->nickname(), "Known");
    // This form was made outside the holder, so TearDown does not reach it.
    next->dispose();
}

TEST_F(LoginForm, TypedTextPromptAndCaretSitInTheMiddleOfTheField) {
    RegisterView& mediator = start();
    RegisterUI& form = *mediator.form();
    chooseCareer();
    driver->advance(0.4);
    ASSERT_TRUE(form.isShown());
    TextInput& input = form.accountIdInput();
    ASSERT_TRUE(driver->tap(input));
    ASSERT_TRUE(input.hasFocus());
    // Typing adds to the generated id that is already in the field, which is why the next check
    // looks at the end of the text.
    driver->type("xyz");
    ASSERT_TRUE(input.text().ends_with("xyz"));

    const Point middle = driver->centreOf(input);
    // Measures what is drawn and not the box around it, so centring is judged by the visible
    // letters.
    const Rect ink = driver->inkOf(input.textEditor());
    EXPECT_GT(ink.width, 60) << "the whole id is drawn";
    EXPECT_NEAR(ink.x + ink.width / 2, middle.x, 2) << "the typed text is centred";
    EXPECT_NEAR(ink.y + ink.height / 2, middle.y, 4);
    const Quad* caret = caretOf(input);
    ASSERT_NE(caret, nullptr);
    // Taken in the stage's coordinates, so it can be compared with the ink and the middle of the
    // field.
    Rect at = caret->bounds(&driver->stage());
    EXPECT_NEAR(at.x, ink.right(), 3) << "the caret follows the last character";
    EXPECT_NEAR(at.y + at.height / 2, middle.y, 1);
    // Also prepares the emptying below: Delete removes the character after the caret, so from the
    // end of the text that loop would never finish.
    driver->press(keys::Home);
    at = caret->bounds(&driver->stage());
    EXPECT_NEAR(at.x, ink.x, 3) << "Home puts the caret before the first character";

    // Emptied, the field shows its prompt in the middle, and the caret stands there too.
    while (!input.text().empty())
        driver->press(keys::Delete);
    // The prompt is found among the input's children by its text.
    const TextField* prompt = nullptr;
    for (int i = 0; i < input.numChildren(); ++i)
        if (auto* field = dynamic_cast<const TextField*>(input.childAt(i)); field && field->text() == "Account ID")
            prompt = field;
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->visible());
    const Rect promptInk = driver->inkOf(*prompt);
    EXPECT_GT(promptInk.width, 20);
    EXPECT_NEAR(promptInk.x + promptInk.width / 2, middle.x, 2) << "the prompt is centred";
    // The caret is looked up again, as the field has changed since the first search.
    EXPECT_NEAR(caretOf(input)->bounds(&driver->stage()).x, middle.x, 2);
}

TEST_F(LoginForm, OffTheMainMenuItLogsInAtOnceAndStoresNothing) {
    RegisterView& mediator = start();
    // Any state but the main menu would do for the mediator's choice tested here; it is set after
    // the view exists and before the career is chosen.
    states->setCurrentState(LobbyState::PROFILE);
    chooseCareer();
    // No time passes before this check: the login is sent during the choice itself, with the texts
    // the hidden form holds.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["accountId"], mediator.form()->accountId());
    EXPECT_FALSE(mediator.form()->isShown());
    EXPECT_FALSE(driver->runtime().storage().read(RegisterUI::kSlot)) << "only the form's own button stores its texts";
}

TEST_F(LoginForm, NothingHappensWhenLoggedInOrForAnotherMode) {
    RegisterView& mediator = start();
    // Two cases share the checks at the end: another mode while logged out, then the career mode
    // while logged in.
    app->setSelectedMod(&Mod::ARENA_SP);
    mediator.dispatchMessage(AppModelMessage::SELECTED_MOD_CHANGED);
    app->setIsLoggedInToSocket(true);
    chooseCareer();
    // As long as the form gets to open in the other tests, so a late opening would be seen.
    driver->advance(0.4);
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(mediator.form()->isShown());
}

TEST_F(LoginForm, WithTheFormDisarmedAGuestLogsInFromTheCache) {
    start();
    // The state is still the main menu, so this flag alone keeps the form from opening.
    app->setShowRegisterWindow(false);
    chooseCareer();
    ASSERT_EQ(logins.size(), 1u);
    // The guest names replace the form's generated ones, and loadFromCache is true, where a login
    // from the form's button sends false.
    EXPECT_EQ(logins[0]["accountId"].get<std::string>().rfind("guest_", 0), 0u);
    EXPECT_EQ(logins[0]["nickname"].get<std::string>().rfind("guest_", 0), 0u);
    EXPECT_EQ(logins[0]["loadFromCache"], true);
}

} // namespace
} // namespace mrv
