#pragma once
// The guided tour's mediator. Each time a lobby screen is shown it picks the first tour step of that screen
// whose condition holds and which the player has not done, and asks the lobby to show it; when the tour model
// changes its step it finds the step's controls on the screens and shows the step in the overlay. The player's
// answers (OK, or a touch on the step's control) go to the lobby as its messages.

#include "game/views/LobbyView.hpp"

#include <string_view>

namespace mrv {

class AbstractLobbyStateView;
class AppModel;
class DisplayObject;
class UserModel;
class WizardModel;
class WizardUI;

struct WizardViewMessage {
    static constexpr MessageType OK_CLICKED{"OK_CLICKED"};
    static constexpr MessageType SHOW_STEP{"SHOW_STEP"};
    static constexpr MessageType TRIGGER_COMPONENT_CLICKED{"TRIGGER_COMPONENT_CLICKED"};
};

class WizardView final : public LobbyView {
public:
    void init() override;
    void dispose() override;

    /// The control that an id "viewName.componentId" names, or null; a malformed id throws.
    DisplayObject* resolve(std::string_view id) const;
    /// The overlay that shows the steps.
    WizardUI& overlay() const;

protected:
    TypeKey uiClass() const override;
    void initView() override;

private:
    void screenShown(IMessage& message);
    void stepChanged();
    void skillsTitleClicked();
    void loginChanged();
    void hideOverlay();
    void requestStep(std::string_view stepName);
    bool incomplete(std::string_view stepName) const;

    Autowired<const AppModel> appModel{this};
    Autowired<const UserModel> userModel{this, orElse()};
    Autowired<const WizardModel> wizardModel{this, orElse()};
    // The screens whose controls tour ids may name, by those names.
    Autowired<AbstractLobbyStateView> mainScreenView{this, "mainScreenView", orElse()};
    Autowired<AbstractLobbyStateView> settingsScreenView{this, "settingsScreenView", orElse()};
    Autowired<AbstractLobbyStateView> playScreenView{this, "playScreenView", orElse()};
    Autowired<AbstractLobbyStateView> contestScreenView{this, "contestScreenView", orElse()};
    Autowired<AbstractLobbyStateView> mapSelectionScreenView{this, "mapSelectionScreenView", orElse()};
    Autowired<AbstractLobbyStateView> profileScreenView{this, "profileScreenView", orElse()};
    Autowired<AbstractLobbyStateView> clothesScreenView{this, "clothesScreenView", orElse()};
    Autowired<AbstractLobbyStateView> weaponsScreenView{this, "weaponsScreenView", orElse()};
    Autowired<AbstractLobbyStateView> skillsScreenView{this, "skillsScreenView", orElse()};
    Autowired<AbstractLobbyStateView> shopScreenView{this, "shopScreenView", orElse()};
    Autowired<AbstractLobbyStateView> achievementsScreenView{this, "achievementsScreenView", orElse()};
};

using IWizardView = WizardView;

} // namespace mrv
