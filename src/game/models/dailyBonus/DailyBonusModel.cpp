/*
 * Reads one day's prizes from JSON and stores an announced day with its table; the three-number
 * constructor builds the same JSON and delegates.
 */
#include "game/models/dailyBonus/DailyBonusModel.hpp"

namespace mrv {

DailyBonusUnitSpecVo::DailyBonusUnitSpecVo(Json json)
    : AbstractVo(std::move(json)) {
    JsonReader in = reader();
    days = in.int32("days");
    bonusSilver = in.int32("bonusSilver");
    bonusGold = in.int32("bonusGold");
}

DailyBonusUnitSpecVo::DailyBonusUnitSpecVo(int d, int silver, int gold)
    : DailyBonusUnitSpecVo(Json{{"days", d}, {"bonusSilver", silver}, {"bonusGold", gold}}) {}

DailyBonusModel& DailyBonusModel::populate(int bonusDays, std::vector<DailyBonusUnitSpecVo> list) {
    bonusDays_ = bonusDays;
    list_ = std::move(list);
    // Sent after both fields are set, so listeners read the new values.
    notify(DailyBonusModelMessage::POPULATED);
    return *this;
}

} // namespace mrv
