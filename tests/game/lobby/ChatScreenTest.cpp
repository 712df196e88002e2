// The lobby chat: the text that goes out, which markup of a peer's text is read, the time of a row, the cap of
// 40 rows, which announcements are shown, the addressee, and the send rules.
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/ui/lobby/ChatScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/text/Markup.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <optional>

namespace mrv {
namespace {

// Each angle bracket turns into one space, so "a<b>c" goes out as "a b c". An addressee of just
// "@" counts as none. Blank text with "@Bob" still yields "<i>@Bob</i> ", so this result alone
// cannot tell whether the line was empty.
TEST(ChatText, OutgoingTextIsTrimmedFreedOfAngleBracketsAndAddressed) {
    struct Case {
        const char *typed, *addressee, *sent;
    };
    const Case cases[] = {
        {"  hello  ", "", "hello"},       {"a<b>c", "", "a b c"},          {"   ", "", ""},
        {"hi", "@Bob", "<i>@Bob</i> hi"}, {"   ", "@Bob", "<i>@Bob</i> "}, {"x", "@", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chatOutgoingText(c.typed, c.addressee), c.sent) << '"' << c.typed << '"';
}

TEST(ChatText, OnlyBoldAndItalicOfAPeersTextAreMarkup) {
    EXPECT_EQ(chatMarkup("<b>x</b> <i>y</i>"), "<b>x</b> <i>y</i>");
    // Here the whole string is expected back escaped. That includes "a &amp; b": the peer's entity
    // is shown letter by letter, not decoded to an ampersand.
    for (const char* written :
         {"<u>x</u>", "<font color=\"#FF0000\">x</font>", "<a href=\"x\">y</a>", "a &amp; b", "<br>"})
        EXPECT_EQ(chatMarkup(written), escapeMarkup(written)) << written << " shows as written";
    // The decision is made tag by tag: the italic pair stays markup although the same text also
    // holds a tag that is escaped.
    EXPECT_EQ(chatMarkup("<i>@Bob</i> <u>hi"), "<i>@Bob</i> " + escapeMarkup("<u>hi"));
    EXPECT_EQ(chatMarkup("<b>open"), "<b>open") << "an unbalanced tag is left to the label, which tolerates it";
}

TEST(ChatText, RowTimeIsLocalHoursAndMinutesAndOutOfRangeIsMidnight) {
    // The fields go through mktime, which reads them as local time, so the expected "[09:05]"
    // holds in whatever time zone the test runs. An isdst of -1 lets mktime work out daylight
    // saving for that day.
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_isdst = -1;
    // mktime gives seconds and chatTime takes milliseconds, hence the factor of 1000.
    const double at = static_cast<double>(std::mktime(&local)) * 1000;
    EXPECT_EQ(chatTime(at), "[09:05]");
    local.tm_hour = 23;
    local.tm_min = 59;
    EXPECT_EQ(chatTime(static_cast<double>(std::mktime(&local)) * 1000), "[23:59]");
    // NaN is false in every ordered comparison, so a range check written only as "too small or too
    // large" would let it through. 1e300 is finite but far beyond what a time type can hold.
    for (double bad : {-1.0, 1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(chatTime(bad), "[00:00]");
}

// Two factories take part: models builds and feeds the user's model, while the inherited factory
// makes the screen and hands it the finished user and chat models. The tests change a model first
// and then tell the screen to take the change up.
class ChatScreen : public test::LobbyScreenFixture {
protected:
    // The order matters: the catalogue is filled before the profile is completed from it, and the
    // user and chat models are mapped before the screen is made from the factory. The screen is
    // then put on the stage, shown and updated, so each test begins with a visible screen.
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        testing_player::populateEnumerationsOnce();
        models->mapObject<IAppFactoryImmutable>(models, "modelFactory");
        models->mapObject<GlobalTimer>(timer);
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        models->mapObject<IGameItemsSpecModelImmutable>(catalogue);
        user = std::make_shared<UserModel>();
        models->injectDependencies(*user);
        user->init();
        Json record = testing_player::parse(testing_player::profileRecord);
        // The own level of 10 is the reference for the level checks: an announcement from level 18
        // is 8 away, one from level 19 is 9 away.
        record["level"] = 10;
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        user->setData(UserVo(Json{{"id", 1}, {"nickname", "Me"}, {"currentProfile", record}}));
        factory.mapObject<const UserModel>(user);
        chat = std::make_shared<ChatModel>();
        factory.mapObject<const ChatModel>(chat);
        app->setSelectedMod(&Mod::CAREER);
        screen = factory.get<ChatScreenUI>();
        driver->stage().addChild(screen->canvasPtr());
        screen->show();
        screen->update();
    }
    // The screen goes before the base fixture takes down what it was built on. The models factory
    // was mapped in itself during set-up, and clearing it last removes that mapping too.
    void TearDown() override {
        screen.reset();
        LobbyScreenFixture::TearDown();
        models->clear();
    }
    // Plays one incoming message: it is put into the chat model and the screen is then asked to
    // add its row. With a room it is an announcement, without one an ordinary message. The default
    // level equals the user's own, so the level rule does not drop an announcement unless a test
    // passes another level.
    void say(int from, const std::string& text, Json room = nullptr, int level = 10) {
        auto unit = std::make_shared<ChatUnitModel>();
        Json vo{
            {"user", {{"userId", from}, {"nickname", std::string("u").append(std::to_string(from))}, {"level", level}}},
            {"message", text},
            {"messageTime", 1767225600000.0}};
        // An ordinary message has no "room" key at all, rather than one holding null.
        if (!room.is_null()) vo["room"] = room;
        unit->setData(ChatUnitVo(vo));
        // The unit has to be in the model first, because addChatMessage() is given no message and
        // must find it there.
        chat->addUnit(unit);
        screen->addChatMessage();
    }
    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>();
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    std::shared_ptr<UserModel> user;
    std::shared_ptr<ChatModel> chat;
    std::shared_ptr<ChatScreenUI> screen;
};

// On a phone the input line and the message list stand on the soft keyboard while the screen is shown, measured
// every 400 ms; on a desktop nothing asks for the keyboard.
TEST_F(ChatScreen, OnAPhoneTheInputAndTheListRiseWithTheSoftKeyboard) {
    test::FakeSoftKeyboard keyboard;
    factory.mapToValue(typeKey<SoftKeyboardPlatform>(), Value::ref<SoftKeyboardPlatform>(keyboard));
    EXPECT_FALSE(screen->followsKeyboard()) << "a desktop";
    // The platform is switched only while the second screen is made. It still follows the keyboard
    // after the switch back, so the choice is settled at creation, not looked up later.
    setCurrentPlatform(PlatformKind::Android);
    auto phone = factory.get<ChatScreenUI>();
    setCurrentPlatform(PlatformKind::Desktop);
    ASSERT_TRUE(phone->followsKeyboard());
    EXPECT_EQ(keyboard.log.calls, std::vector<std::string>{"height 0"}) << "asked once when made";
    screen->hide();
    driver->stage().addChild(phone->canvasPtr());
    phone->show();
    phone->update();
    driver->advance(0.5);
    // Draws one frame before measuring, so the bounds are those of the current layout. Both values
    // are in stage coordinates and can be subtracted from each other.
    auto bottoms = [&] {
        driver->frames(1);
        return std::pair{phone->input().bounds(&driver->stage()).bottom(),
                         phone->messageList().bounds(&driver->stage()).bottom()};
    };
    const auto closed = bottoms();
    const std::size_t asked = keyboard.log.calls.size();
    EXPECT_GE(asked, 2u) << "checked while shown";

    keyboard.keyboardHeight = 300;
    // 0.45 s is just over the 400 ms between checks, so at least one check sees the new height.
    driver->advance(0.45);
    // The keyboard's height is divided by the content scale to get stage units: at a scale of 2, a
    // height of 300 lifts the line by 150. A scale that is not positive counts as 1, which also
    // avoids a division by zero.
    const double scale = driver->stage().contentScale() > 0 ? driver->stage().contentScale() : 1;
    const auto open = bottoms();
    EXPECT_NEAR(closed.first - open.first, 300 / scale, 0.5) << "the input line stands on the keyboard";
    EXPECT_NEAR(closed.second - open.second, 300 / scale, 0.5) << "and the list 40 above it";
    // Both have to move by the same amount, so the gap between the list and the input line is the
    // same open and closed.
    EXPECT_NEAR(open.second - open.first, closed.second - closed.first, 0.5);

    keyboard.keyboardHeight = 0;
    driver->advance(0.45);
    EXPECT_NEAR(bottoms().first, closed.first, 0.5) << "closed: back to the resting offsets";
    phone->hide();
    const std::size_t hidden = keyboard.log.calls.size();
    // 1.5 s spans more than three check periods, so a timer left running would show up as extra
    // calls.
    driver->advance(1.5);
    EXPECT_EQ(keyboard.log.calls.size(), hidden) << "no checks while hidden";
    // TearDown resets only the fixture's own screen, so this second one is disposed of here.
    phone->dispose();
}

TEST_F(ChatScreen, RowsAreCappedAndAnnouncementsFollowLevelAndSetting) {
    for (int i = 0; i < 41; ++i)
        say(2, std::string("line ").append(std::to_string(i)));
    ASSERT_EQ(screen->rows().size(), 40u);
    EXPECT_EQ(screen->rows().front()->data().message, "line 1") << "the oldest row went first";

    const Json room{{"id", 9}, {"mapId", 2}, {"gameType", 4}, {"contest", false}};
    const auto before = screen->rows().size();
    // The list is already full, so its size stays at 40 whether or not the announcement is shown.
    // The type of the last row is what proves that it was.
    say(3, "", room, 18);
    EXPECT_EQ(screen->rows().size(), before) << "levels 8 apart: shown, and the oldest row made room";
    EXPECT_NE(dynamic_cast<ChatGameEventItemUI*>(screen->rows().back().get()), nullptr);
    const std::string shownText = screen->rows().back()->messageLabel().text();
    say(3, "", room, 19);
    EXPECT_EQ(screen->rows().back()->messageLabel().text(), shownText) << "levels 9 apart: dropped";
    settings->setShowGameEvents(false);
    say(3, "", room, 10);
    EXPECT_EQ(screen->rows().back()->messageLabel().text(), shownText) << "announcements switched off";

    // A rebuild brings back the ordinary messages only.
    screen->updateChatList();
    for (const auto& row : screen->rows())
        EXPECT_EQ(dynamic_cast<ChatGameEventItemUI*>(row.get()), nullptr);

    // The announcement's play button reports the room it copied.
    settings->setShowGameEvents(true);
    say(3, "", room, 10);
    int joins = 0;
    screen->addMessageListener(ChatScreenUIMessage::JOIN_GAME_CLICKED, [&](IMessage&) { ++joins; });
    driver->advance(0.5); // the list follows the new row to the bottom
    // The cast to a reference throws if the last row is not an announcement, so the tap cannot
    // land on some other kind of row.
    EXPECT_TRUE(driver->tap(dynamic_cast<ChatGameEventItemUI&>(*screen->rows().back()).playButton()));
    EXPECT_EQ(joins, 1);
    ASSERT_TRUE(screen->selectedRoom());
    EXPECT_EQ(screen->selectedRoom()->id(), 9);
    std::vector<std::shared_ptr<ShortUserModel>> users;
    for (int id : {4, 5, 6}) {
        auto u = std::make_shared<ShortUserModel>();
        u->setData(ShortUserVo(Json{{"id", id},
                                    {"nickname", std::string("gunner").append(std::to_string(id))},
                                    {"level", id},
                                    {"hatSkinId", 1}}));
        users.push_back(u);
    }
    chat->setUserList(users);
    // The locale is set and the screen updated before the new announcement arrives, so the newest
    // row in each picture was made under that language.
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen->update();
        say(3, "", room, 10);
        driver->advance(0.5);
        picture(std::string("lobby_chat_") + code);
    }
}

TEST_F(ChatScreen, TypedTextStartsAtTheLeftOfTheLine) {
    TextInput& input = screen->input();
    driver->frames(1); // laid out as drawn
    const Rect box = input.bounds(&driver->stage());
    const TextField* prompt = nullptr;
    // The prompt is found by elimination: it is the text field among the input's children that is
    // not the editor. If several matched, the last would be taken.
    for (int i = 0; i < input.numChildren(); ++i)
        if (auto* field = dynamic_cast<const TextField*>(input.childAt(i)); field && field != &input.textEditor())
            prompt = field;
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->visible());
    const Rect promptInk = driver->inkOf(*prompt);
    EXPECT_GT(promptInk.width, 20) << "the prompt is drawn";
    // The line has 10 units of padding on the left. The tolerance of 3 leaves room for the blank
    // edge a glyph carries.
    EXPECT_NEAR(promptInk.x, box.x + 10, 3) << "the prompt is left-aligned";
    ASSERT_TRUE(driver->tap(input));
    ASSERT_TRUE(input.hasFocus());
    driver->type("hi there");
    const Rect ink = driver->inkOf(input.textEditor());
    EXPECT_GT(ink.width, 20) << "the typed text is drawn";
    EXPECT_NEAR(ink.x, box.x + 10, 3) << "left-aligned, after the line's padding";
    EXPECT_NEAR(ink.y + ink.height / 2, box.y + box.height / 2, 4) << "vertically centred";
}

TEST_F(ChatScreen, TheInputLineKeepsTheChatInputStylesHeightAtItsRestingOffset) {
    driver->frames(1); // laid out as drawn
    const Rect box = screen->input().bounds(&driver->stage());
    EXPECT_DOUBLE_EQ(box.height, 45) << "the height of the chat input's style";
    // With a height of 45 and 5 units below it, the line's top rests 50 units above the bottom
    // edge of the stage.
    EXPECT_NEAR(driver->stage().stageHeight() - box.bottom(), 5, 0.01) << "5 units above the bottom edge";
}

TEST_F(ChatScreen, TheAddresseeFollowsTheUserListAndSendingEmptiesTheLine) {
    std::vector<std::shared_ptr<ShortUserModel>> users;
    for (int id : {5, 6}) {
        auto u = std::make_shared<ShortUserModel>();
        u->setData(ShortUserVo(Json{
            {"id", id}, {"nickname", std::string("p").append(std::to_string(id))}, {"level", 3}, {"hatSkinId", 1}}));
        users.push_back(u);
    }
    chat->setUserList(users);
    screen->updateUserList();
    // Index 1 of the users 5 and 6 is user 6, whose nickname "p6" gives the label "@p6".
    ASSERT_TRUE(driver->tapItem(screen->userList(), 1));
    EXPECT_TRUE(screen->addresseeButton().visible());
    EXPECT_EQ(screen->addresseeButton().label(), "@p6");
    screen->input().setText("  hi  ");
    int sent = 0;
    std::string text;
    // The text is read inside the listener because the line is emptied by the time the tap
    // returns.
    screen->addMessageListener(ChatScreenUIMessage::MESSAGE_SEND, [&](IMessage&) {
        ++sent;
        text = screen->messageInputText();
    });
    EXPECT_TRUE(driver->tap(screen->sendButton()));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(text, "<i>@p6</i> hi");
    EXPECT_TRUE(screen->input().text().empty());
    EXPECT_EQ(screen->addresseeButton().label(), "@p6") << "the addressee stays for the next message";

    // The addressee is still set here, and addressing blank text would give a string that is not
    // empty. The send rule therefore has to go by what was typed.
    EXPECT_TRUE(driver->tap(screen->sendButton()));
    EXPECT_EQ(sent, 1) << "an empty line sends nothing";
    // Tapping the addressee undoes both halves of the choice: the button hides and the list loses
    // its selection.
    EXPECT_TRUE(driver->tap(screen->addresseeButton()));
    EXPECT_FALSE(screen->addresseeButton().visible());
    EXPECT_EQ(screen->userList().selectedIndex(), -1);
}

TEST_F(ChatScreen, LongTextsWrapAtTheRightEndOfTheMessageArea) {
    say(2, "a long line that runs on and on past any width the message area could have, and on again");
    say(3, "", Json{{"id", 9}, {"mapId", 2}, {"gameType", 4}, {"contest", false}}, 10);
    driver->advance(0.5);
    const ScrollContainer& list = screen->messageList();
    // The long message was sent before the announcement, so it is the last row but one.
    const auto& plain = *screen->rows()[screen->rows().size() - 2];
    const Rect text = plain.messageLabel().bounds(&list);
    EXPECT_LE(text.right(), list.width());
    // Together with the check above, this puts the text's right end within the last 12 units of
    // the list: wrapped too early fails as well as running over.
    EXPECT_GE(text.right(), list.width() - 12) << "the text column reaches the area's right end";
    const auto& event = dynamic_cast<const ChatGameEventItemUI&>(*screen->rows().back());
    EXPECT_LE(event.messageLabel().bounds(&list).right(), event.playButton().bounds(&list).left() - 18)
        << "an announcement's text stops short of its play button and icon";
}

// A text that wraps onto several lines makes its row taller: each row's text lies inside its row, and every row
// starts below the one before it.
TEST_F(ChatScreen, AWrappedTextKeepsClearOfTheRowsAroundIt) {
    say(2, "hi everyone");
    // The run of 200 letters has no space to wrap at, so the row's height must also be right when
    // a word itself is broken.
    say(3, std::string("LONG")
               .append(8, ' ')
               .append(std::string(200, 'x'))
               .append(" and the words go on for many "
                       "more lines than one row holds"));
    say(4, "welcome");
    driver->advance(0.5);
    const ScrollContainer& list = screen->messageList();
    const auto& rows = screen->rows();
    // The loop starts at size() - 3, which is unsigned and would wrap round to a huge index with
    // fewer than three rows.
    ASSERT_GE(rows.size(), 3u);
    std::optional<Rect> above;
    for (std::size_t i = rows.size() - 3; i < rows.size(); ++i) {
        const Rect row = rows[i]->bounds(&list);
        const Rect text = rows[i]->messageLabel().bounds(&list);
        EXPECT_GE(text.top(), row.top() - 0.5) << "row " << i;
        EXPECT_LE(text.bottom(), row.bottom() + 0.5) << "row " << i;
        // The first of the three rows has no predecessor to compare with, as above is still empty.
        if (above) {
            EXPECT_GE(row.top(), above->bottom() - 0.5) << "row " << i << " overlaps the row above";
        }
        above = row;
    }
    // The last row, "welcome", serves as the height of a short text. The long one must be more
    // than twice as tall.
    EXPECT_GT(rows[rows.size() - 2]->bounds(&list).height, 2 * rows.back()->bounds(&list).height)
        << "the long text wraps onto several lines";
}

// The size is set before the base set-up runs, since the stage and the screen are made there and
// would otherwise have the default size.
class ChatScreenLarge : public ChatScreen {
protected:
    void SetUp() override {
        width_ = 1920;
        height_ = 1080;
        ChatScreen::SetUp();
    }
};

TEST_F(ChatScreenLarge, PictureAtFullHd) {
    setLocale("ru");
    screen->update();
    for (int i = 0; i < 6; ++i)
        say(2, std::string("привет ").append(std::to_string(i)));
    // Unlike the rooms of the other tests, this one is a contest with a silver stake, so the
    // picture covers that form of announcement.
    say(3, "", Json{{"id", 9}, {"mapId", 3}, {"gameType", 1}, {"contest", true}, {"stakeSilver", 100}}, 10);
    driver->advance(0.5);
    picture("lobby_chat_ru_1920");
}

} // namespace
} // namespace mrv
