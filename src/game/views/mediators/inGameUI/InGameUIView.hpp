#pragma once
// The HUD's mediator on the game layer. It owns the HUD, the kill feed and the event badge for the game
// context's whole life and keeps them in step with the room, the round and sub-round, the event feed, the
// local player's records, the settings and the app; it runs the round clocks, the two-step match point and
// the automatic return to the lobby after a finished round, binds the back key, and turns the HUD's buttons
// into `InGameUIViewMessage` values. It follows the round panels through `RoundInfoViewMessage`.

#include "core/common/Enum.hpp"
#include "game/views/GameView.hpp"

#include <memory>

namespace mrv {

class AppModel;
class DelayedCall;
class InGameUI;
class LayoutGroup;
class LogUI;
class MapConsoleModel;
class PlayerEventEffectUI;
class ProfileModel;
class RoomUserModel;
class RoundModel;
class SettingsModel;
class SubRoundModel;
class UserModel;
class WorldRoomModel;

class InGameUIView final : public GameView {
public:
    static constexpr int TUTORIAL_MAP_ID = 100;
    static constexpr double MATCH_POINT_BADGE_DELAY = 2;
    static constexpr double MATCH_POINT_LABEL_DELAY = 4.5;
    static constexpr double AUTO_EXIT_DELAY = 19;

    InGameUIView();
    ~InGameUIView() override;

    void dispose() override;

    InGameUI& inGameUI() const { return *inGameUI_; }
    LogUI& logUI() const { return *logUI_; }
    PlayerEventEffectUI& eventEffectUI() const { return *eventEffectUI_; }
    bool roundClockRunning() const;
    bool subRoundClockRunning() const;
    bool autoExitPending() const;
    bool matchPointPending() const;

protected:
    void initView() override;
    void onContextViewContainerShown() override;
    void clear() override;

private:
    void listenToHud();
    void listenToForwarded();
    void followPlayer(bool on);
    void followBoss(bool on);

    void roundStateChanged();
    void subRoundStateChanged();
    void roundReseted();
    void subRoundReseted();
    void updateRoundTimeLeft();
    void updateSubRoundTimeLeft();
    void startMatchPoint();
    void showMatchPoint();
    void clearMatchPointDelay();
    void startAutoExit();
    void cancelAutoExit();
    void registerRoundClock();
    void registerSubRoundClock();

    void scoreClicked();
    void backButtonClicked();
    void sendWithUser(const MessageType& type);
    void selectedWeaponChanged();
    void chat();

    void onCondition(IMessage& m, bool silver, bool gold);
    void consoleItemAdded();
    void onHealthChanged(IMessage& m);
    void scoreShown();
    void scoreHidden();
    void winnerShown();
    void winnerHidden();
    void onKillingSpree();
    void onTotalGrenades();
    void onMultiKill();
    void onLevelChanged();
    void onPlayerDeadChanged();
    void onAmmoChanged(IMessage& m);
    void sfxChanged();
    void soundChanged();
    void crouchSettingChanged();
    void controlsChanged();
    void equippedWeaponsReseted();
    void selectedWeaponSwitched();

    bool roundIs(const void* state) const;
    bool subRoundIs(const void* state) const;
    bool roundFinished() const;
    bool isSpectator() const;

    Autowired<const AppModel> appModel{this};
    Autowired<const MapConsoleModel> mapConsoleModel{this};
    Autowired<const SettingsModel> settingsModel{this};
    Autowired<const RoundModel> roundModel{this};
    Autowired<const SubRoundModel> subRoundModel{this};
    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};

    std::shared_ptr<LayoutGroup> overlay_;
    std::shared_ptr<InGameUI> inGameUI_;
    std::shared_ptr<LogUI> logUI_;
    std::shared_ptr<PlayerEventEffectUI> eventEffectUI_;
    std::shared_ptr<const RoomUserModel> playerRoomModel_;
    std::shared_ptr<const ProfileModel> playerProfileModel_;
    std::unique_ptr<DelayedCall> matchPointDelayedCall_;
    std::unique_ptr<DelayedCall> autoExitDelayedCall_;
    bool matchPointSecondStep_ = false;
    // The identities under which the round clock and the sub-round clock hang on the one-second timer.
    char roundClock_ = 0, subRoundClock_ = 0;
    bool followingBoss_ = false;
};

using IInGameUIView = InGameUIView;

} // namespace mrv
