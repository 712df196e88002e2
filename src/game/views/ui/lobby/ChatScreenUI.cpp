/*
 * Shows the lobby chat as a column of message rows, a player list beside it and an input line
 * below. Rows are built from copies of the chat model's units, and the oldest go once the row
 * limit is reached. The selected player is the addressee: each selection change passes through
 * selectionChanged(), which sets the label that messageInputText() later reads. Typed text and
 * join requests leave as screen messages, and the handler reads the details back from the screen.
 * A delayed call scrolls to the newest row, and on phones a timer lifts the layout above the
 * keyboard.
 */
#include "game/views/ui/lobby/ChatScreenUI.hpp"

#include "devkit/timer/Timer.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/controlkit/chat/UserListItemUI.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/phone/SoftKeyboard.hpp"
#include "platform/text/Markup.hpp"
#include "platform/text/Utf8.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace mrv {

namespace {

constexpr double kRowHeight = 34, kRowPadding = 6;
// The avatar, a 32-point picture drawn at 0.75, right of the time; the message text 5 right of the avatar; the
// scroll bar takes the row's last few points.
constexpr double kAvatarLeft = 70, kAvatarScale = 0.75, kAvatarSize = 32 * kAvatarScale;
// The text column starts at 70 + 24 + 5 = 99 points from the row's left edge.
constexpr double kTextLeft = kAvatarLeft + kAvatarSize + 5, kScrollBarRoom = 8;
constexpr double kInputBottom = 5, kListBottom = 45;
constexpr double kFollowDelay = 0.1, kFollowTime = 0.25, kNearBottom = 10;
// Limits what is typed into the field; the addressee and its tags are added afterwards and do not
// count.
constexpr std::size_t kMaxTyped = 120;

std::string lower(std::string text) {
    // Works byte by byte. The unsigned char parameter matters, because std::tolower is undefined
    // for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

ChatRowData copyOf(const ChatUnitModel& unit) {
    ChatRowData d;
    d.userId = unit.userId();
    d.hatSkinId = unit.hatSkinId();
    d.nickname = unit.nickname();
    d.level = unit.level();
    d.messageTime = unit.messageTime();
    d.message = unit.message();
    // The room is copied into an object of its own, so a row's join button still has its room
    // after the chat model drops the unit. A plain message leaves it null.
    if (const LobbyRoomVo* room = unit.room()) d.room = std::make_shared<const LobbyRoomVo>(*room);
    return d;
}

std::shared_ptr<AnchorLayoutData> at(std::optional<double> top, std::optional<double> right,
                                     std::optional<double> bottom, std::optional<double> left) {
    return anchored(top, right, bottom, left);
}

} // namespace

// Trims the text, blanks out angle brackets so that a player cannot type tags, then puts the
// addressee in front. With the label "@Ann", " a<b " becomes "<i>@Ann</i> a b".
std::string chatOutgoingText(const std::string& typed, const std::string& addresseeLabel) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(typed.begin(), typed.end(), isSpace);
    auto end = std::find_if_not(typed.rbegin(), typed.rend(), isSpace).base();
    // For text made of blanks only, the first search stops at the end and the second at the
    // beginning, so begin < end fails and the result is empty.
    std::string text = begin < end ? std::string(begin, end) : std::string();
    std::replace(text.begin(), text.end(), '<', ' ');
    std::replace(text.begin(), text.end(), '>', ' ');
    // The label is "@" plus the nickname, so a single character means there is no name to address.
    if (addresseeLabel.size() > 1) text = "<i>" + addresseeLabel + "</i> " + text;
    return text;
}

// Passes the four bold and italic tags through and escapes everything else. In "<b>a<c" the tag is
// kept, then "a" and "<c" are escaped as two separate runs.
std::string chatMarkup(std::string_view text) {
    static constexpr std::string_view kept[] = {"<b>", "</b>", "<i>", "</i>"};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool tag = false;
        for (std::string_view k : kept)
            if (text.substr(i, k.size()) == k) {
                out += k;
                i += k.size();
                tag = true;
                break;
            }
        if (tag) continue;
        // The search for the next bracket starts one character further on, so a "<" that opens no
        // kept tag is consumed here and the loop always advances.
        std::size_t next = i + 1;
        while (next < text.size() && text[next] != '<')
            ++next;
        out += escapeMarkup(text.substr(i, next - i));
        i = next;
    }
    return out;
}

std::string chatTime(double milliseconds) {
    // Years 1970 to 9999; anything else (or no number at all) shows midnight.
    if (!std::isfinite(milliseconds) || milliseconds < 0 || milliseconds > 253402300799000.0) return "[00:00]";
    // The range check above must come first, since converting a double that does not fit into
    // time_t is undefined. The time is then shown in the device's own time zone.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "[00:00]";
    char text[16];
    std::snprintf(text, sizeof text, "[%02d:%02d]", local.tm_hour, local.tm_min);
    return text;
}

// ---- Rows ----

ChatMessageItemUI::ChatMessageItemUI() {
    setStyleName(std::string(LayoutGroupStyleName::CHAT_MESSAGE));
    setLayout(std::make_shared<AnchorLayout>());
    setExplicitHeight(kRowHeight);
    time_ = std::make_shared<Label>();
    time_->setStyleName(std::string(LabelStyleName::CHAT_MESSAGE_TIME));
    auto timeAt = at({}, {}, {}, 4);
    timeAt->verticalCenter = 0;
    time_->setLayoutData(timeAt);
    addChild(time_);
    avatar_ = std::make_shared<LayoutGroup>();
    avatar_->setScale(kAvatarScale);
    auto avatarAt = at({}, {}, {}, kAvatarLeft);
    avatarAt->verticalCenter = 0;
    avatar_->setLayoutData(avatarAt);
    addChild(avatar_);
    message_ = std::make_shared<Label>();
    message_->setStyleName(std::string(LabelStyleName::CHAT_MESSAGE));
    // Markup has to be on, as setData() wraps the nickname in bold tags and escapes the rest of
    // the text for it.
    message_->setMarkup(true);
    message_->setWordWrap(true);
    auto messageAt = at({}, {}, {}, kTextLeft);
    messageAt->verticalCenter = 0;
    message_->setLayoutData(messageAt);
    addChild(message_);
}

// Fills the row but does not measure it; fitWidth() and readMarkup() do that afterwards, as
// appendRow() shows. Nickname and message are each passed through chatMarkup(), so neither can
// bring in other tags.
void ChatMessageItemUI::setData(const ChatRowData& data, const TexturesNames* textures) {
    data_ = data;
    avatar_->setStyleName(chatAvatarStyle(data.hatSkinId, textures));
    time_->setText(chatTime(data.messageTime));
    message_->setText("<b>" + chatMarkup(data.nickname) + "</b>: " + chatMarkup(data.message));
}

// Meant for a row that is already in the list: the label is validated first, then set to markup
// again, and the height is taken anew because the text may now wrap differently.
void ChatMessageItemUI::readMarkup() {
    message_->validate();
    message_->setMarkup(true);
    fitHeight();
}

void ChatMessageItemUI::fitHeight() {
    // A text wrapped onto more lines than the row holds makes the row taller, so that it stays clear of its
    // neighbours instead of spilling over them from its centre.
    message_->validate();
    // A text 20 high keeps the row at 34, while one 48 high makes it 54.
    setExplicitHeight(std::max(kRowHeight, message_->height() + kRowPadding));
}

// In a list 400 wide a plain row gives its text 400 - 99 - 8 = 293 points, and never less than 60.
// The width is set before the height is measured, because it decides how many lines the text wraps
// onto.
void ChatMessageItemUI::fitWidth(double listWidth) {
    // The text column: from after the time and the avatar to what stands at the row's right end.
    const double width = std::max(60.0, listWidth - kTextLeft - rightReserve());
    message_->setExplicitWidth(width);
    setExplicitWidth(listWidth);
    fitHeight();
}

ChatGameEventItemUI::ChatGameEventItemUI() {
    // The base constructor has already built the label, so its style and position are replaced
    // here.
    message_->setStyleName(std::string(LabelStyleName::CHAT_INGAME_EVENT));
    // 2 above the vertical centre.
    auto messageAt = at({}, {}, {}, kTextLeft);
    messageAt->verticalCenter = -2;
    message_->setLayoutData(messageAt);
    play_ = std::make_shared<Button>();
    play_->setStyleName(std::string(ButtonStyleName::CHAT_INGAME_EVENT_BUTTON));
    auto playAt = at({}, 20, {}, {});
    playAt->verticalCenter = 0;
    play_->setLayoutData(playAt);
    addChild(play_);
    auto icon = std::make_shared<LayoutGroup>();
    icon->setStyleName("Chat/chat-play-48-icon.png");
    icon->setSize(18, 18);
    icon->setTouchable(false);
    auto iconAt = std::make_shared<AnchorLayoutData>();
    iconAt->rightAnchor = play_.get();
    iconAt->right = 4;
    iconAt->verticalCenter = 0;
    icon->setLayoutData(iconAt);
    addChild(icon);
    listeners_.push_back(play_->on(events::Triggered, [this](Event&) {
        // The event bubbles, so the screen listens once on the message container and finds the row
        // from the event's target.
        Event join(EVENT_JOIN_GAME, true);
        dispatch(join);
    }));
}

double ChatGameEventItemUI::rightReserve() const {
    // The play button 20 from the right and its icon left of it.
    play_->validate();
    return 20 + play_->width() + 4 + 18 + kScrollBarRoom;
}

double ChatMessageItemUI::rightReserve() const { return kScrollBarRoom; }

void ChatGameEventItemUI::setPlayBtnLabel(const std::string& label) { play_->setLabel(label); }

// Reads the map name and the short game type, so both must be set before this call. The base
// version fills the avatar and time, and its message text is then replaced.
void ChatGameEventItemUI::setData(const ChatRowData& data, const TexturesNames* textures) {
    ChatMessageItemUI::setData(data, textures);
    message_->setText("<b>" + chatMarkup(data.nickname) + "</b>: " + chatMarkup(gameTypeShort_) + " - " +
                      chatMarkup(mapName_));
    const bool contest = data.room && data.room->isContest();
    setStyleName(std::string(contest ? LayoutGroupStyleName::CHAT_GAME_CONTEST_CREATED_MESSAGE
                                     : LayoutGroupStyleName::CHAT_GAME_CREATED_MESSAGE));
}

// ---- The screen ----

ChatScreenUI::ChatScreenUI() = default;

ChatScreenUI::~ChatScreenUI() = default;

// Builds the controls in the order their anchors need: the panel before whatever stands left of
// it, then the addressee and send buttons before the input between them.
void ChatScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    LayoutGroup& area = content();

    // The players, a quarter of the width at the right.
    auto panel = std::make_shared<LayoutGroup>();
    panel->setStyleName("General/gui-overlay-white-2-2-2x2.png");
    panel->setLayout(std::make_shared<AnchorLayout>());
    auto panelAt = at(6, 6, 6, {});
    panelAt->percentWidth = 25;
    panel->setLayoutData(panelAt);
    area.addChild(panel);
    auto head = std::make_shared<LayoutGroup>();
    auto headRow = std::make_shared<HorizontalLayout>();
    headRow->gap = 4;
    headRow->crossAlign = Align::Center;
    head->setLayout(headRow);
    head->setLayoutData(at(4, {}, {}, 6));
    auto icon = std::make_shared<LayoutGroup>();
    icon->setStyleName("Chat/in-chat-icon.png");
    head->addChild(icon);
    inChat_ = std::make_shared<Label>();
    inChat_->setStyleName(std::string(LabelStyleName::CHAT_IN_CHAT_LABEL));
    head->addChild(inChat_);
    settings_ = std::make_shared<Button>();
    settings_->setStyleName(std::string(ButtonStyleName::CHAT_SETTINGS));
    head->addChild(settings_);
    panel->addChild(head);
    listeners_.push_back(settings_->on(
        events::Triggered, [this](Event&) { dispatchMessage(ChatScreenUIMessage::SETTINGS_BUTTON_CLICKED); }));

    users_ = std::make_shared<List>();
    // With toggling, a second tap on the selected player clears the selection and so ends the
    // private address.
    users_->setSelectionMode(SelectionMode::Toggle);
    users_->setHorizontalScrollPolicy(ScrollPolicy::Off);
    auto column = std::make_shared<VerticalLayout>();
    column->crossAlign = Align::Justify;
    users_->setLayout(column);
    // The row factory captures this plain pointer and not the screen itself.
    const TexturesNames* textures = texturesNames.get();
    users_->setItemRendererFactory([textures] { return std::make_shared<UserListItemUI>(textures); });
    users_->setLayoutData(at(34, 2, 2, 2));
    userCollection_ = std::make_shared<ListCollection>();
    users_->setDataProvider(userCollection_);
    panel->addChild(users_);
    listeners_.push_back(users_->on(events::Change, [this](Event&) { selectionChanged(); }));

    // The messages, left of the players, over the input line.
    auto leftOfPanel = [&](std::shared_ptr<AnchorLayoutData> data, double gap) {
        data->rightAnchor = panel.get();
        data->right = gap;
        return data;
    };
    auto background = std::make_shared<LayoutGroup>();
    background->setStyleName("Chat/chat-bg-12-12-2x2.png");
    background->setTouchable(false);
    auto backgroundData = leftOfPanel(at(6, {}, kListBottom - 4, 6), 6);
    background->setLayoutData(backgroundData);
    area.addChild(background);
    messages_ = std::make_shared<ScrollContainer>();
    messages_->setHorizontalScrollPolicy(ScrollPolicy::Off);
    messages_->setVerticalScrollPolicy(ScrollPolicy::Auto);
    auto stack = std::make_shared<VerticalLayout>();
    stack->gap = 2;
    messages_->setLayout(stack);
    auto messagesData = leftOfPanel(at(10, {}, kListBottom, 10), 10);
    messages_->setLayoutData(messagesData);
    // The order matters: keyboardCheck() treats the last entry as the background, which reaches 4
    // points lower than the list.
    listLine_ = {messagesData, backgroundData};
    area.addChild(messages_);
    listeners_.push_back(messages_->on(ChatGameEventItemUI::EVENT_JOIN_GAME, [this](Event& e) {
        e.stopPropagation();
        const auto* row = dynamic_cast<const ChatGameEventItemUI*>(e.target());
        if (!row || !row->data().room) return;
        // Stored before the message goes out, so that a handler can read the chosen room; the
        // shared pointer keeps the room alive even if its row is removed meanwhile.
        selectedRoom_ = row->data().room;
        dispatchMessage(ChatScreenUIMessage::JOIN_GAME_CLICKED);
    }));
    listeners_.push_back(messages_->on(events::Resize, [this](Event&) {
        // Rows have an explicit width and do not follow the container, so each is fitted again,
        // which also updates its wrapping and height.
        for (auto& row : rows_)
            row->fitWidth(messages_->width());
    }));

    addressee_ = std::make_shared<Button>();
    addressee_->setStyleName(std::string(ButtonStyleName::CHAT_PRIVATE_TO));
    auto addresseeData = at({}, {}, kInputBottom, 6);
    addressee_->setLayoutData(addresseeData);
    addressee_->setVisible(false);
    addressee_->setIncludeInLayout(false);
    area.addChild(addressee_);
    // The button only clears the selection; the list's change event then hides it and widens the
    // input again.
    listeners_.push_back(addressee_->on(events::Triggered, [this](Event&) { users_->setSelectedIndex(-1); }));

    send_ = std::make_shared<Button>();
    send_->setStyleName(std::string(ButtonStyleName::CHAT_ENTER_BUTTON));
    auto sendData = leftOfPanel(at({}, {}, kInputBottom, {}), 6);
    send_->setLayoutData(sendData);
    send_->setAlpha(0.2);
    area.addChild(send_);
    listeners_.push_back(send_->on(events::Triggered, [this](Event&) { send(); }));

    input_ = std::make_shared<TextInput>();
    input_->setStyleName(std::string(TextInputStyleName::CHAT_TEXT_INPUT));
    input_->setMaxChars(kMaxTyped);
    input_->setPadding({0, 10, 0, 10});
    inputData_ = at({}, 4, kInputBottom, 6);
    inputData_->rightAnchor = send_.get();
    inputData_->leftAnchor = addressee_.get();
    input_->setLayoutData(inputData_);
    // These are the same layout objects the controls hold, so keyboardCheck() can move the whole
    // input line by changing them.
    inputLine_ = {inputData_, addresseeData, sendData};
    area.addChild(input_);
    listeners_.push_back(input_->on(events::Enter, [this](Event&) { send(); }));
    listeners_.push_back(input_->on(events::FocusIn, [this](Event&) { send_->setAlpha(0.9); }));
    listeners_.push_back(input_->on(events::FocusOut, [this](Event&) { send_->setAlpha(0.2); }));

    // Nothing runs yet; the call waits until scheduleFollow() puts it on the frame clock.
    follow_ = std::make_unique<DelayedCall>(kFollowDelay, [this] { followNewest(); });
    if (PlatformUtils::isMobile()) keyboardSetUp();
}

void ChatScreenUI::keyboardSetUp() {
    // Asked once: a phone that cannot measure its keyboard leaves the screen where it is for good.
    FrameClock* clock = uiClock();
    if (!softKeyboard || !clock) return;
    try {
        if (!softKeyboard->supported()) return;
        (void)softKeyboard->height();
    } catch (const std::exception&) {
        return;
    }
    keyboardTimer_ = std::make_unique<Timer>(*clock, KEYBOARD_CHECK_MS);
    listeners_.push_back(keyboardTimer_->on(TimerEvent::TIMER, [this](Event&) { keyboardCheck(); }));
}

void ChatScreenUI::keyboardCheck() {
    double height = 0;
    try {
        height = softKeyboard->height();
    } catch (const std::exception&) {
        // A failed reading counts as a closed keyboard, which puts the layout back in its resting
        // place.
        height = 0;
    }
    // Device pixels to stage units: the stage's width over the native view-port's.
    const double scale = stage().contentScale() > 0 ? stage().contentScale() : 1;
    // A keyboard 600 pixels high at scale 2 takes 300 stage units, so the input line sits at 305,
    // the list at 345 and the background at 341.
    const double h = height / scale;
    for (const auto& data : inputLine_) {
        data->bottom = h + kInputBottom;
        // Writing the field alone is not enough; the layout is told of each change explicitly.
        data->changed();
    }
    for (const auto& data : listLine_) {
        data->bottom = h + kListBottom - (data == listLine_.back() ? 4 : 0);
        data->changed();
    }
    followNewest();
}

void ChatScreenUI::dispose() {
    // The delayed call and the timer's listener both capture this, so they go first, before the
    // rows and controls they would touch.
    follow_.reset();
    keyboardTimer_.reset();
    listeners_.clear();
    rows_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

AbstractUIComponent& ChatScreenUI::show() {
    AbstractLobbyScreenUIComponent::show();
    // Each time the screen opens, it starts with no addressee.
    users_->setSelectedIndex(-1);
    if (keyboardTimer_) keyboardTimer_->start();
    return *this;
}

AbstractUIComponent& ChatScreenUI::hide() {
    if (keyboardTimer_) {
        // The keyboard is polled only while the screen is shown; resetting lets the next show()
        // start a fresh count.
        keyboardTimer_->stop();
        keyboardTimer_->reset();
    }
    return AbstractLobbyScreenUIComponent::hide();
}

AbstractLobbyScreenUIComponent& ChatScreenUI::update() {
    AbstractLobbyScreenUIComponent::update();
    showChatButton(false);
    updateUserList();
    updateChatList();
    return *this;
}

// The addressee is read from the button's label, which is empty when no player is selected.
std::string ChatScreenUI::messageInputText() const { return chatOutgoingText(input_->text(), addressee_->label()); }

void ChatScreenUI::clearMessageInput() { input_->setText(std::string()); }

void ChatScreenUI::send() {
    // Blank-only text still goes out, as the empty text: only an empty line sends nothing.
    if (!input_->text().empty()) dispatchMessage(ChatScreenUIMessage::MESSAGE_SEND);
    // Clearing comes after the dispatch, so a handler can still read the line through
    // messageInputText().
    clearMessageInput();
}

void ChatScreenUI::selectionChanged() {
    const std::any* item = users_->selectedItem();
    // The pointer form of any_cast gives null instead of throwing when the item is of another
    // type.
    const auto* user = item ? std::any_cast<ShortUserListItemVo>(item) : nullptr;
    const bool chosen = user != nullptr;
    // The label is emptied as well as hidden, because messageInputText() reads it without checking
    // whether the button is visible.
    addressee_->setLabel(chosen ? "@" + user->nickname : std::string());
    addressee_->setVisible(chosen);
    addressee_->setIncludeInLayout(chosen);
    // The input starts 5 points after the addressee button, or 6 from the screen's edge when there
    // is none.
    inputData_->left = chosen ? 5 : 6;
    inputData_->leftAnchor = chosen ? addressee_.get() : nullptr;
    inputData_->changed();
    if (chosen) input_->setFocus(true);
}

void ChatScreenUI::updateUserList() {
    std::vector<std::any> items;
    if (chatModel)
        for (const auto& user : chatModel->userList())
            if (user)
                items.emplace_back(ShortUserListItemVo{user->id(), user->nickname(), user->level(), user->hatSkinId()});
    // The selection is cleared before the items are swapped, so the old index cannot end up
    // pointing at a different player.
    users_->setSelectedIndex(-1);
    userCollection_->setItems(std::move(items));
}

// Adds the given user, or the model's latest arrival when passed null, without rebuilding the list
// or touching the selection.
void ChatScreenUI::addUser(const ShortUserModel* user) {
    if (!user && chatModel) user = chatModel->latestUserAdded();
    if (!user) return;
    userCollection_->addItem(ShortUserListItemVo{user->id(), user->nickname(), user->level(), user->hatSkinId()});
}

void ChatScreenUI::removeUser() {
    const ShortUserModel* gone = chatModel ? chatModel->latestUserRemoved() : nullptr;
    if (!gone) return;
    // Matched by id, since the list holds copies and not the model's own objects.
    const int at = userCollection_->find([&](const std::any& item) {
        const auto* user = std::any_cast<ShortUserListItemVo>(&item);
        return user && user->id == gone->id();
    });
    if (at < 0) return;
    // Deselecting before the removal takes the departed player off the input line and keeps the
    // index from passing to the next one.
    if (at == users_->selectedIndex()) users_->setSelectedIndex(-1);
    userCollection_->removeItemAt(at);
}

// Rebuilds every row from the model's history, leaving game events out, so those appear only when
// they arrive live.
void ChatScreenUI::updateChatList() {
    for (auto& row : rows_) {
        messages_->removeItem(row.get());
        row->dispose();
    }
    rows_.clear();
    if (chatModel)
        for (const auto& unit : chatModel->unitList())
            if (unit && !unit->isGameEvent()) addChatMessage(unit.get());
    // Rows added from history do not schedule a scroll themselves, so one is scheduled here for
    // all of them.
    scheduleFollow();
}

// Null means a message has just arrived and is taken from the model; a unit passed in is treated
// as history.
void ChatScreenUI::addChatMessage(const ChatUnitModel* unit) {
    const bool live = unit == nullptr;
    if (live && chatModel) unit = chatModel->latestChatMessage();
    if (!unit) return;
    const ChatRowData data = copyOf(*unit);
    std::shared_ptr<ChatMessageItemUI> row;
    if (data.room) {
        const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
        // A game row needs the setting switched on, a known profile and a close enough level; a
        // difference of exactly MAX_LEVEL_DIFFERENCE still passes.
        if (!settingsModel->showGameEvents() || !profile ||
            std::abs(profile->level() - data.level) > MAX_LEVEL_DIFFERENCE)
            return;
        auto event = std::make_shared<ChatGameEventItemUI>();
        event->setPlayBtnLabel(text("profile_screen_play"));
        event->setMapName(toLowerUtf8(text("map_" + std::to_string(data.room->mapId()))));
        // Game types are compared by address, each being a single shared object. Types other than
        // these four set no short name on the row.
        const GameType& type = data.room->gameType();
        if (&type == &GameType::DEATHMATCH || &type == &GameType::TEAM_DEATHMATCH || &type == &GameType::ELIMINATION ||
            &type == &GameType::CAPTURE_THE_FLAG)
            event->setGameTypeShortString(text("chat_screen_game_type_short_" + lower(std::string(type.name()))));
        row = event;
    } else {
        row = std::make_shared<ChatMessageItemUI>();
    }
    row->setData(data, texturesNames.get());
    appendRow(std::move(row));
    if (live) scheduleFollow();
}

void ChatScreenUI::appendRow(std::shared_ptr<ChatMessageItemUI> row) {
    // The oldest row goes before the new one is added, so the list never holds more than MAX_ROWS.
    if (static_cast<int>(rows_.size()) >= MAX_ROWS) {
        messages_->removeItem(rows_.front().get());
        rows_.front()->dispose();
        rows_.pop_front();
    }
    // The row gets its width before it enters the container, and is measured again once it is
    // inside.
    row->fitWidth(messages_->width());
    messages_->addItem(row);
    row->readMarkup();
    rows_.push_back(std::move(row));
}

void ChatScreenUI::scheduleFollow() {
    if (FrameClock* clock = uiClock()) {
        // The one delayed call is wound back each time, so messages arriving within 0.1 seconds of
        // each other share a single scroll. Without a clock nothing is scheduled.
        follow_->rearm(kFollowDelay);
        clock->add(*follow_);
    }
}

// Scrolls to the end unless the list was found moving, which is taken as the player reading older
// messages. With the end at 500 and the position at 495, the gap of 5 only clears that flag, and
// the next call follows again.
void ChatScreenUI::followNewest() {
    if (messages_->isMoving()) scrolledAway_ = true;
    // New rows must be laid out first, or the end position would still be the one from before they
    // were added.
    messages_->validate();
    const double bottom = messages_->maxVerticalScrollPosition();
    if (!scrolledAway_)
        messages_->scrollToPosition(std::nullopt, bottom, kFollowTime);
    else if (bottom - messages_->verticalScrollPosition() < kNearBottom)
        scrolledAway_ = false;
}

// Sets only the fixed texts, so it needs the controls from init(). Game rows keep the words they
// were given when they were added.
void ChatScreenUI::localize() {
    titleLabel->setText(text("chat_screen_title"));
    input_->setPrompt(text("chat_text_input_prompt"));
    inChat_->setText(text("chat_in_chat_label"));
}

} // namespace mrv
