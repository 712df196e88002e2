#pragma once
// The daily bonus panel's mediator: every announcement of the bonus fills the panel and shows it, above the
// lobby's screens and popups, until its close button is pressed. The back key does not close it.

#include "game/views/LobbyView.hpp"

namespace mrv {

class DailyBonusModel;

struct DailyBonusViewMessage {
    static constexpr MessageType IS_SHOWN{"IS_SHOWN"};
};

class DailyBonusView final : public LobbyView {
public:
    void init() override;
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    TypeKey uiClass() const override;
    void initView() override;

private:
    void populated();

    Autowired<const DailyBonusModel> dailyBonusModel{this};
};

using IDailyBonusView = DailyBonusView;

} // namespace mrv
