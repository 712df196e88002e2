#pragma once
// The lobby's public chat as the client keeps it: the latest messages and the users present, each list capped
// (40 messages, 100 users by default) by dropping its oldest entry. The chat screen, the lobby screens' chat
// notice and the lobby sounds read it; the chat commands fill it from the server's answers and pushes.

#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"
#include "game/models/room/RoomRecords.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

struct ChatModelMessage {
    static constexpr MessageType HISTORY_UPDATED{"HISTORY_UPDATED"};
    static constexpr MessageType USER_LIST_UPDATED{"USER_LIST_UPDATED"};
    static constexpr MessageType MESSAGE_ADDED{"MESSAGE_ADDED"};
    static constexpr MessageType USER_ADDED{"USER_ADDED"};
    static constexpr MessageType USER_REMOVED{"USER_REMOVED"};
    static constexpr MessageType HAS_DIRECT_MESSAGES_CHANGED{"HAS_DIRECT_MESSAGES_CHANGED"};
};

/// One chat record: {"user": {"userId", "nickname", "hatSkinId", "level"}, "message", "messageTime", "room"?}.
/// The records come from a pool and are read again for every message.
class ChatUnitVo final : public AbstractVo {
public:
    explicit ChatUnitVo(Json json = {});
    /// Reads every field anew: nothing of the previous message stays (a message without "room" has none).
    ChatUnitVo& setJson(const Json& json);

    int userId = 0;
    std::string nickname;
    int hatSkinId = 0;
    int level = 0;
    std::string message;
    double messageTime = 0;
    /// Present when the message is a game event: an invitation to a room.
    std::shared_ptr<const LobbyRoomVo> room;
};

/// One user record of the lobby's user list. A record without "hatSkinId" gets a random hat from 1 to 29.
class ShortUserVo final : public AbstractVo {
public:
    /// `random` is a draw from [0, 1), used only when the record names no hat.
    explicit ShortUserVo(Json json = {}, double random = 0);
    /// Reads every field anew, as the constructor does.
    ShortUserVo& setJson(const Json& json, double random = 0);

    int id = 0;
    std::string nickname;
    int frags = 0;
    int deaths = 0;
    int wins = 0;
    int level = 0;
    int hatSkinId = 0;
};

/// One message of the chat list. The entries come from a pool, which hands out none that a list holds.
class ChatUnitModel final : public AbstractModel {
public:
    ChatUnitModel& setData(const ChatUnitVo& vo);
    /// Whether the chat's message list holds the entry.
    bool listed() const { return listed_; }

    int userId() const { return vo_.userId; }
    const std::string& nickname() const { return vo_.nickname; }
    int hatSkinId() const { return vo_.hatSkinId; }
    int level() const { return vo_.level; }
    const std::string& message() const { return vo_.message; }
    double messageTime() const { return vo_.messageTime; }
    const LobbyRoomVo* room() const { return vo_.room.get(); }
    bool isGameEvent() const { return vo_.room != nullptr; }

private:
    friend class ChatModel;
    ChatUnitVo vo_;
    bool listed_ = false;
};

using IChatUnitModel = ChatUnitModel;
using IChatUnitModelImmutable = const ChatUnitModel;

/// One user of the lobby's user list; pooled like the messages.
class ShortUserModel final : public AbstractModel {
public:
    ShortUserModel& setData(const ShortUserVo& vo);
    /// Whether the chat's user list holds the entry.
    bool listed() const { return listed_; }

    int id() const { return vo_.id; }
    const std::string& nickname() const { return vo_.nickname; }
    int frags() const { return vo_.frags; }
    int deaths() const { return vo_.deaths; }
    int wins() const { return vo_.wins; }
    int level() const { return vo_.level; }
    int hatSkinId() const { return vo_.hatSkinId; }

private:
    friend class ChatModel;
    ShortUserVo vo_;
    bool listed_ = false;
};

using IShortUserModel = ShortUserModel;
using IShortUserModelImmutable = const ShortUserModel;

class ChatModel final : public AbstractAppObjectModelImmutable {
public:
    using UnitPtr = std::shared_ptr<ChatUnitModel>;
    using UserPtr = std::shared_ptr<ShortUserModel>;
    using UnitList = std::deque<UnitPtr>;
    using UserList = std::deque<UserPtr>;

    static constexpr int DEFAULT_MAX_UNITS = 40;
    static constexpr int DEFAULT_MAX_USERS = 100;

    // Read-only side.
    const UnitList& unitList() const { return units_; }
    const UserList& userList() const { return users_; }
    const ChatUnitModel* latestChatMessage() const { return latestMessage_.get(); }
    const ShortUserModel* latestUserAdded() const { return latestAdded_.get(); }
    const ShortUserModel* latestUserRemoved() const { return latestRemoved_.get(); }
    bool hasDirectMessages() const { return hasDirectMessages_; }
    int maxUnitCount() const { return maxUnits_; }
    int maxShortUserCount() const { return maxUsers_; }

    // Writable side.
    ChatModel& addUnit(UnitPtr unit, bool notify = true);
    ChatModel& addUser(UserPtr user, bool notify = true);
    void clearUnitList();
    void clearUserList();
    /// The first entry with that id; an id that is not listed changes nothing.
    ChatModel& removeUserById(int id);
    /// The cap applies from the next addition on; the present list is not trimmed.
    ChatModel& setMaxUnitCount(int count);
    ChatModel& setMaxShortUserCount(int count);
    /// Adds each entry as `addUnit` does, silently, then sends HISTORY_UPDATED once.
    ChatModel& setChatHistory(const std::vector<UnitPtr>& list);
    ChatModel& setUserList(const std::vector<UserPtr>& list);
    ChatModel& setHasDirectMessages(bool value);

    /// Whether a message is addressed to the player: another sender, and the mention prefix of the player's
    /// nickname in the text, matched literally.
    static bool isAddressedTo(const ChatUnitModel& unit, int playerId, const std::string& playerNickname);
    /// For the entries' pools: an entry is busy while a list holds it.
    static bool isListed(const Injectable& entry);

private:
    template <typename List>
    static void dropFront(List& list);
    template <typename List>
    static void unlistAll(List& list);

    UnitList units_;
    UserList users_;
    UnitPtr latestMessage_;
    UserPtr latestAdded_;
    UserPtr latestRemoved_;
    bool hasDirectMessages_ = false;
    int maxUnits_ = DEFAULT_MAX_UNITS;
    int maxUsers_ = DEFAULT_MAX_USERS;
};

using IChatModel = ChatModel;
using IChatModelImmutable = const ChatModel;

} // namespace mrv
