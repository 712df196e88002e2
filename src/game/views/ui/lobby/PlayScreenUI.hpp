#pragma once
// The play screen: a row of game-type cards (one-on-one while a contest is being created, tutorial in practice,
// missions, deathmatch, team deathmatch, elimination, capture the flag), the fast match button and the bots
// switch. The cards of team games are locked below a profile level, except in practice.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"

namespace mrv {

class GameType;
class GameTypeItem;
class ScrollContainer;
class SettingsModel;
class ToggleSwitch;
class AppModel;

struct PlayScreenUIMessage {
    static constexpr MessageType PLAY_MISSIONS{"PLAY_MISSIONS"};
    static constexpr MessageType FAST_START{"FAST_START"};
    static constexpr MessageType GAME_TYPE_SELECTED{"GAME_TYPE_SELECTED"};
    static constexpr MessageType PLAY_TUTORIAL{"PLAY_TUTORIAL"};
    static constexpr MessageType ENABLE_BOTS_CHANGED{"ENABLE_BOTS_CHANGED"};
};

class PlayScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    static constexpr int MIN_LEVEL_TDM = 5;
    static constexpr int MIN_LEVEL_ELM = 10;
    static constexpr int MIN_LEVEL_CTF = 12;

    PlayScreenUI();
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;

    const GameType* selectedGameType() const { return selectedGameType_; }
    bool fastStart() const { return fastStart_; }
    int contestMaxUserCount() const { return contestMaxUserCount_; }
    GameTypeItem& dmBtn() const { return *dm_; }
    GameTypeItem& tdmBtn() const { return *tdm_; }
    GameTypeItem& tutorialBtn() const { return *tutorial_; }
    GameTypeItem& missionsBtn() const { return *missions_; }
    ToggleSwitch& botsSwitch() const { return *bots_; }
    Button& fastMatchButton() const { return *fastMatch_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    std::shared_ptr<GameTypeItem> card(std::string style, std::string icon, std::string locked);
    void choose(const GameType& type, int maxUsers);

    Autowired<const AppModel> appModel{this};
    Autowired<const SettingsModel> settingsModel{this};

    std::shared_ptr<ScrollContainer> row_;
    std::shared_ptr<GameTypeItem> versus_, tutorial_, missions_, dm_, tdm_, elm_, ctf_;
    std::shared_ptr<Button> fastMatch_;
    std::shared_ptr<ToggleSwitch> bots_;
    std::shared_ptr<Label> botsLabel_;
    std::shared_ptr<Label> subHeader_;
    const GameType* selectedGameType_ = nullptr;
    bool fastStart_ = false;
    int contestMaxUserCount_ = 0;
    bool refreshingSwitch_ = false;
    std::vector<Listener> listeners_;
};

using IPlayScreenUI = PlayScreenUI;

} // namespace mrv
