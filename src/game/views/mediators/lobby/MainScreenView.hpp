#pragma once
// The main menu's mediator: shows the menu while the lobby is on it, turns its buttons into lobby messages, asks
// before the app closes, and relays the server pickers. Online, with the pickers off, the menu is skipped: it
// hides at once and starts career by itself (not on the very first launch). A career it started that ends on the
// menu, without a screen, leaves the menu shown to the player.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class AbstractSocketCommunicatorModel;
class MainScreenUI;
class SettingsModel;
class SocketServerDataListModel;

struct MainScreenViewMessage {
    static constexpr MessageType EXIT_CLICKED{"EXIT_CLICKED"};
    static constexpr MessageType FB_CLICKED{"FB_CLICKED"};
    static constexpr MessageType PLAY_ARENA_MP_CLICKED{"PLAY_ARENA_MP_CLICKED"};
    static constexpr MessageType PLAY_ARENA_SP_CLICKED{"PLAY_ARENA_SP_CLICKED"};
    static constexpr MessageType PLAY_CAREER_CLICKED{"PLAY_CAREER_CLICKED"};
    static constexpr MessageType PLAY_MISSIONS_CLICKED{"PLAY_MISSIONS_CLICKED"};
    static constexpr MessageType RATE_CLICKED{"RATE_CLICKED"};
    static constexpr MessageType SELECTED_API_SERVER_CHANGED{"SELECTED_API_SERVER_CHANGED"};
    static constexpr MessageType SELECTED_SOCKET_SERVER_CHANGED{"SELECTED_SOCKET_SERVER_CHANGED"};
    static constexpr MessageType SETTINGS_CLICKED{"SETTINGS_CLICKED"};
    static constexpr MessageType SHARE_CLICKED{"SHARE_CLICKED"};
    static constexpr MessageType UPDATE_GAME_CLICKED{"UPDATE_GAME_CLICKED"};
    static constexpr MessageType VK_CLICKED{"VK_CLICKED"};
};

class MainScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void hide() override;
    void dispose() override;
    MainScreenUI& screen() const;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;

private:
    void sendMode(const MessageType& message, std::string_view stateName, int modId);
    void serverListPopulated();
    bool layerShown() const;
    void listenForKeys();
    void watchRoad();
    void roadStep();
    bool roadGoesOn() const;
    void connectionAsked();
    void connectionEnded();
    void keyPressed(KeyboardEvent& key);

    Autowired<const SettingsModel> settingsModel{this};
    Autowired<const SocketServerDataListModel> socketServerDataListModel{this, orElse()};
    Autowired<const AbstractSocketCommunicatorModel> socketModel{this, orElse()};
    Autowired<bool> showServers{this, "mainScreenShowServers", orElse(false)};
    // Heard each frame while a career the menu started by itself is on its way, until it leaves the menu.
    Listener roadWatch_;
    // A game-server connection asked for and not yet made or failed.
    bool connecting_ = false;
    // The exit prompt's keys, heard while the menu is shown outside presentation mode.
    Listener keys_;
    // A round over the lobby (the first launch's tutorial starts from here) hides the menu and its keys.
    Listener layerHidden_;
};

using IMainScreenView = MainScreenView;

} // namespace mrv
