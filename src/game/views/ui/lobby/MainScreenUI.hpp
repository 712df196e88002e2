#pragma once
// The main menu: the mode buttons (career, missions, practice) in a column at the right, the no-internet panel,
// the update bar, the footer of small buttons, and, when the configuration switches them on, the API and game
// server pickers. It changes nothing itself: every touch is reported as a component message.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <string>
#include <vector>

namespace mrv {

class AssetManager;
class HTTPCommunicatorModel;
class NetworkMonitorModel;
class PickerList;
class SocketServerDataListModel;

struct MainScreenUIMessage {
    static constexpr MessageType PLAY_CAREER_CLICKED{"PLAY_CAREER_CLICKED"};
    static constexpr MessageType PLAY_MISSIONS_CLICKED{"PLAY_MISSIONS_CLICKED"};
    static constexpr MessageType PLAY_ARENA_SP_CLICKED{"PLAY_ARENA_SP_CLICKED"};
    static constexpr MessageType SETTINGS_CLICKED{"SETTINGS_CLICKED"};
    static constexpr MessageType RATE_CLICKED{"RATE_CLICKED"};
    static constexpr MessageType SHARE_CLICKED{"SHARE_CLICKED"};
    static constexpr MessageType VK_CLICKED{"VK_CLICKED"};
    static constexpr MessageType FB_CLICKED{"FB_CLICKED"};
    static constexpr MessageType UPDATE_GAME_CLICKED{"UPDATE_GAME_CLICKED"};
    static constexpr MessageType SELECTED_SOCKET_SERVER_CHANGED{"SELECTED_SOCKET_SERVER_CHANGED"};
    static constexpr MessageType SELECTED_API_SERVER_CHANGED{"SELECTED_API_SERVER_CHANGED"};
};

/// A mode button: an icon, then a wide button whose label and info line are shown in upper case; disabled it
/// shows the offline icon and its disabled info text.
class MenuButtonUI final : public LayoutGroup {
public:
    explicit MenuButtonUI(std::string iconStyle);
    MenuButtonUI& setLabel(const std::string& text);
    MenuButtonUI& setEnabledInfoLabel(const std::string& text);
    MenuButtonUI& setDisabledInfoLabel(const std::string& text);
    void setEnabled(bool enabled) override;
    bool isEnabled() const { return enabled_; }
    Button& button() const { return *button_; }
    const LayoutGroup& icon() const { return *icon_; }

private:
    void refreshInfo();

    std::string iconStyle_;
    std::shared_ptr<LayoutGroup> icon_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<Label> info_;
    std::string enabledInfo_, disabledInfo_;
    bool enabled_ = true;
    // The icon belongs to the button: a tap on it chooses the mode too.
    Listener iconTouch_;
    bool iconPressed_ = false;
};

class MainScreenUI final : public AbstractLobbyStateUIComponent {
public:
    MainScreenUI();
    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;

    int selectedSocketServerId() const { return selectedSocketServerId_; }
    int selectedAPIServerId() const { return selectedAPIServerId_; }
    /// Refills the game server picker from the list and selects its first entry.
    MainScreenUI& updateSocketServerList();
    /// Fills the API server picker and selects the first entry (the first "DEV" one by priority).
    MainScreenUI& updateAPIServerList();

    MenuButtonUI& careerButton() const { return *career_; }
    MenuButtonUI& missionsButton() const { return *missions_; }
    MenuButtonUI& practiceButton() const { return *practice_; }
    LayoutGroup& noNetPanel() const { return *noNet_; }
    /// The footer's small buttons, in their order: settings, rate, share, VK, Facebook.
    const LayoutGroup& footer() const { return *footer_; }

protected:
    void localize() override;

private:
    struct Entry {
        int id;
        std::string label;
    };
    std::shared_ptr<Button> footerButton(std::string_view style, const MessageType& message, bool shown);
    void pickerChanged(PickerList& picker, const std::vector<Entry>& entries, int& selectedId,
                       const MessageType& message);

    Autowired<AssetManager> assetManager{this, "assetManager", orElse()};
    Autowired<const NetworkMonitorModel> networkMonitorModel{this, orElse()};
    Autowired<const SocketServerDataListModel> socketServerDataListModel{this, orElse()};
    Autowired<const HTTPCommunicatorModel> httpModel{this, orElse()};
    Autowired<bool> showUpdateButton{this, "showUpdateButton", orElse(false)};
    Autowired<bool> showServers{this, "mainScreenShowServers", orElse(false)};
    Autowired<std::string> serversPriorityType{this, "mainScreenServersPriorityType", orElse(std::string("PROD"))};

    std::shared_ptr<LayoutGroup> column_;
    std::shared_ptr<MenuButtonUI> career_, missions_, practice_;
    std::shared_ptr<LayoutGroup> noNet_;
    std::shared_ptr<Label> noNetLabel_;
    std::shared_ptr<LayoutGroup> updateBar_;
    std::shared_ptr<Button> updateButton_;
    std::shared_ptr<LayoutGroup> pickers_;
    std::shared_ptr<LayoutGroup> footer_;
    std::vector<Entry> socketEntries_, apiEntries_;
    std::shared_ptr<PickerList> socketPicker_, apiPicker_;
    int selectedSocketServerId_ = 0, selectedAPIServerId_ = 0;
    bool fillingAPIList_ = false;
    std::vector<Listener> controlListeners_;
};

using IMainScreenUI = MainScreenUI;

} // namespace mrv
