/*
 * Runs the skills screen with its two tabs, skills and artifacts. Touches become lobby messages,
 * and messages about skills, inventory and unlocked items update the screen. Renting and selling
 * an artifact take two steps: the touch stores the artifact's id and announces an alert, and the
 * matching confirm method later builds the actual request from that id. The state data picks the
 * tab at each showing, and the snackbar handlers lead on to the latest unlocked weapon or armor.
 */
#include "game/views/mediators/lobby/SkillsScreenView.hpp"

#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> SkillsScreenView::createUI() { return uiFactory->get<SkillsScreenUI>(); }

SkillsScreenUI& SkillsScreenView::screen() const { return static_cast<SkillsScreenUI&>(ui()); }

bool SkillsScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::SKILLS; }

bool SkillsScreenView::isArtifactsOpened() const { return screen().isArtifactsOpened(); }

// Without a locale model the result is an empty string, so callers need no check of their own.
std::string SkillsScreenView::text(const std::string& key) const {
    return localeModel ? localeModel->get(key) : std::string();
}

void SkillsScreenView::setUp() {
    using UI = SkillsScreenUIMessage;
    SkillsScreenUI& ui = screen();
    ui.addMessageListener(UI::INCREASE, this, &SkillsScreenView::increase);
    ui.addMessageListener(UI::DECREASE, this, &SkillsScreenView::decrease);
    ui.addMessageListener(UI::SHOW_INFO, this, &SkillsScreenView::showInfo);
    ui.addMessageListener(UI::WEAPONS_CLICKED, this, &SkillsScreenView::snackbarWeapons);
    ui.addMessageListener(UI::ARMORS_CLICKED, this, &SkillsScreenView::snackbarArmors);
    ui.addMessageListener(UI::TITLE_BUTTON_CLICKED,
                          [this](IMessage&) { notify(SkillsScreenViewMessage::TITLE_BUTTON_CLICKED); });
    ui.addMessageListener(UI::RENT_ARTIFACT_CLICKED, this, &SkillsScreenView::rentArtifact);
    ui.addMessageListener(UI::SELL_ARTIFACT_CLICKED, this, &SkillsScreenView::sellArtifact);

    // Messages that reach the lobby's mediators through the context, shown or not.
    addMessageListener(SkillsModelMessage::POPULATED, this, &SkillsScreenView::refresh);
    // Adding and removing both end in a full update of the screen, so neither handler has to know
    // which artifact changed.
    addMessageListener(ProfileModelMessage::ARTIFACT_ADDED_TO_INVENTORY, this, &SkillsScreenView::refresh);
    addMessageListener(ProfileModelMessage::ARTIFACT_REMOVED_FROM_INVENTORY, this, &SkillsScreenView::refresh);
    addMessageListener(ProfileModelMessage::WEAPON_UNLOCKED, this, &SkillsScreenView::weaponUnlocked);
    addMessageListener(ProfileModelMessage::ARMOR_UNLOCKED, this, &SkillsScreenView::armorUnlocked);
    using Required = RequiredSkillViewMessage;
    // A click on a required skill, reported from elsewhere in the lobby, selects that skill on
    // this screen.
    addMessageListener(Required::REQUIRED_ACCURACY_CLICKED, [this](IMessage&) { screen().selectAccuracy(); });
    addMessageListener(Required::REQUIRED_STRENGTH_CLICKED, [this](IMessage&) { screen().selectStrength(); });
    addMessageListener(Required::REQUIRED_EXPLOSIONS_CLICKED, [this](IMessage&) { screen().selectExplosion(); });
    addMessageListener(Required::REQUIRED_DEFENCE_CLICKED, [this](IMessage&) { screen().selectDefence(); });
    // Fills the artifacts at set-up, before any personal data message has called for it.
    screen().populateArtifactsGroup();
}

void SkillsScreenView::dispose() { AbstractLobbyStateView::dispose(); }

void SkillsScreenView::show() {
    AbstractLobbyStateView::show();
    // Only the key's presence counts: the artifact it names is not selected.
    const Value& data = stateModel->stateData();
    // The tests run from left to right: asJson() is reached only for a Json value, and contains()
    // only for an object. State data {"artifactId":5} opens the artifacts, while {"weaponId":5} or
    // no Json at all opens the skills.
    if (data.isJson() && data.asJson().is_object() && data.asJson().contains("artifactId"))
        screen().openArtifactsTab();
    else
        screen().openSkillsTab();
}

void SkillsScreenView::personalDataUpdated() {
    // The artifacts are filled anew before the base class handles the update, so its work finds
    // the new group.
    screen().populateArtifactsGroup();
    AbstractLobbyStateView::personalDataUpdated();
}

void SkillsScreenView::refresh() { screen().update(); }

// Asks for a point only when the base value is below MAX_BASE_VALUE and the profile has a point
// left. With 1 point and room in the base, INCREASE goes out with the skill's id; with 0 points, a
// full base or no profile, the artifacts tab opens instead. The points are not changed here.
void SkillsScreenView::increase() {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    if (screen().currentSkillCharValue() < MAX_BASE_VALUE && profile && profile->skillPoints() > 0) {
        clearMappingData()["skillId"] = screen().currentSkill().id();
        notify(SkillsScreenViewMessage::INCREASE, mappingData());
        return;
    }
    // No point to spend or the base is full: the skill's artifacts are the way on.
    screen().openArtifactsTab();
}

void SkillsScreenView::decrease() { notify(SkillsScreenViewMessage::SHOW_INFO); }

void SkillsScreenView::decreaseConfirmed() {
    Json& data = clearMappingData();
    data["skillId"] = screen().currentSkill().id();
    data["priceSilver"] = DECREASE_PRICE_SILVER;
    notify(SkillsScreenViewMessage::DECREASE, data);
}

void SkillsScreenView::showInfo() { notify(SkillsScreenViewMessage::SHOW_INFO); }

// First step of renting. The id is kept because the selection on the screen may be another one by
// the time rentConfirmed() runs. No selection means no alert, and the earlier pending id stays.
void SkillsScreenView::rentArtifact() {
    const Artifact* artifact = screen().selectedArtifact();
    if (!artifact) return;
    pendingArtifactId_ = artifact->id();
    notify(SkillsScreenViewMessage::BUY_ALERT_SHOWN);
}

// Second step: works from the pending id alone and must follow rentArtifact(). The prices are read
// from the spec now, not when the alert was announced; without a spec nothing is sent.
void SkillsScreenView::rentConfirmed() {
    const ArtifactSpecVo* spec =
        gameItemsSpecModel ? gameItemsSpecModel->getArtifactSpecById(pendingArtifactId_).get() : nullptr;
    if (!spec) return;
    Json& data = clearMappingData();
    data["itemId"] = pendingArtifactId_;
    data["operationType"] = std::string(BusinessOperationType::RENT_ARTIFACT.name());
    data["priceSilver"] = spec->silverPriceForever();
    data["priceGold"] = spec->goldPriceForever();
    notify(SkillsScreenViewMessage::RENT_ARTIFACT_CLICKED, data);
}

// Uses the same pending id as renting, so only the latest of the two requests can be confirmed
// correctly; the confirm method called must belong to the alert announced last.
void SkillsScreenView::sellArtifact() {
    const Artifact* artifact = screen().selectedArtifact();
    if (!artifact) return;
    pendingArtifactId_ = artifact->id();
    notify(SkillsScreenViewMessage::SELL_ALERT_SHOWN);
}

void SkillsScreenView::sellConfirmed() {
    const Artifact* artifact = Artifact::fromId(pendingArtifactId_);
    const ArtifactSpecVo* spec =
        gameItemsSpecModel ? gameItemsSpecModel->getArtifactSpecById(pendingArtifactId_).get() : nullptr;
    // Selling needs both: the artifact for its skill, the spec for its prices. If either is
    // missing, nothing is sent.
    if (!artifact || !spec) return;
    Json& data = clearMappingData();
    // An artifact may have no skill; the key is then left out, not set to null.
    if (artifact->skill()) data["skillId"] = artifact->skill()->id();
    data["itemId"] = pendingArtifactId_;
    data["operationType"] = std::string(BusinessOperationType::SELL_ARTIFACT.name());
    // Selling pays the player, so the prices go out negated: a silver sell price of 50 is sent as
    // -50, where a rent sends its price as a positive number.
    data["priceSilver"] = -spec->silverSellPrice();
    data["priceGold"] = -spec->goldSellPrice();
    notify(SkillsScreenViewMessage::SELL_ARTIFACT_CLICKED, data);
}

bool SkillsScreenView::tourStepComplete(std::string_view) const {
    // Without a guided tour no step introduces the unlocked items: the snackbar does.
    return true;
}

void SkillsScreenView::weaponUnlocked() {
    // The name is passed on to the gate, which lets every step through, so the snackbar appears
    // with each unlock message.
    if (tourStepComplete("weapon_unlock")) screen().showWeaponSnackbar();
}

void SkillsScreenView::armorUnlocked() {
    if (tourStepComplete("armor_unlock")) screen().showArmorSnackbar();
}

void SkillsScreenView::snackbarWeapons() {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    // The list must be tested before front(), which is undefined on an empty list. The snackbar
    // may be touched when there is no profile or no unlocked weapon, and then nothing happens.
    if (!profile || profile->latestUnlockedWeaponListImmutable().empty()) return;
    const int id = profile->latestUnlockedWeaponListImmutable().front()->id();
    Json& data = clearMappingData();
    data["stateName"] = "WEAPONS";
    data["weaponId"] = id;
    // The id is written twice, at the top level and inside stateData: weapon 7 gives weaponId 7
    // and stateData {"weaponId":7}. Keep the two equal.
    data["stateData"] = Json{{"weaponId", id}};
    notify(SkillsScreenViewMessage::WEAPONS_CLICKED, data);
}

// The armor twin of snackbarWeapons(), with the same guards and record shape; it leads to the
// "CLOTHES" state with armorId as the key. A change to one usually belongs in the other too.
void SkillsScreenView::snackbarArmors() {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    if (!profile || profile->latestUnlockedArmorListImmutable().empty()) return;
    const int id = profile->latestUnlockedArmorListImmutable().front()->id();
    Json& data = clearMappingData();
    data["stateName"] = "CLOTHES";
    data["armorId"] = id;
    data["stateData"] = Json{{"armorId", id}};
    notify(SkillsScreenViewMessage::ARMORS_CLICKED, data);
}

} // namespace mrv
