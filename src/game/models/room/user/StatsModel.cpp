/*
 * Keeps a user's counters, loaded from the record by init(), and reports changes through one
 * shared path, change(). setMultiKill() and reset() bypass that path. json() writes the four grid
 * figures, so the spree, the multi-kill and its time are not carried over in a record.
 */
#include "game/models/room/user/StatsModel.hpp"

#include "platform/runtime/Clock.hpp"

namespace mrv {

StatsVo::StatsVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    frags_ = r.int32("frags");
    deaths_ = r.int32("deaths");
    wins_ = r.int32("wins");
    score_ = r.int32("score");
}

StatsModel::StatsModel(std::shared_ptr<const StatsVo> data)
    : data_(data ? std::move(data) : std::make_shared<const StatsVo>()) {}

void StatsModel::init() {
    AppObjectModel::init();
    frags_ = data_->frags();
    deaths_ = data_->deaths();
    wins_ = data_->wins();
    score_ = data_->score();
}

Json StatsModel::json() const {
    return Json{{"frags", frags_}, {"deaths", deaths_}, {"wins", wins_}, {"score", score_}};
}

StatsModel& StatsModel::change(int& field, int value, const MessageType& message) {
    // With frags at 3, setFrags(3) stops here, while setFrags(4) stores 4 and then notifies, so a
    // listener already reads the new value.
    if (value == field) return *this;
    field = value;
    notify(message);
    return *this;
}

StatsModel& StatsModel::setFrags(int value) { return change(frags_, value, StatsModelMessage::FRAGS_CHANGED); }
StatsModel& StatsModel::setDeaths(int value) { return change(deaths_, value, StatsModelMessage::DEATHS_CHANGED); }
StatsModel& StatsModel::setWins(int value) { return change(wins_, value, StatsModelMessage::WINS_CHANGED); }
StatsModel& StatsModel::setScore(int value) { return change(score_, value, StatsModelMessage::SCORE_CHANGED); }
StatsModel& StatsModel::setKillingSpree(int value) {
    return change(killingSpree_, value, StatsModelMessage::KILLING_SPREE_CHANGED);
}

StatsModel& StatsModel::setMultiKill(int value) {
    multiKill_ = value;
    // Setting 0 keeps the earlier time; setting the same positive value again renews it, as there
    // is no equality check.
    if (value > 0) lastMultiKillUpdateTime_ = clock_->sinceStartMs();
    return *this;
}

StatsModel& StatsModel::reset() {
    frags_ = deaths_ = wins_ = score_ = 0;
    return *this;
}

} // namespace mrv
