/*
 * Works in two separate halves joined only by messages. When a screen is shown, or the skills
 * title is clicked, a step is chosen and requested by name through SHOW_STEP, and nothing is drawn
 * yet. Drawing waits for STEP_CHANGED from the tour model, when the ids in the current step are
 * turned into controls and handed to the overlay. A lost socket login or an OFFLINE message hides
 * the overlay but leaves the model as it is. The tour model, the user model and the screens are
 * optional, so they are tested before use.
 */
#include "game/views/mediators/wizard/WizardView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/WizardStep.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/ui/wizard/WizardUI.hpp"

#include <functional>
#include <stdexcept>
#include <utility>

namespace mrv {

namespace {

using Condition = std::function<bool(const ProfileModel*, const UserModel*)>;

// Pairs a step's name with the test that must pass before the step is offered. A list of these is
// read from the front, so its order is the priority.
struct Candidate {
    const char* step;
    Condition holds;
};

// The tests share one signature so that a single list can hold them all. Those that read a model
// test it for null first, so without a profile or a user their steps are not offered, while this
// one still holds.
bool always(const ProfileModel*, const UserModel*) { return true; }
bool skillPoints(const ProfileModel* p, const UserModel*) { return p && p->skillPoints() > 0; }
// Level 5 itself is enough: 4 gives false, 5 gives true.
bool contestLevel(const ProfileModel* p, const UserModel*) { return p && p->level() >= 5; }
bool armorAvailable(const ProfileModel* p, const UserModel*) { return p && p->hasAvailableArmor(); }
bool pendingReward(const ProfileModel*, const UserModel* u) { return u && u->hasPendingAchievementsRewards(); }
bool newWeapons(const ProfileModel* p, const UserModel*) { return p && p->hasNewWeapons(); }
bool weaponsToUpgrade(const ProfileModel* p, const UserModel*) { return p && p->hasWeaponsToUpgrade(); }

} // namespace

void WizardView::init() {
    LobbyView::init();
    setTouchable(true);
}

TypeKey WizardView::uiClass() const { return classKey<IWizardUI>(); }

// The cast to a reference throws std::bad_cast when the interface is of another class; stepChanged
// uses the pointer form instead and simply returns.
WizardUI& WizardView::overlay() const { return dynamic_cast<WizardUI&>(*ui); }

void WizardView::initView() {
    LobbyView::initView();
    // The overlay's messages are sent on under this view's own names, so a listener needs to know
    // the view but not its overlay.
    ui->addMessageListener(WizardUIMessage::OK_CLICKED, [this](IMessage&) { notify(WizardViewMessage::OK_CLICKED); });
    ui->addMessageListener(WizardUIMessage::TRIGGER_COMPONENT_CLICKED,
                           [this](IMessage&) { notify(WizardViewMessage::TRIGGER_COMPONENT_CLICKED); });
    // Each of these subscriptions is undone by name in dispose, so one added here needs its
    // counterpart there.
    addMessageListener(LobbyStateViewMessage::SHOWN, this, &WizardView::screenShown);
    addMessageListener(WizardModelMessage::STEP_CHANGED, this, &WizardView::stepChanged);
    addMessageListener(SkillsScreenViewMessage::TITLE_BUTTON_CLICKED, this, &WizardView::skillsTitleClicked);
    addMessageListener(AppModelMessage::IS_LOGGED_IN_TO_SOCKET_CHANGED, this, &WizardView::loginChanged);
    addMessageListener(NetworkMonitorModelMessage::OFFLINE, this, &WizardView::hideOverlay);
    // The view is shown from the start, but its overlay stays hidden until stepChanged has a step
    // to draw.
    show();
    ui->hide();
}

// False means either done or not to be found: an unknown name, no tour model, and a lookup that
// throws all end here as false. A true result therefore means that the step exists and may be
// requested.
bool WizardView::incomplete(std::string_view stepName) const {
    const WizardStep* step = WizardStep::find(stepName);
    if (!step || !wizardModel) return false;
    try {
        return !wizardModel->getStepModelImmutable(*step).isComplete();
    } catch (const std::exception&) {
        return false; // a step the script does not hold
    }
}

void WizardView::requestStep(std::string_view stepName) {
    // The same data object serves one request after another, so it is cleared before it is filled.
    // The name goes in as a string of its own because the data outlives the caller's view of the
    // text.
    clearMappingData();
    mappingData["stepName"] = std::string(stepName);
    notify(WizardViewMessage::SHOW_STEP, mappingData);
}

void WizardView::screenShown(IMessage& message) {
    // Mods are compared by address, so the model has to hand out the CAREER object itself, not a
    // copy of it.
    if (appModel->selectedMod() != &Mod::CAREER) return;
    const MessageDispatcher* screen = message.target();
    const ProfileModel* p = userModel ? userModel->currentProfileImmutable() : nullptr;
    const UserModel* u = userModel.get();
    // A screen is recognised by identity, not by name. One that is not there matches nothing, even
    // if the target is null.
    auto is = [screen](const Autowired<AbstractLobbyStateView>& view) {
        return view && static_cast<const MessageDispatcher*>(view.get()) == screen;
    };
    // With hello_1 done, 2 skill points and level 7, the profile screen asks for skill_point_info;
    // contest_info gets its turn once that step is complete or the points are spent. A screen
    // outside this chain, such as the shop, leaves the list empty and nothing is requested.
    std::vector<Candidate> candidates;
    if (is(profileScreenView))
        candidates = {{"hello_1", always},
                      {"skill_point_info", skillPoints},
                      {"contest_info", contestLevel},
                      {"armor_unlock", armorAvailable},
                      {"achievement_unlock", pendingReward},
                      {"weapon_unlock", newWeapons},
                      {"weapon_upgrade", weaponsToUpgrade}};
    else if (is(weaponsScreenView))
        candidates = {{"weapon_unlock_equip", newWeapons}, {"weapon_upgrade_desc", weaponsToUpgrade}};
    else if (is(clothesScreenView))
        candidates = {{"armor_screen_info", armorAvailable}};
    else if (is(achievementsScreenView))
        candidates = {{"achievement_unlock_get", pendingReward}};
    else if (is(skillsScreenView))
        candidates = {{"skill_screen_info", skillPoints}};
    else if (is(playScreenView))
        candidates = {{"play_dm", always}};
    else if (is(mapSelectionScreenView))
        candidates = {{"play_dm_all", always}};
    else if (is(contestScreenView))
        candidates = {{"contest_desc_info", always}};
    // The return keeps it to one request for each showing; the other candidates wait until the
    // screen is shown again.
    for (const Candidate& c : candidates) {
        if (c.holds(p, u) && incomplete(c.step)) {
            requestStep(c.step);
            return;
        }
    }
}

void WizardView::skillsTitleClicked() {
    // The cast gives null for an absent screen as well as for one of another class, and the click
    // is then ignored.
    auto* skills = dynamic_cast<SkillsScreenView*>(skillsScreenView.get());
    if (skills && skills->isArtifactsOpened() && incomplete("artifacts_screen_info"))
        requestStep("artifacts_screen_info");
}

DisplayObject* WizardView::resolve(std::string_view id) const {
    // An id must hold exactly one dot: "a.b" splits into "a" and "b", while "ab" and "a.b.c"
    // throw. Empty halves are not refused here; ".b" passes, matches no screen name and gives
    // null.
    const auto dot = id.find('.');
    if (dot == std::string_view::npos || id.find('.', dot + 1) != std::string_view::npos)
        throw std::invalid_argument(
            "Invalid highlight or trigger component id. Should be like this: 'viewName.componentId'");
    const std::string_view view = id.substr(0, dot), component = id.substr(dot + 1);
    // Screens answer by their getter names; a screen that is not there, or has no such control now, gives null.
    const std::pair<std::string_view, const Autowired<AbstractLobbyStateView>*> screens[] = {
        {"mainScreenView", &mainScreenView},
        {"settingsScreenView", &settingsScreenView},
        {"playScreenView", &playScreenView},
        {"contestScreenView", &contestScreenView},
        {"mapSelectionScreenView", &mapSelectionScreenView},
        {"profileScreenView", &profileScreenView},
        {"clothesScreenView", &clothesScreenView},
        {"weaponsScreenView", &weaponsScreenView},
        {"skillsScreenView", &skillsScreenView},
        {"shopScreenView", &shopScreenView},
        {"achievementsScreenView", &achievementsScreenView},
    };
    // The first equal name ends the search even if its screen is absent. An unknown name also
    // gives null, so a misspelt view name looks the same to the caller as a screen that is not
    // there.
    for (const auto& [name, screen] : screens)
        if (name == view) return *screen ? (*screen)->componentById(component) : nullptr;
    return nullptr;
}

void WizardView::stepChanged() {
    auto* overlay = dynamic_cast<WizardUI*>(ui.get());
    const WizardStepModel* step = wizardModel ? wizardModel->currentStepImmutable() : nullptr;
    if (!overlay || !step) return;
    DisplayObject* trigger = step->touchComponentId() ? resolve(*step->touchComponentId()) : nullptr;
    // An id that finds no control leaves a null entry, so the list keeps the length and order of
    // the ids and showStep receives the nulls.
    std::vector<DisplayObject*> controls;
    for (const auto& id : step->highlightComponentIdList())
        controls.push_back(resolve(id));
    // A touch step whose control is not on screen could never end: it stays undone, and nothing blocks the lobby.
    if (step->touchComponentId() && !trigger) {
        overlay->hide();
        return;
    }
    // From here on a null trigger can only mean that the step has no touch component.
    overlay->showStep(*step, trigger, controls);
}

void WizardView::loginChanged() {
    // Logging in again does not bring the overlay back; that takes another step change.
    if (!appModel->isLoggedInToSocket()) hideOverlay();
}

void WizardView::hideOverlay() {
    if (ui) ui->hide();
}

void WizardView::dispose() {
    // The handlers are detached before the base class is disposed, so no message can reach them
    // while the view is being taken down.
    removeMessageListener(LobbyStateViewMessage::SHOWN, this, &WizardView::screenShown);
    removeMessageListener(WizardModelMessage::STEP_CHANGED, this, &WizardView::stepChanged);
    removeMessageListener(SkillsScreenViewMessage::TITLE_BUTTON_CLICKED, this, &WizardView::skillsTitleClicked);
    removeMessageListener(AppModelMessage::IS_LOGGED_IN_TO_SOCKET_CHANGED, this, &WizardView::loginChanged);
    removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this, &WizardView::hideOverlay);
    LobbyView::dispose();
}

} // namespace mrv
