#pragma once
// The profile screen's mediator, the hub of career mode: it shows the profile screen while the lobby is on it,
// turns its touches into lobby messages (each with a freshly emptied record of named values), keeps parts of the
// screen fresh on the player's messages, and hands the guided tour the controls it points at. It changes no
// model itself. The screen has no back button and takes no back key.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

#include <functional>
#include <map>

namespace mrv {

class DisplayObject;
class ProfileScreenUI;
class VideoLimitModel;

struct ProfileScreenViewMessage {
    static constexpr MessageType CONTEST_CLICKED{"CONTEST_CLICKED"};
    static constexpr MessageType PLAY_CLICKED{"PLAY_CLICKED"};
    static constexpr MessageType ACHIEVEMENTS_CLICKED{"ACHIEVEMENTS_CLICKED"};
    static constexpr MessageType LEADERS_CLICKED{"LEADERS_CLICKED"};
    static constexpr MessageType SETTINGS_CLICKED{"SETTINGS_CLICKED"};
    static constexpr MessageType SKILLS_CLICKED{"SKILLS_CLICKED"};
    static constexpr MessageType WEAPONS_CLICKED{"WEAPONS_CLICKED"};
    static constexpr MessageType CLOTHES_CLICKED{"CLOTHES_CLICKED"};
    static constexpr MessageType EQUIPPED_WEAPON_CLICKED{"EQUIPPED_WEAPON_CLICKED"};
    /// Declared only: the equip button sends WEAPONS_CLICKED.
    static constexpr MessageType EQUIP_CLICKED{"EQUIP_CLICKED"};
    static constexpr MessageType SPECIAL_OFFER_CLICKED{"SPECIAL_OFFER_CLICKED"};
    static constexpr MessageType SHARE_CLICKED{"SHARE_CLICKED"};
    static constexpr MessageType REWARDED_VIDEO_CLICKED{"REWARDED_VIDEO_CLICKED"};
    static constexpr MessageType CHANGE_NAME_CLICKED{"CHANGE_NAME_CLICKED"};
};

class ProfileScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void hide() override;
    void dispose() override;
    ProfileScreenUI& screen() const;

    // The controls of the guided tour, found by "profileScreenView." and the getter's name.
    DisplayObject* playButton() const;
    DisplayObject* playButtonBg() const;
    DisplayObject* contestBtn() const;
    DisplayObject* playBtnContestBtnDivisor() const;
    DisplayObject* skillsBtn() const;
    DisplayObject* weaponToUpgradeButton() const;
    DisplayObject* weaponsBtn() const;
    DisplayObject* achievementsBtn() const;
    DisplayObject* armorsBtn() const;
    /// The tour's name-to-getter table; an unknown name gives null.
    DisplayObject* componentById(std::string_view getterName) const;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    /// The profile binds no back key: Esc and the phone's back key do nothing here.
    void backPressed() override {}

private:
    void relay(const MessageType& uiMessage, const MessageType& viewMessage, std::string_view stateName);
    void equipClicked();
    void equippedWeaponClicked();
    void armorsClicked();
    void signInMessage(const MessageType& viewMessage, const char* title, const char* text);
    void skinEquipped();
    void weaponListChanged();
    void shareRewardChanged();
    void videoConsumed();
    void nicknameSpecified();

    Autowired<const VideoLimitModel> videoLimitModel{this, orElse()};
};

using IProfileScreenView = ProfileScreenView;

} // namespace mrv
