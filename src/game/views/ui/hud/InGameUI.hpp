#pragma once
// The HUD drawn over the world while a map runs: the weapon carousel with the reload, grenade and crouch
// buttons, the score plates, team rows and mission panel, the round-information and chat buttons with the
// chat input and the emoji strip, the settings row, the kill-streak and lives rows, the match-point label,
// the spectator marker and the money plates. It reads the settings, user and room and changes none of them;
// its mediator drives it and hears its buttons as `InGameUIMessage` values. All timing belongs to the
// mediator and to the child read-outs.

#include "core/common/Enum.hpp"
#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/phone/SoftKeyboard.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class Button;
class ChatInputUI;
class CtfGameScoreGroup;
class DmGameScoreGroup;
class ElmGameScoreGroup;
class InGameWeaponListUI;
class Label;
class List;
class ListCollection;
class MissionInfoGroup;
class ProfileWeaponModel;
class SettingsModel;
class TdmGameScoreGroup;
class ToggleButton;
class ToggleSwitch;
class UserModel;
class UsersGroup;
class ValueLabel;
class WorldRoomModel;
using IProfileWeaponModelImmutable = const ProfileWeaponModel;

/// What the HUD reports, without data and without bubbling.
struct InGameUIMessage {
    static constexpr MessageType SOUND_EFFECTS_CLICKED{"SOUND_EFFECTS_CLICKED"};
    static constexpr MessageType SFX_CLICKED{"SFX_CLICKED"};
    static constexpr MessageType EXIT_CLICKED{"EXIT_CLICKED"};
    static constexpr MessageType RELOAD_CLICKED{"RELOAD_CLICKED"};
    static constexpr MessageType GRENADE_CLICKED{"GRENADE_CLICKED"};
    static constexpr MessageType TOGGLE_CROUCH_CLICKED{"TOGGLE_CROUCH_CLICKED"};
    /// Never sent: the HUD has no shoot button.
    static constexpr MessageType SHOOT_BUTTON_CLICKED{"SHOOT_BUTTON_CLICKED"};
    static constexpr MessageType TOGGLE_CONTROLS_CLICKED{"TOGGLE_CONTROLS_CLICKED"};
    static constexpr MessageType SCORE_GRID_CLICKED{"SCORE_GRID_CLICKED"};
    /// The user stepped the carousel; `selectedWeapon` gives the new weapon.
    static constexpr MessageType SELECTED_WEAPON_CHANGED{"SELECTED_WEAPON_CHANGED"};
    /// A typed line or an emoji; `latestChatMessage` gives the text.
    static constexpr MessageType CHAT{"CHAT"};
};

class InGameUI final : public AbstractGameUIComponent {
public:
    using WeaponList = std::vector<std::shared_ptr<IProfileWeaponModelImmutable>>;

    InGameUI();
    ~InGameUI() override;

    void init() override;
    void dispose() override;
    InGameUI& update() override;

    InGameUI& refreshWeaponList();
    InGameUI& updateWeaponInList(const IProfileWeaponModelImmutable& weaponModel);
    InGameUI& setSelectedWeapon(const IProfileWeaponModelImmutable* weaponModel);
    InGameUI& setTotalGrenades(int value);
    InGameUI& updateScoreValues();
    InGameUI& updateRoundTime(int timeLeft);
    InGameUI& updateSubRoundTime(int timeLeft);
    InGameUI& updateScoreLimit();
    InGameUI& updateSubRoundNumber();
    InGameUI& showUsersGroup(bool value);
    std::shared_ptr<IProfileWeaponModelImmutable> selectedWeapon() const;
    InGameUI& setEquippedWeaponModelList(WeaponList value);
    InGameUI& showNonSpectatorComponents();
    InGameUI& showSpectatorComponents();
    InGameUI& showActionComponents();
    InGameUI& hideActionComponents();
    InGameUI& showRoundInfoButton();
    InGameUI& hideRoundInfoButton();
    InGameUI& setSoundEffects(bool value);
    InGameUI& setSfx(bool value);
    InGameUI& setAlternativeControls(bool value);
    InGameUI& resetRoundInfoButton();
    InGameUI& showLimits();
    InGameUI& hideLimits();
    InGameUI& showMatchPoint();
    InGameUI& hideMatchPoint();
    InGameUI& hideKillStreak();
    InGameUI& updateToggleCrouchButton();
    InGameUI& hideComponentsForSinglePlayer(bool hide);
    InGameUI& showSettingGroup();
    InGameUI& hideSettingGroup();
    InGameUI& enableWeaponList();
    InGameUI& updateKillStreakValue(int value);
    InGameUI& updateKillStreakGroup();
    InGameUI& setSilver(int value);
    InGameUI& setGold(int value);
    const std::string& latestChatMessage() const { return latestChatMessage_; }
    InGameUI& lifeLost();
    InGameUI& updateLivesCount();
    InGameUI& updateMissionInfo();
    InGameUI& updateBotCount();
    InGameUI& updateObjectCount();
    InGameUI& updateBossProgress(int value);

    // The parts, for the mediator's tests and the screenshots.
    InGameWeaponListUI& weaponList() const { return *weaponList_; }
    Button& roundInfoBtn() const { return *roundInfoBtn_; }
    Button& grenadeBtn() const { return *grenadeBtn_; }
    Label& grenadeCountLabel() const { return *grenadeCountLabel_; }
    Button& toggleCrouchBtn() const { return *toggleCrouchBtn_; }
    Button& reloadBtn() const { return *reloadBtn_; }
    Button& chatBtn() const { return *chatBtn_; }
    Button& soundEffectsBtn() const { return *soundEffectsBtn_; }
    Button& sfxBtn() const { return *sfxBtn_; }
    Button& exitBtn() const { return *exitBtn_; }
    ToggleSwitch& controlsBtn() const { return *controlsBtn_; }
    ChatInputUI& chatInput() const { return *chatInput_; }
    LayoutGroup& smilesGroup() const { return *smilesGroup_; }
    ToggleButton& smilesToggle() const { return *smilesToggle_; }
    List& smilesList() const { return *smilesList_; }
    /// The emoji codes in the strip's current order.
    std::vector<std::string> emojiOrder() const;
    LayoutGroup& settingsGroup() const { return *settingsGroup_; }
    LayoutGroup& killStreakGroup() const { return *killStreakGroup_; }
    Label& killStreakLabel() const { return *killStreakLabel_; }
    LayoutGroup& livesGroup() const { return *livesGroup_; }
    Label& matchPointLabel() const { return *matchPointLabel_; }
    LayoutGroup& spectateIcon() const { return *spectateIcon_; }
    LayoutGroup& silverGroup() const { return *silverGroup_; }
    LayoutGroup& goldGroup() const { return *goldGroup_; }
    ValueLabel& silverLabel() const { return *silverLabel_; }
    ValueLabel& goldLabel() const { return *goldLabel_; }
    DmGameScoreGroup& dmScoreGroup() const { return *dmScoreGroup_; }
    TdmGameScoreGroup& tdmScoreGroup() const { return *tdmScoreGroup_; }
    ElmGameScoreGroup& elmScoreGroup() const { return *elmScoreGroup_; }
    CtfGameScoreGroup& ctfScoreGroup() const { return *ctfScoreGroup_; }
    UsersGroup& blueTeamUsersGroup() const { return *blueTeamUsersGroup_; }
    UsersGroup& redTeamUsersGroup() const { return *redTeamUsersGroup_; }
    MissionInfoGroup& missionInfoGroup() const { return *missionInfoGroup_; }
    bool actionComponentsHidden() const { return actionComponentsHidden_; }

protected:
    void localize() override;

private:
    struct EmojiEntry;

    void createEmojiStrip();
    void setEmojiStripExpanded(bool expanded);
    void onEmojiPicked();
    void onChatButton();
    void applyGrenadeRule();
    void applyCrouchRule();
    void applyReloadRule();
    void applyChatButtonRule();
    void applyEmojiStripRule();
    void applyKillStreakRule();
    std::string text(const std::string& key) const;
    void send(const MessageType& type) { dispatchMessage(type); }

    Autowired<const SettingsModel> settingsModel{this};
    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};
    /// The phone's soft keyboard, which the chat field rises above; none off phones and in tests without one.
    Autowired<SoftKeyboardPlatform> softKeyboard{this, orElse()};

    bool actionComponentsHidden_ = false;
    bool hideComponentsForSinglePlayer_ = false;
    WeaponList equippedWeaponModelList_;
    int killStreak_ = 0;
    std::string latestChatMessage_;
    bool chatOpenAtPress_ = false;
    bool pickingEmoji_ = false;

    std::shared_ptr<LayoutGroup> spectateIcon_;
    std::shared_ptr<Button> roundInfoBtn_, grenadeBtn_, toggleCrouchBtn_, reloadBtn_, chatBtn_;
    std::shared_ptr<Label> grenadeCountLabel_, matchPointLabel_, controlsLabel_, killStreakLabel_;
    std::shared_ptr<InGameWeaponListUI> weaponList_;
    std::shared_ptr<MissionInfoGroup> missionInfoGroup_;
    std::shared_ptr<DmGameScoreGroup> dmScoreGroup_;
    std::shared_ptr<TdmGameScoreGroup> tdmScoreGroup_;
    std::shared_ptr<ElmGameScoreGroup> elmScoreGroup_;
    std::shared_ptr<CtfGameScoreGroup> ctfScoreGroup_;
    std::shared_ptr<UsersGroup> blueTeamUsersGroup_, redTeamUsersGroup_;
    std::shared_ptr<LayoutGroup> settingsGroup_, settingsButtonsGroup_;
    std::shared_ptr<ToggleSwitch> controlsBtn_;
    std::shared_ptr<Button> soundEffectsBtn_, sfxBtn_, exitBtn_;
    std::shared_ptr<LayoutGroup> killStreakGroup_, killStreakIcon_, livesGroup_;
    std::shared_ptr<LayoutGroup> silverGroup_, goldGroup_;
    std::shared_ptr<ValueLabel> silverLabel_, goldLabel_;
    std::shared_ptr<LayoutGroup> smilesGroup_;
    std::shared_ptr<ToggleButton> smilesToggle_;
    std::shared_ptr<List> smilesList_;
    std::shared_ptr<ListCollection> emojiEntries_;
    std::shared_ptr<ChatInputUI> chatInput_;
    Listeners listeners_;
};

using IInGameUI = InGameUI;

} // namespace mrv
