/*
 * Builds the popup's content in init and, at each show, brings the switch in line with the stored
 * setting before subscribing to its changes. From then until hide or dispose, a flip of the switch
 * goes out as a message, and nothing here writes the setting itself. Init has to run before show,
 * setGameEvents or localize, because these use the controls it creates.
 */
#include "game/views/ui/lobby/ChatSettingsUI.hpp"

#include "game/models/settings/SettingsModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/ChatScreenUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ToggleSwitch.hpp"

namespace mrv {

std::shared_ptr<LayoutGroup> ChatSettingsUI::createContentGroup() { return centredColumn(10); }

void ChatSettingsUI::init() {
    AbstractPopupUI::init();
    setTitleIconStyleName(std::string("Chat/chat-settings-48-icon.png"));
    auto row = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = 20;
    layout->crossAlign = Align::Center;
    row->setLayout(layout);
    option_ = std::make_shared<Label>();
    option_->setStyleName(std::string(LabelStyleName::CHAT_TOGGLE_SETTINGS_LABEL));
    row->addChild(option_);
    switch_ = std::make_shared<ToggleSwitch>();
    row->addChild(switch_);
    contentGroup->addChild(row);
    auto divider = std::make_shared<LayoutGroup>();
    divider->setStyleName("Settings/settings-divisor-2-0-2x2.png");
    auto width = std::make_shared<LinearLayoutData>();
    width->percentWidth = 85;
    divider->setLayoutData(width);
    divider->setExplicitHeight(2);
    contentGroup->addChild(divider);
    info_ = std::make_shared<Label>();
    info_->setStyleName(std::string(LabelStyleName::CHAT_SETTINGS_INFO_LABEL));
    info_->setWordWrap(true);
    info_->setExplicitWidth(320);
    contentGroup->addChild(info_);
    addButton({}, std::string("alert_common_done"), ButtonStyleName::POPUP_BLUE);
    // The texts come last: localize writes to option_ and info_, which are null until the lines
    // above have made them.
    localize();
}

void ChatSettingsUI::dispose() {
    // The subscription goes before the base class takes the popup down, so a change of the switch
    // during that work sends no message.
    switchListeners_.clear();
    AbstractPopupUI::dispose();
}

// Reads the setting anew at each call, so a change made while the popup was hidden is picked up. A
// second show without a hide is fine: the old listener is cleared first, otherwise one flip would
// send two messages.
ChatSettingsUI& ChatSettingsUI::show() {
    AbstractPopupUI::show();
    const bool on = settingsModel->showGameEvents();
    setGameEvents(on);
    // The switch takes the setting before anyone listens, so showing reports nothing.
    switchListeners_.clear();
    switch_->setSelected(on);
    switchListeners_.push_back(
        switch_->on(events::Change, [this](Event&) { dispatchMessage(ChatScreenUIMessage::TOGGLE_SHOW_GAME_EVENTS); }));
    return *this;
}

ChatSettingsUI& ChatSettingsUI::hide() {
    AbstractPopupUI::hide();
    // Until the next show subscribes again, a change of the switch's state is not reported.
    switchListeners_.clear();
    return *this;
}

ChatSettingsUI& ChatSettingsUI::setGameEvents(bool on) {
    // Changes the look alone; the selected state stays as it is, and show sets that separately.
    switch_->setStyleName(
        std::string(on ? ToggleSwitchStyleName::SETTINGS_SWITCH_ON : ToggleSwitchStyleName::SETTINGS_SWITCH_OFF));
    localize();
    return *this;
}

void ChatSettingsUI::localize() {
    titleLabel->setText(text("chat_setting_popup_title"));
    option_->setText(text("chat_setting_show_events"));
    info_->setText(text("chat_setting_info_label"));
}

} // namespace mrv
