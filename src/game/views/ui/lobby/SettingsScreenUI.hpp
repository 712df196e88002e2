#pragma once
// The settings screen: on a white panel the sound and music buttons on the left, the aim-assist and
// crouch-with-the-stick switches on the right with, while logged in to the game server, the game-services account
// (nickname, profile id and sign-out, or a sign-in button after a failed sign-in); along the bottom a strip of
// languages, the chosen one cut out of the dark strip. Every touch is reported; the screen changes no setting.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <vector>

namespace mrv {

class AppModel;
class GameServicesModel;
class Quad;
class ScrollContainer;
class SettingsModel;
class TexturesNames;
class ToggleSwitch;

struct SettingsScreenUIMessage {
    static constexpr MessageType CHANGE_LOCALE{"CHANGE_LOCALE"};
    static constexpr MessageType TOGGLE_SFX{"TOGGLE_SFX"};
    static constexpr MessageType TOGGLE_SOUND_EFFECTS{"TOGGLE_SOUND_EFFECTS"};
    static constexpr MessageType TOGGLE_CONTROLS{"TOGGLE_CONTROLS"};
    static constexpr MessageType TOGGLE_CROUCH{"TOGGLE_CROUCH"};
    static constexpr MessageType SIGN_OUT{"SIGN_OUT"};
    static constexpr MessageType SIGN_IN{"SIGN_IN"};
};

/// One language of the strip: its flag, its own name, the dividers and a touch area that is off while selected.
class LocaleItem final : public LayoutGroup {
public:
    static constexpr double WIDTH = 127, HEIGHT = 78;

    LocaleItem(std::string code, std::string label, std::optional<std::string> iconStyle);
    const std::string& code() const { return code_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void showRightDivider(bool shown);
    bool rightDividerShown() const;
    /// An invisible item-sized shape: the strip's cut-out under the selected item.
    const std::shared_ptr<Quad>& maskObj() const { return mask_; }
    Button& button() const { return *button_; }

private:
    std::string code_;
    bool selected_ = false;
    std::shared_ptr<LayoutGroup> rightDivider_;
    std::shared_ptr<Quad> mask_;
    std::shared_ptr<Button> button_;
    std::vector<Listener> listeners_;
};

class SettingsScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    SettingsScreenUI();
    ~SettingsScreenUI() override;
    void init() override;
    void dispose() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    SettingsScreenUI& setSfx(bool on);
    SettingsScreenUI& setSoundEffects(bool on);
    SettingsScreenUI& setAlternativeControls(bool on);
    SettingsScreenUI& setCrouchWithJoystick(bool on);
    /// The code of the selected language.
    const std::string& localeCode() const;

    Button& sfxButton() const { return *sfx_; }
    Button& musicButton() const { return *music_; }
    ToggleSwitch& controlsSwitch() const { return *controls_; }
    ToggleSwitch& crouchSwitch() const { return *crouch_; }
    Button& signOutButton() const { return *signOut_; }
    Button& signInButton() const { return *signIn_; }
    const LayoutGroup& signedInGroup() const { return *signedIn_; }
    const LayoutGroup& signInGroup() const { return *signInArea_; }
    const std::vector<std::shared_ptr<LocaleItem>>& localeItems() const { return items_; }
    ScrollContainer& strip() const { return *strip_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    std::shared_ptr<LayoutGroup> soundColumn(std::shared_ptr<Button>& button, std::shared_ptr<Label>& label,
                                             std::shared_ptr<Label>& state, const MessageType& message);
    std::shared_ptr<LayoutGroup> switchRow(std::shared_ptr<ToggleSwitch>& toggle, std::shared_ptr<Label>& label);
    void buildStrip();
    void selectItem(LocaleItem& item);
    void selectCurrentLocale();
    void listenToSwitches();
    void controlsChanged();
    void languageChanged();

    Autowired<const AppModel> appModel{this};
    Autowired<const SettingsModel> settingsModel{this};
    Autowired<const GameServicesModel> gameServicesModel{this, orElse()};
    Autowired<const TexturesNames> texturesNames{this, orElse()};

    std::shared_ptr<Button> sfx_, music_;
    std::shared_ptr<Label> sfxLabel_, musicLabel_, sfxState_, musicState_;
    std::shared_ptr<ToggleSwitch> controls_, crouch_;
    std::shared_ptr<Label> controlsLabel_, crouchLabel_;
    std::shared_ptr<LayoutGroup> signedIn_, signInArea_;
    std::shared_ptr<Label> nickname_, profileId_, notSignedIn_;
    std::shared_ptr<Button> signOut_, signIn_;
    std::shared_ptr<LayoutGroup> stripBackground_;
    std::shared_ptr<ScrollContainer> strip_;
    std::vector<std::shared_ptr<LocaleItem>> items_;
    LocaleItem* selected_ = nullptr;
    std::vector<Listener> listeners_;
    std::vector<Listener> switchListeners_;
};

using ISettingsScreenUI = SettingsScreenUI;

} // namespace mrv
