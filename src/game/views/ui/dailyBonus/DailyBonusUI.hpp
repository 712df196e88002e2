#pragma once
// The full-screen daily bonus panel: the bonus table as a strip of day cards, the days reached ticked and the
// current day highlighted, then the current day's reward and a close button. It only informs: the server has
// already paid the bonus.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <vector>

namespace mrv {

class Button;
class DailyBonusUnitSpecVo;
class Label;
class ScrollContainer;

struct DailyBonusUIMessage {
    static constexpr MessageType CLOSE{"CLOSE"};
};

/// One day's card: the day label, or the tick once the day is reached, the currency icon and the amount.
class PrizeItem final : public LayoutGroup {
public:
    PrizeItem();
    void set(const DailyBonusUnitSpecVo& entry, bool collected, bool selected);
    void setDayText(const std::string& dayWord);

    int day() const { return day_; }
    bool isSelected() const { return selected_; }
    Label& dayLabel() const { return *dayLabel_; }
    LayoutGroup& tick() const { return *tick_; }
    LayoutGroup& currencyIcon() const { return *icon_; }
    Label& valueLabel() const { return *value_; }

private:
    std::shared_ptr<Label> dayLabel_, value_;
    std::shared_ptr<LayoutGroup> tick_, icon_;
    int day_ = 0;
    bool selected_ = false;
};

class DailyBonusUI final : public AbstractLobbyUIComponent {
public:
    DailyBonusUI();
    ~DailyBonusUI() override;

    void init() override;
    void dispose() override;
    /// Fills the strip and the current reward for bonus day `day` (from 1) of the table.
    DailyBonusUI& populate(int day, const std::vector<DailyBonusUnitSpecVo>& table);

    const std::vector<std::shared_ptr<PrizeItem>>& items() const { return items_; }
    ScrollContainer& strip() const { return *strip_; }
    LayoutGroup& rewardRow() const { return *rewardRow_; }
    LayoutGroup& rewardIcon() const { return *rewardIcon_; }
    Label& rewardValue() const { return *rewardValue_; }
    Button& closeButton() const { return *close_; }

protected:
    void localize() override;

private:
    std::string text(const std::string& key) const;

    std::shared_ptr<Label> title_, rewardTitle_, rewardValue_;
    std::shared_ptr<ScrollContainer> strip_;
    std::shared_ptr<LayoutGroup> rewardRow_, rewardIcon_;
    std::shared_ptr<Button> close_;
    std::vector<std::shared_ptr<PrizeItem>> items_;
    std::optional<double> pendingScroll_;
    Listener closeListener_;
};

using IDailyBonusUI = DailyBonusUI;

} // namespace mrv
