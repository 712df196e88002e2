/*
 * Parses chat lines and users from JSON into records, wraps those in models and keeps the models
 * in two bounded lists, oldest first. Adding to a full list drops its front entry. Each entry's
 * listed_ flag mirrors whether a list still holds it, so code that adds or removes entries must
 * update the flag too. The latest added or removed entry is stored before the message goes out, so
 * listeners can read it from the model.
 */
#include "game/models/chat/ChatModel.hpp"

#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

ChatUnitVo::ChatUnitVo(Json json) { setJson(json); }

ChatUnitVo& ChatUnitVo::setJson(const Json& json) {
    AbstractVo::setJson(json);
    JsonReader in = reader();
    JsonReader user = in.child("user");
    userId = user.int32("userId");
    nickname = user.str("nickname");
    hatSkinId = user.int32("hatSkinId");
    level = user.int32("level");
    message = in.str("message");
    messageTime = in.num("messageTime");
    // Cleared first because a record can be read again: a line without a room must not keep the
    // invitation of the line before.
    room.reset();
    if (in.at("room").is_object()) {
        try {
            room = std::make_shared<const LobbyRoomVo>(in.at("room"));
        } catch (const std::exception& e) {
            // The line itself is still worth showing; only its invitation is dropped.
            log("ChatUnitVo", "A chat message carries an unreadable room ({}); shown without it.", e.what());
        }
    }
    return *this;
}

ShortUserVo::ShortUserVo(Json json, double random) { setJson(json, random); }

ShortUserVo& ShortUserVo::setJson(const Json& json, double random) {
    AbstractVo::setJson(json);
    JsonReader in = reader();
    id = in.int32("id");
    nickname = in.str("nickname");
    frags = in.int32("frags");
    deaths = in.int32("deaths");
    wins = in.int32("wins");
    level = in.int32("level");
    // Without a skin in the JSON, one of 29 is derived from random: 0.5 gives floor(14.5) = 14 and
    // so skin 15. The clamp matters at 1.0, where 29 is cut to 28, keeping the result within 1 to
    // 29.
    if (in.has("hatSkinId"))
        hatSkinId = in.int32("hatSkinId");
    else
        hatSkinId = 1 + std::clamp(int(std::floor(random * 29)), 0, 28);
    return *this;
}

ChatUnitModel& ChatUnitModel::setData(const ChatUnitVo& vo) {
    vo_ = vo;
    return *this;
}

ShortUserModel& ShortUserModel::setData(const ShortUserVo& vo) {
    vo_ = vo;
    return *this;
}

/// Takes the oldest entry off a list; it stays marked only while the list holds it again elsewhere.
template <typename List>
void ChatModel::dropFront(List& list) {
    // The copied pointer keeps the entry alive past pop_front, so its flag can still be written.
    // The list must not be empty; both callers have just pushed to it.
    auto entry = list.front();
    list.pop_front();
    if (std::find(list.begin(), list.end(), entry) == list.end()) entry->listed_ = false;
}

template <typename List>
void ChatModel::unlistAll(List& list) {
    // Flags are lowered while the list still reaches the entries, as others may go on holding them
    // after the clear.
    for (const auto& entry : list)
        entry->listed_ = false;
    list.clear();
}

// Sends no message and leaves latestMessage_ as it is.
void ChatModel::clearUnitList() { unlistAll(units_); }

void ChatModel::clearUserList() { unlistAll(users_); }

// Finds the entry's real type at run time; anything that is neither a chat line nor a user counts
// as not listed.
bool ChatModel::isListed(const Injectable& entry) {
    if (auto* unit = dynamic_cast<const ChatUnitModel*>(&entry)) return unit->listed();
    if (auto* user = dynamic_cast<const ShortUserModel*>(&entry)) return user->listed();
    return false;
}

ChatModel& ChatModel::addUnit(UnitPtr unit, bool notifyAdded) {
    if (!unit) return *this;
    // Marked before the trim below, which may drop this very entry: with a maximum of 0 it leaves
    // at once and must end up unmarked.
    unit->listed_ = true;
    units_.push_back(unit);
    // With a maximum of 3, the fourth line pushes out the first. A negative maximum counts as 0.
    if (int(units_.size()) > std::max(0, maxUnits_)) dropFront(units_);
    latestMessage_ = std::move(unit);
    if (notifyAdded) dispatchMessage(ChatModelMessage::MESSAGE_ADDED, {}, true);
    return *this;
}

ChatModel& ChatModel::addUser(UserPtr user, bool notifyAdded) {
    if (!user) return *this;
    user->listed_ = true;
    users_.push_back(user);
    if (int(users_.size()) > std::max(0, maxUsers_)) dropFront(users_);
    latestAdded_ = std::move(user);
    if (notifyAdded) dispatchMessage(ChatModelMessage::USER_ADDED, {}, true);
    return *this;
}

ChatModel& ChatModel::removeUserById(int id) {
    auto it = std::find_if(users_.begin(), users_.end(), [id](const UserPtr& u) { return u->id() == id; });
    if (it == users_.end()) return *this;
    // Taken before the erase, which invalidates the iterator and drops the list's own hold on the
    // user.
    latestRemoved_ = *it;
    users_.erase(it);
    // The same user object may have been added twice; it stays marked while another occurrence
    // remains.
    if (std::find(users_.begin(), users_.end(), latestRemoved_) == users_.end()) latestRemoved_->listed_ = false;
    dispatchMessage(ChatModelMessage::USER_REMOVED, {}, true);
    return *this;
}

// Does not trim the list; the new maximum is first applied when the next line is added.
ChatModel& ChatModel::setMaxUnitCount(int count) {
    maxUnits_ = count;
    return *this;
}

ChatModel& ChatModel::setMaxShortUserCount(int count) {
    maxUsers_ = count;
    return *this;
}

// Appends to the lines already listed, so call clearUnitList first for a fresh history. One
// message covers the whole batch instead of one per line.
ChatModel& ChatModel::setChatHistory(const std::vector<UnitPtr>& list) {
    for (const UnitPtr& unit : list)
        addUnit(unit, false);
    dispatchMessage(ChatModelMessage::HISTORY_UPDATED, {}, true);
    return *this;
}

ChatModel& ChatModel::setUserList(const std::vector<UserPtr>& list) {
    for (const UserPtr& user : list)
        addUser(user, false);
    dispatchMessage(ChatModelMessage::USER_LIST_UPDATED, {}, true);
    return *this;
}

ChatModel& ChatModel::setHasDirectMessages(bool value) {
    if (hasDirectMessages_ == value) return *this;
    hasDirectMessages_ = value;
    dispatchMessage(ChatModelMessage::HAS_DIRECT_MESSAGES_CHANGED, {}, true);
    return *this;
}

// The player's own lines never count. The match needs the whole nickname up to the closing tag and
// the space after it, so a mention of Bobby is not taken for Bob.
bool ChatModel::isAddressedTo(const ChatUnitModel& unit, int playerId, const std::string& playerNickname) {
    if (unit.message().empty() || unit.userId() == playerId) return false;
    return unit.message().find("<i>@" + playerNickname + "</i> ") != std::string::npos;
}

} // namespace mrv
