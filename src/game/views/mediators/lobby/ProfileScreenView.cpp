/*
 * Connects the profile screen with the lobby in both directions. Outward, touches become view
 * messages, most of them with a state name or other values in the shared mapping record, which is
 * emptied before it is filled. Inward, messages about the player, the profile and the video limit
 * each redraw one part of the screen instead of the whole. The user model and the video limit
 * model may be absent, so their use is guarded, and what setUp() subscribes on them dispose()
 * removes under the same guards.
 */
#include "game/views/mediators/lobby/ProfileScreenView.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/views/ui/lobby/ProfileScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> ProfileScreenView::createUI() { return uiFactory->get<ProfileScreenUI>(); }

ProfileScreenUI& ProfileScreenView::screen() const { return static_cast<ProfileScreenUI&>(ui()); }

bool ProfileScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::PROFILE; }

// Subscribes one touch that needs nothing but a target state name. The listener keeps viewMessage
// by reference and stateName as a view, so both must outlive it: pass static messages and string
// literals, as setUp() does, never a temporary. The record is filled when the touch comes, not at
// subscription, because the other handlers empty and reuse the same record in between.
void ProfileScreenView::relay(const MessageType& uiMessage, const MessageType& viewMessage,
                              std::string_view stateName) {
    screen().addMessageListener(uiMessage, [this, &viewMessage, stateName](IMessage&) {
        clearMappingData()["stateName"] = std::string(stateName);
        notify(viewMessage, mappingData());
    });
}

void ProfileScreenView::setUp() {
    using UI = ProfileScreenUIMessage;
    using V = ProfileScreenViewMessage;
    relay(UI::PLAY_CLICKED, V::PLAY_CLICKED, "PLAY");
    relay(UI::CONTEST_CLICKED, V::CONTEST_CLICKED, "CONTEST");
    relay(UI::SKILLS_CLICKED, V::SKILLS_CLICKED, "SKILLS");
    relay(UI::WEAPONS_CLICKED, V::WEAPONS_CLICKED, "WEAPONS");
    relay(UI::CLOTHES_CLICKED, V::CLOTHES_CLICKED, "CLOTHES");
    // The one relay that sends a message of the common lobby set instead of the profile's own; its
    // state name leads to the silver side of the shop.
    relay(UI::BANK_CLICKED, LobbyStateViewMessage::ADD_SILVER_CLICKED, "SHOP_SILVER");
    relay(UI::SETTINGS_CLICKED, V::SETTINGS_CLICKED, "SETTINGS");
    relay(UI::ACHIEVEMENTS_CLICKED, V::ACHIEVEMENTS_CLICKED, "ACHIEVEMENTS");
    ProfileScreenUI& ui = screen();
    ui.addMessageListener(UI::ARMORS_CLICKED, this, &ProfileScreenView::armorsClicked);
    ui.addMessageListener(UI::EQUIPPED_WEAPON_CLICKED, this, &ProfileScreenView::equippedWeaponClicked);
    ui.addMessageListener(UI::EQUIP_CLICKED, this, &ProfileScreenView::equipClicked);
    ui.addMessageListener(UI::LEADERS_CLICKED, [this](IMessage&) {
        signInMessage(V::LEADERS_CLICKED, "alert_sign_in_leaders_title", "alert_sign_in_leaders_text");
    });
    ui.addMessageListener(UI::CHANGE_NAME_CLICKED, [this](IMessage&) {
        signInMessage(V::CHANGE_NAME_CLICKED, "alert_sign_in_nick_title", "alert_sign_in_nick_text");
    });
    ui.addMessageListener(UI::SPECIAL_OFFER_CLICKED, [this](IMessage&) {
        Json& data = clearMappingData();
        // The key is written only when an offer is selected, so a receiver must test for itemId
        // rather than expect an empty value.
        if (auto id = screen().selectedSpecialOfferId()) data["itemId"] = *id;
        notify(V::SPECIAL_OFFER_CLICKED, data);
    });
    // The picture itself stays with the screen: the record carries no pixels.
    ui.addMessageListener(UI::SHARE_CLICKED, [this](IMessage&) { notify(V::SHARE_CLICKED, clearMappingData()); });
    ui.addMessageListener(UI::REWARDED_VIDEO_CLICKED, [this](IMessage&) { notify(V::REWARDED_VIDEO_CLICKED); });

    // The player's messages reach the lobby's mediators through the context, shown or not.
    addMessageListener(ProfileModelMessage::SKIN_EQUIPPED, this, &ProfileScreenView::skinEquipped);
    addMessageListener(ProfileModelMessage::WEAPON_EQUIPPED, this, &ProfileScreenView::weaponListChanged);
    addMessageListener(ProfileModelMessage::WEAPON_UNEQUIPPED, this, &ProfileScreenView::weaponListChanged);
    // These subscriptions sit on the models themselves, unlike the ones above, which are made on
    // the view. A subscription added here needs its counterpart in dispose().
    if (userModel) {
        userModel->addMessageListener(UserModelMessage::SHARE_REWARD_RECEIVED_CHANGED, this,
                                      &ProfileScreenView::shareRewardChanged);
        userModel->addMessageListener(UserModelMessage::NICKNAME_SPECIFIED, this,
                                      &ProfileScreenView::nicknameSpecified);
    }
    if (videoLimitModel)
        videoLimitModel->addMessageListener(VideoLimitModelMessage::VIDEO_CONSUMED, this,
                                            &ProfileScreenView::videoConsumed);
}

void ProfileScreenView::dispose() {
    if (userModel) {
        // Message, object and method must match the call in setUp() for the right subscription to
        // go. The base class is disposed last, after the view has let go of the models.
        userModel->removeMessageListener(UserModelMessage::SHARE_REWARD_RECEIVED_CHANGED, this,
                                         &ProfileScreenView::shareRewardChanged);
        userModel->removeMessageListener(UserModelMessage::NICKNAME_SPECIFIED, this,
                                         &ProfileScreenView::nicknameSpecified);
    }
    if (videoLimitModel)
        videoLimitModel->removeMessageListener(VideoLimitModelMessage::VIDEO_CONSUMED, this,
                                               &ProfileScreenView::videoConsumed);
    AbstractLobbyStateView::dispose();
}

void ProfileScreenView::show() { AbstractLobbyStateView::show(); }

void ProfileScreenView::hide() { AbstractLobbyStateView::hide(); }

void ProfileScreenView::armorsClicked() {
    Json& data = clearMappingData();
    data["stateName"] = "CLOTHES";
    // The id is fixed at 1, whatever armor the player wears; the clothes state gets it as its
    // state data.
    data["stateData"] = Json{{"armorId", 1}};
    notify(ProfileScreenViewMessage::CLOTHES_CLICKED, data);
}

void ProfileScreenView::equippedWeaponClicked() {
    const ProfileWeaponModel* weapon = screen().selectedEquippedWeapon();
    // With no equipped weapon selected on the screen, the touch sends nothing.
    if (!weapon) return;
    Json& data = clearMappingData();
    data["stateName"] = "WEAPONS";
    // The id goes only into the nested stateData here, while equipClicked() also writes it at the
    // top level. For weapon 12 the record is stateName "WEAPONS" and stateData {"weaponId":12}.
    data["stateData"] = Json{{"weaponId", weapon->id()}};
    notify(ProfileScreenViewMessage::EQUIPPED_WEAPON_CLICKED, data);
}

void ProfileScreenView::equipClicked() {
    Json& data = clearMappingData();
    data["stateName"] = "WEAPONS";
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    // Each link may be missing: the user model, its profile, or a weapon not yet equipped. In
    // those cases the message still goes out, with stateName alone, so the weapons screen is asked
    // for without a particular weapon. With weapon 12 found, 12 is written both as weaponId and
    // inside stateData.
    if (const ProfileWeaponModel* weapon = profile ? profile->notEquippedWeapon() : nullptr) {
        data["weaponId"] = weapon->id();
        data["stateData"] = Json{{"weaponId", weapon->id()}};
    }
    notify(ProfileScreenViewMessage::WEAPONS_CLICKED, data);
}

// Shared by the leaders and the change-name touches. The view does not check whether the player is
// signed in; it sends the title and text names along so that the receiver has them at hand if a
// sign-in is needed.
void ProfileScreenView::signInMessage(const MessageType& viewMessage, const char* title, const char* text) {
    Json& data = clearMappingData();
    data["signInTitle"] = title;
    data["signInText"] = text;
    notify(viewMessage, data);
}

// These handlers take nothing from the message: the screen is told which part to redraw. They can
// run while the screen is hidden, so they must not rely on it being shown.
void ProfileScreenView::skinEquipped() { screen().updateSkin(); }
void ProfileScreenView::weaponListChanged() { screen().updateWeaponList(); }
void ProfileScreenView::shareRewardChanged() { screen().updateCard(); }
void ProfileScreenView::videoConsumed() { screen().updateRewardedAdButton(); }
void ProfileScreenView::nicknameSpecified() { screen().updateNickname(); }

DisplayObject* ProfileScreenView::playButton() const { return &screen().playButton(); }
DisplayObject* ProfileScreenView::playButtonBg() const { return &screen().playButtonBg(); }
DisplayObject* ProfileScreenView::contestBtn() const { return &screen().contestBtn(); }
DisplayObject* ProfileScreenView::playBtnContestBtnDivisor() const { return &screen().playBtnContestBtnDivisor(); }
DisplayObject* ProfileScreenView::skillsBtn() const { return &screen().skillsBtn(); }
// The screen hands this control over as a pointer, where the other getters take the address of a
// reference, so a caller has to allow for null here.
DisplayObject* ProfileScreenView::weaponToUpgradeButton() const { return screen().weaponToUpgradeButton(); }
DisplayObject* ProfileScreenView::weaponsBtn() const { return &screen().weaponsBtn(); }
DisplayObject* ProfileScreenView::achievementsBtn() const { return &screen().achievementsBtn(); }
DisplayObject* ProfileScreenView::armorsBtn() const { return &screen().armorsBtn(); }

DisplayObject* ProfileScreenView::componentById(std::string_view getterName) const {
    using Getter = DisplayObject* (ProfileScreenView::*)() const;
    // Built once, at the first call, and shared by all instances, which is why it holds member
    // pointers and not controls. The keys are views of string literals and so stay valid. A new
    // control for the tour needs a getter and a row here.
    static const std::map<std::string_view, Getter> getters = {
        {"playButton", &ProfileScreenView::playButton},
        {"playButtonBg", &ProfileScreenView::playButtonBg},
        {"contestBtn", &ProfileScreenView::contestBtn},
        {"playBtnContestBtnDivisor", &ProfileScreenView::playBtnContestBtnDivisor},
        {"skillsBtn", &ProfileScreenView::skillsBtn},
        {"weaponToUpgradeButton", &ProfileScreenView::weaponToUpgradeButton},
        {"weaponsBtn", &ProfileScreenView::weaponsBtn},
        {"achievementsBtn", &ProfileScreenView::achievementsBtn},
        {"armorsBtn", &ProfileScreenView::armorsBtn},
    };
    auto it = getters.find(getterName);
    // The getter runs on this view at each lookup, so the control comes fresh from the screen and
    // is not cached.
    return it == getters.end() ? nullptr : (this->*(it->second))();
}

} // namespace mrv
