#pragma once
// The mediators of the practice road's screens after the main menu: the game type choice and the map choice.
// Each shows its screen while the lobby is on it and turns the player's touches into lobby messages with the
// named values the lobby table reads.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class DisplayObject;
class MapSelectionScreenUI;
class PlayScreenUI;
class SettingsModel;

struct PlayScreenViewMessage {
    static constexpr MessageType FAST_START{"FAST_START"};
    static constexpr MessageType GAME_TYPE_SELECTED{"GAME_TYPE_SELECTED"};
    static constexpr MessageType PLAY_TUTORIAL{"PLAY_TUTORIAL"};
    static constexpr MessageType PLAY_MISSIONS{"PLAY_MISSIONS"};
    static constexpr MessageType ENABLE_BOTS_CHANGED{"ENABLE_BOTS_CHANGED"};
};

class PlayScreenView final : public AbstractLobbyStateView {
public:
    void dispose() override;
    PlayScreenUI& screen() const;
    /// The deathmatch card, which the guided tour touches ("playScreenView.dmBtn").
    DisplayObject* dmBtn() const;
    DisplayObject* componentById(std::string_view getterName) const override;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    // The screen shows what it had when it was shown: data, money and mode changes do not refresh it.
    void personalDataUpdated() override {}
    void selectedModChanged() override {}
    void moneyChanged() override {}

private:
    void botsChanged();

    Autowired<const SettingsModel> settingsModel{this};
};

using IPlayScreenView = PlayScreenView;

struct MapSelectionViewMessage {
    static constexpr MessageType PLAY_CLICKED{"PLAY_CLICKED"};
    static constexpr MessageType MAP_SELECTED{"MAP_SELECTED"};
};

class MapSelectionScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    MapSelectionScreenUI& screen() const;
    /// The play button and the all-maps card, which the guided tour touches and lifts out
    /// ("mapSelectionScreenView.playBtn", "mapSelectionScreenView.allMapsBtn").
    DisplayObject* playBtn() const;
    DisplayObject* allMapsBtn() const;
    DisplayObject* componentById(std::string_view getterName) const override;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
};

using IMapSelectionScreenView = MapSelectionScreenView;

} // namespace mrv
