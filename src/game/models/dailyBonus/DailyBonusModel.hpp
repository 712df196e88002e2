#pragma once
// The daily bonus as the game server announced it: the player's current bonus day (from 1) and the table of
// prizes per day. It stays empty until the first announcement after start-up; each one replaces day and table
// and sends POPULATED, which opens the daily-bonus panel.

#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <vector>

namespace mrv {

struct DailyBonusModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
};

/// One day of the bonus table: {"days", "bonusSilver", "bonusGold"}.
class DailyBonusUnitSpecVo final : public AbstractVo {
public:
    explicit DailyBonusUnitSpecVo(Json json = {});
    DailyBonusUnitSpecVo(int days, int bonusSilver, int bonusGold);

    int days = 0;
    int bonusSilver = 0;
    int bonusGold = 0;
};

class DailyBonusModel final : public AbstractModel {
public:
    int bonusDays() const { return bonusDays_; }
    const std::vector<DailyBonusUnitSpecVo>& list() const { return list_; }

    /// The only writer: keeps the day and the list it is given, then sends POPULATED.
    DailyBonusModel& populate(int bonusDays, std::vector<DailyBonusUnitSpecVo> list);

private:
    int bonusDays_ = 0;
    std::vector<DailyBonusUnitSpecVo> list_;
};

using IDailyBonusModel = DailyBonusModel;
using IDailyBonusModelImmutable = const DailyBonusModel;

} // namespace mrv
