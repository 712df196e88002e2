#pragma once
// The players at the top of the kill table, as the API server lists them: the leaders' list of the lobby.

#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"

#include <string>
#include <vector>

namespace mrv {

struct LeaderListModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
};

struct LeaderItemVo {
    std::string nick;
    std::string userId;
    int totalFrags = 0;
    int place = 0;
};

class LeaderListModel final : public AbstractModel {
public:
    /// Replaces the list with the answer's "statistics" entries, in their order, and sends POPULATED.
    LeaderListModel& setData(const Json& answer);
    const std::vector<LeaderItemVo>& leaders() const { return leaders_; }

private:
    std::vector<LeaderItemVo> leaders_;
};

using ILeaderListModel = LeaderListModel;
using ILeaderListModelImmutable = const LeaderListModel;

} // namespace mrv
