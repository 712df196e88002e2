/*
 * Shows the daily bonus panel once the bonus model announces its data, and hides it on the panel's
 * close message. The announcement leads through populated, which fills the panel and then shows
 * it, so the panel never appears that way with old contents. The lobby layer and the panel are
 * shown and hidden together.
 */
#include "game/views/mediators/dailyBonus/DailyBonusView.hpp"

#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/views/ui/dailyBonus/DailyBonusUI.hpp"

namespace mrv {

void DailyBonusView::init() {
    LobbyView::init();
    setTouchable(true);
}

TypeKey DailyBonusView::uiClass() const { return classKey<IDailyBonusUI>(); }

void DailyBonusView::initView() {
    LobbyView::initView();
    ui->addMessageListener(DailyBonusUIMessage::CLOSE, this, &DailyBonusView::hide);
    addMessageListener(DailyBonusModelMessage::POPULATED, this, &DailyBonusView::populated);
    // Hidden as the last step of the setup, until populated shows it.
    hide();
}

void DailyBonusView::populated() {
    if (auto* panel = dynamic_cast<DailyBonusUI*>(ui.get()))
        panel->populate(dailyBonusModel->bonusDays(), dailyBonusModel->list());
    show();
}

void DailyBonusView::show() {
    LobbyView::show();
    // On top of the lobby's other layers, also when a later view was added above it.
    moveContainerToTop();
    if (ui) ui->show();
    // Sent last, when the panel is already on top and shown.
    notify(DailyBonusViewMessage::IS_SHOWN);
}

void DailyBonusView::hide() {
    LobbyView::hide();
    if (ui) ui->hide();
}

void DailyBonusView::dispose() {
    removeMessageListener(DailyBonusModelMessage::POPULATED, this, &DailyBonusView::populated);
    if (ui) ui->removeMessageListener(DailyBonusUIMessage::CLOSE, this, &DailyBonusView::hide);
    LobbyView::dispose();
}

} // namespace mrv
