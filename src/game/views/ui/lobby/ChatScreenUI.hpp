#pragma once
// The lobby chat: the newest messages on the left, mixed with announcements of rooms other players have just
// made (each with a play button), the players in the chat on the right, and an input line with a send button
// along the bottom. Choosing a player addresses the next messages to them. Rows copy what they show: the chat
// model hands its records out again for newer messages.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <deque>
#include <vector>

namespace mrv {

class AppModel;
class ChatModel;
class ChatUnitModel;
class DelayedCall;
class List;
class ListCollection;
class LobbyRoomVo;
class ScrollContainer;
class SettingsModel;
class ShortUserModel;
class SoftKeyboardPlatform;
class Timer;
class TextInput;
class TexturesNames;

struct ChatScreenUIMessage {
    static constexpr MessageType MESSAGE_SEND{"MESSAGE_SEND"};
    static constexpr MessageType SETTINGS_BUTTON_CLICKED{"SETTINGS_BUTTON_CLICKED"};
    static constexpr MessageType JOIN_GAME_CLICKED{"JOIN_GAME_CLICKED"};
    static constexpr MessageType TOGGLE_SHOW_GAME_EVENTS{"TOGGLE_SHOW_GAME_EVENTS"};
};

/// What a message row shows, copied from the chat model's record.
struct ChatRowData {
    int userId = 0;
    int hatSkinId = 0;
    std::string nickname;
    int level = 0;
    double messageTime = 0;
    std::string message;
    std::shared_ptr<const LobbyRoomVo> room;
};

/// The text typed into the input line as it is sent: trimmed, with "<" and ">" as spaces, behind the
/// addressee's mention when there is one.
std::string chatOutgoingText(const std::string& typed, const std::string& addresseeLabel);
/// A peer's text for the rich label: only <b> and <i> (and their ends) are read as markup; anything else shows as
/// written.
std::string chatMarkup(std::string_view text);
/// "[hh:mm]" of a time in milliseconds since the epoch, in local time; a time out of range shows 00:00.
std::string chatTime(double milliseconds);

/// A row of an ordinary message: the time, the sender's avatar and "nickname: message".
class ChatMessageItemUI : public LayoutGroup {
public:
    ChatMessageItemUI();
    virtual void setData(const ChatRowData& data, const TexturesNames* textures);
    const ChatRowData& data() const { return data_; }
    const Label& messageLabel() const { return *message_; }
    /// Long texts wrap within the list's width less the row's own margin.
    void fitWidth(double listWidth);
    /// Once the theme has styled the label: the message text is read as its small markup.
    void readMarkup();

protected:
    /// The room the text leaves free at the row's right end.
    virtual double rightReserve() const;
    /// At least the usual row height, taller when the text wraps onto more lines.
    void fitHeight();

    ChatRowData data_;
    std::shared_ptr<Label> time_, message_;
    std::shared_ptr<LayoutGroup> avatar_;
};

/// A row announcing a room or contest another player made, with a play button that raises EVENT_JOIN_GAME.
class ChatGameEventItemUI final : public ChatMessageItemUI {
public:
    static constexpr std::string_view EVENT_JOIN_GAME = "EVENT_JOIN_GAME";

    ChatGameEventItemUI();
    void setPlayBtnLabel(const std::string& label);
    void setMapName(const std::string& name) { mapName_ = name; }
    void setGameTypeShortString(const std::string& text) { gameTypeShort_ = text; }
    void setData(const ChatRowData& data, const TexturesNames* textures) override;
    Button& playButton() const { return *play_; }

private:
    double rightReserve() const override;

    std::string mapName_, gameTypeShort_;
    std::shared_ptr<Button> play_;
    std::vector<Listener> listeners_;
};

class ChatScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    static constexpr int MAX_ROWS = 40;
    static constexpr int MAX_LEVEL_DIFFERENCE = 8;

    ChatScreenUI();
    ~ChatScreenUI() override;
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    std::string messageInputText() const;
    void clearMessageInput();
    void updateUserList();
    void updateChatList();
    /// Adds the given message, or the chat model's latest one and then follows it.
    void addChatMessage(const ChatUnitModel* unit = nullptr);
    void removeUser();
    void addUser(const ShortUserModel* user = nullptr);
    /// The room of the announcement whose play button was touched last.
    const std::shared_ptr<const LobbyRoomVo>& selectedRoom() const { return selectedRoom_; }

    const std::deque<std::shared_ptr<ChatMessageItemUI>>& rows() const { return rows_; }
    TextInput& input() const { return *input_; }
    Button& sendButton() const { return *send_; }
    Button& addresseeButton() const { return *addressee_; }
    List& userList() const { return *users_; }
    ScrollContainer& messageList() const { return *messages_; }
    /// Runs the rule that keeps the newest row in view unless the player scrolled away.
    void followNewest();
    /// Whether the screen follows the phone's soft keyboard (off on desktops, or when the phone cannot measure it).
    bool followsKeyboard() const { return keyboardTimer_ != nullptr; }
    static constexpr double KEYBOARD_CHECK_MS = 400;

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    void send();
    void selectionChanged();
    void scheduleFollow();
    void appendRow(std::shared_ptr<ChatMessageItemUI> row);
    void keyboardSetUp();
    void keyboardCheck();

    Autowired<const AppModel> appModel{this};
    Autowired<const ChatModel> chatModel{this, orElse()};
    Autowired<const SettingsModel> settingsModel{this};
    Autowired<const TexturesNames> texturesNames{this, orElse()};
    Autowired<SoftKeyboardPlatform> softKeyboard{this, orElse()};

    std::shared_ptr<ScrollContainer> messages_;
    std::deque<std::shared_ptr<ChatMessageItemUI>> rows_;
    std::shared_ptr<Button> addressee_, send_, settings_;
    std::shared_ptr<TextInput> input_;
    std::shared_ptr<Label> inChat_;
    std::shared_ptr<List> users_;
    std::shared_ptr<ListCollection> userCollection_;
    std::shared_ptr<const LobbyRoomVo> selectedRoom_;
    std::shared_ptr<AnchorLayoutData> inputData_;
    // The bottom offsets that follow the soft keyboard: the input line's and the message list's.
    std::vector<std::shared_ptr<AnchorLayoutData>> inputLine_, listLine_;
    std::unique_ptr<Timer> keyboardTimer_;
    bool scrolledAway_ = false;
    std::unique_ptr<DelayedCall> follow_;
    std::vector<Listener> listeners_;
};

using IChatScreenUI = ChatScreenUI;

} // namespace mrv
