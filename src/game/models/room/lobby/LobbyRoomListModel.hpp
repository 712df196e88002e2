#pragma once
// The rooms the game server returned for the last room-list request, in its order. Each answer replaces the list
// whole; the two vectors stay the same objects, so their holders see the new entries.

#include "game/models/AppObjectModel.hpp"

#include <memory>
#include <vector>

namespace mrv {

class LobbyRoomModel;
class LobbyRoomVo;

struct LobbyRoomListModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
};

/// A room-list answer: one short record per element of "rooms". A room whose "gameType" names no game type is
/// left out with a log line; the others stay listed.
class LobbyRoomListVo final : public AbstractVo {
public:
    explicit LobbyRoomListVo(Json json = {});
    ~LobbyRoomListVo() override;

    const std::vector<std::shared_ptr<const LobbyRoomVo>>& list() const { return list_; }

private:
    std::vector<std::shared_ptr<const LobbyRoomVo>> list_;
};

class LobbyRoomListModel final : public AppObjectModel {
public:
    ~LobbyRoomListModel() override;

    const std::vector<std::shared_ptr<const LobbyRoomModel>>& listImmutable() const { return listImmutable_; }
    const std::vector<std::shared_ptr<LobbyRoomModel>>& list() { return list_; }

    /// Disposes the old entries, builds one per record and sends POPULATED, also for an empty answer.
    LobbyRoomListModel& setData(const LobbyRoomListVo& data);

private:
    std::vector<std::shared_ptr<LobbyRoomModel>> list_;
    std::vector<std::shared_ptr<const LobbyRoomModel>> listImmutable_;
};

using ILobbyRoomListModel = LobbyRoomListModel;
using ILobbyRoomListModelImmutable = const LobbyRoomListModel;

} // namespace mrv
