/*
 * Creates the silver and gold buttons in one loop and has each dispatch its own message when
 * triggered. localize writes to the sub-header and both buttons without null checks, so init must
 * have run first.
 */
#include "game/views/ui/lobby/CurrencyScreenUI.hpp"

#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Scroller.hpp"

namespace mrv {

CurrencyScreenUI::CurrencyScreenUI() = default;

void CurrencyScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    subHeader_ = addSubHeader(LayoutGroupStyleName::GUI_SCREEN_SUB_HEADER, LabelStyleName::GUI_SCREEN_SUB_HEADER);
    auto row = addScrollingCardRow(10, 5);
    // Each entry points at the member to fill, so the loop sets silver_ and gold_ themselves. The
    // order of the entries is the order in the row.
    for (auto [button, style, message] :
         {std::tuple{&silver_, ButtonStyleName::CURRENCY_SILVER, &CurrencyScreenUIMessage::SILVER_CLICKED},
          std::tuple{&gold_, ButtonStyleName::CURRENCY_GOLD, &CurrencyScreenUIMessage::GOLD_CLICKED}}) {
        *button = std::make_shared<Button>();
        (*button)->setStyleName(std::string(style));
        row->addItem(*button);
        // The message pointer is copied into the listener, as the loop's binding is gone when a
        // touch arrives.
        listeners_.push_back(
            (*button)->on(events::Triggered, [this, message = message](Event&) { dispatchMessage(*message); }));
    }
}

void CurrencyScreenUI::dispose() {
    listeners_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

AbstractLobbyScreenUIComponent& CurrencyScreenUI::update() {
    AbstractLobbyScreenUIComponent::update();
    return *this;
}

void CurrencyScreenUI::localize() {
    // The title uses the contest list's key; this screen's own title key goes to the sub-header.
    titleLabel->setText(text("contest_screen_title"));
    subHeader_->setText(text("currency_screen_title"));
    silver_->setLabel(text("currency_screen_silver"));
    gold_->setLabel(text("currency_screen_gold"));
}

} // namespace mrv
