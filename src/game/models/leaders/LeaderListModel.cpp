/*
 * Rebuilds the leaders' list from an answer and then announces it, even when the answer holds no
 * usable list and the result is empty.
 */
#include "game/models/leaders/LeaderListModel.hpp"

namespace mrv {

LeaderListModel& LeaderListModel::setData(const Json& answer) {
    leaders_.clear();
    const JsonReader reader(answer);
    if (reader.isObject() && reader.has("statistics") && reader.at("statistics").is_array())
        for (const Json& entry : reader.at("statistics")) {
            const JsonReader leader(entry);
            // Entries that are no objects are dropped, so positions may differ from the answer's.
            if (!leader.isObject()) continue;
            leaders_.push_back(
                {leader.str("nickname"), leader.str("userId"), leader.int32("value"), leader.int32("place")});
        }
    dispatchMessage(LeaderListModelMessage::POPULATED, {}, true);
    return *this;
}

} // namespace mrv
