#pragma once
// The chat's settings popup: one switch that shows or hides the announcements of rooms other players create,
// with a line that explains it. A change of the switch is reported; the setting itself is the lobby's to change.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

#include <vector>

namespace mrv {

class SettingsModel;
class ToggleSwitch;

class ChatSettingsUI final : public AbstractPopupUI {
public:
    void init() override;
    void dispose() override;
    ChatSettingsUI& show() override;
    ChatSettingsUI& hide() override;
    /// Styles the switch after the setting, then sets the texts anew.
    ChatSettingsUI& setGameEvents(bool on);

protected:
    void localize() override;
    std::shared_ptr<LayoutGroup> createContentGroup() override;

private:
    Autowired<const SettingsModel> settingsModel{this};

    std::shared_ptr<ToggleSwitch> switch_;
    std::shared_ptr<Label> option_, info_;
    std::vector<Listener> switchListeners_;
};

using IChatSettingsUI = ChatSettingsUI;

} // namespace mrv
