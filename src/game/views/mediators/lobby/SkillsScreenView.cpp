#include "game/views/mediators/lobby/SkillsScreenView.hpp"

#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/enums/WizardStep.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/ui/lobby/ArtifactItemUI.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/SkillPopupsUI.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "game/views/ui/popups/BuySellUI.hpp"

#include <fmt/format.h>

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> SkillsScreenView::createUI() { return uiFactory->get<SkillsScreenUI>(); }

SkillsScreenUI& SkillsScreenView::screen() const { return static_cast<SkillsScreenUI&>(ui()); }

bool SkillsScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::SKILLS; }

bool SkillsScreenView::isArtifactsOpened() const { return screen().isArtifactsOpened(); }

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
    addMessageListener(ProfileModelMessage::ARTIFACT_ADDED_TO_INVENTORY, this, &SkillsScreenView::refresh);
    addMessageListener(ProfileModelMessage::ARTIFACT_REMOVED_FROM_INVENTORY, this, &SkillsScreenView::refresh);
    addMessageListener(ProfileModelMessage::WEAPON_UNLOCKED, this, &SkillsScreenView::weaponUnlocked);
    addMessageListener(ProfileModelMessage::ARMOR_UNLOCKED, this, &SkillsScreenView::armorUnlocked);
    using Weapons = WeaponsScreenViewMessage;
    addMessageListener(Weapons::REQUIRED_ACCURACY_CLICKED, [this](IMessage&) { screen().selectAccuracy(); });
    addMessageListener(Weapons::REQUIRED_STRENGTH_CLICKED, [this](IMessage&) { screen().selectStrength(); });
    addMessageListener(Weapons::REQUIRED_EXPLOSIONS_CLICKED, [this](IMessage&) { screen().selectExplosion(); });
    addMessageListener(ClothesScreenViewMessage::REQUIRED_DEFENCE_CLICKED,
                       [this](IMessage&) { screen().selectDefence(); });

    skillInfoUI_ = uiFactory->get<SkillInfoUI>();
    skillDecreaseInfoUI_ = uiFactory->get<SkillDecreaseInfoUI>();
    sellUI_ = uiFactory->get<SellUI>();
    buyUI_ = uiFactory->get<BuyUI>();
    skillDecreaseInfoUI_->addMessageListener(SkillDecreaseInfoUIMessage::DECREASE_CONFIRMED, this,
                                             &SkillsScreenView::decreaseConfirmed);
    sellUI_->addMessageListener(BuySellUIMessage::CONFIRM, this, &SkillsScreenView::sellConfirmed);
    buyUI_->addMessageListener(BuySellUIMessage::CONFIRM, this, &SkillsScreenView::rentConfirmed);
    screen().populateArtifactsGroup();
}

void SkillsScreenView::dispose() {
    for (AbstractUIComponent* popup :
         {static_cast<AbstractUIComponent*>(sellUI_.get()), static_cast<AbstractUIComponent*>(buyUI_.get()),
          static_cast<AbstractUIComponent*>(skillInfoUI_.get()),
          static_cast<AbstractUIComponent*>(skillDecreaseInfoUI_.get())})
        if (popup) popup->dispose();
    sellUI_.reset();
    buyUI_.reset();
    skillInfoUI_.reset();
    skillDecreaseInfoUI_.reset();
    AbstractLobbyStateView::dispose();
}

void SkillsScreenView::show() {
    AbstractLobbyStateView::show();
    // Only the key's presence counts: the artifact it names is not selected.
    const Value& data = stateModel->stateData();
    if (data.isJson() && data.asJson().is_object() && data.asJson().contains("artifactId"))
        screen().openArtifactsTab();
    else
        screen().openSkillsTab();
}

void SkillsScreenView::personalDataUpdated() {
    screen().populateArtifactsGroup();
    AbstractLobbyStateView::personalDataUpdated();
}

void SkillsScreenView::refresh() { screen().update(); }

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

void SkillsScreenView::decrease() {
    skillDecreaseInfoUI_->update();
    skillDecreaseInfoUI_->show();
    notify(SkillsScreenViewMessage::SHOW_INFO);
}

void SkillsScreenView::decreaseConfirmed() {
    Json& data = clearMappingData();
    data["skillId"] = screen().currentSkill().id();
    data["priceSilver"] = DECREASE_PRICE_SILVER;
    notify(SkillsScreenViewMessage::DECREASE, data);
}

void SkillsScreenView::showInfo() {
    if (const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr) {
        skillInfoUI_->setPlayerLevel(profile->level());
        skillInfoUI_->setPlayerExpInfo(profile->exp(), profile->nextLevelExp());
    }
    skillInfoUI_->update();
    skillInfoUI_->show();
    notify(SkillsScreenViewMessage::SHOW_INFO);
}

namespace {

const char* skillKey(const Skill* skill) {
    if (skill == &Skill::ACCURACY) return "skill_accuracy";
    if (skill == &Skill::DEFENCE) return "skill_defence";
    if (skill == &Skill::STRENGTH) return "skill_strength";
    if (skill == &Skill::EXPLOSIONS) return "skill_explosion";
    if (skill == &Skill::HEALTH) return "skill_health";
    return "skill_luck";
}

} // namespace

void SkillsScreenView::rentArtifact() {
    const Artifact* artifact = screen().selectedArtifact();
    const ArtifactSpecVo* spec =
        artifact && gameItemsSpecModel ? gameItemsSpecModel->getArtifactSpecById(artifact->id()).get() : nullptr;
    if (!artifact || !spec) return;
    pendingArtifactId_ = artifact->id();
    const bool gold = spec->goldPriceForever() > 0;
    const std::string bonus = fmt::format("+{} {}", artifact->skillPoints(), text(skillKey(artifact->skill())));
    buyUI_->setCurrency(gold ? Currency::GOLD : Currency::SILVER)
        .setPrice(gold ? spec->goldPriceForever() : spec->silverPriceForever())
        .setArtifact(*artifact, screen().selectedArtifactIcon())
        .setCustomText(replacePlaceholder(text("artifact_buy_alert_text"), "skill", bonus));
    buyUI_->setFullPrice(gold ? spec->fullGoldPriceForever() : spec->fullSilverPriceForever())
        .setHasDiscount(spec->discountPercent() > 0);
    buyUI_->update();
    buyUI_->show();
    notify(SkillsScreenViewMessage::BUY_ALERT_SHOWN);
}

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

void SkillsScreenView::sellArtifact() {
    const Artifact* artifact = screen().selectedArtifact();
    const ArtifactSpecVo* spec =
        artifact && gameItemsSpecModel ? gameItemsSpecModel->getArtifactSpecById(artifact->id()).get() : nullptr;
    if (!artifact || !spec) return;
    pendingArtifactId_ = artifact->id();
    const bool gold = spec->goldSellPrice() > 0;
    sellUI_->setCurrency(gold ? Currency::GOLD : Currency::SILVER)
        .setPrice(gold ? spec->goldSellPrice() : spec->silverSellPrice())
        .setArtifact(*artifact, screen().selectedArtifactIcon());
    sellUI_->update();
    sellUI_->show();
    notify(SkillsScreenViewMessage::SELL_ALERT_SHOWN);
}

void SkillsScreenView::sellConfirmed() {
    const Artifact* artifact = Artifact::fromId(pendingArtifactId_);
    const ArtifactSpecVo* spec =
        gameItemsSpecModel ? gameItemsSpecModel->getArtifactSpecById(pendingArtifactId_).get() : nullptr;
    if (!artifact || !spec) return;
    Json& data = clearMappingData();
    if (artifact->skill()) data["skillId"] = artifact->skill()->id();
    data["itemId"] = pendingArtifactId_;
    data["operationType"] = std::string(BusinessOperationType::SELL_ARTIFACT.name());
    data["priceSilver"] = -spec->silverSellPrice();
    data["priceGold"] = -spec->goldSellPrice();
    notify(SkillsScreenViewMessage::SELL_ARTIFACT_CLICKED, data);
}

bool SkillsScreenView::tourStepComplete(const WizardStep& step) const {
    // Without a guided tour no step introduces the unlocked items: the snackbar does.
    if (!wizardModel) return true;
    return wizardModel->getStepModelImmutable(step).isComplete();
}

void SkillsScreenView::weaponUnlocked() {
    if (tourStepComplete(WizardStep::WEAPON_UNLOCK)) screen().showWeaponSnackbar();
}

void SkillsScreenView::armorUnlocked() {
    if (tourStepComplete(WizardStep::ARMOR_UNLOCK)) screen().showArmorSnackbar();
}

void SkillsScreenView::snackbarWeapons() {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    if (!profile || profile->latestUnlockedWeaponListImmutable().empty()) return;
    const int id = profile->latestUnlockedWeaponListImmutable().front()->id();
    Json& data = clearMappingData();
    data["stateName"] = "WEAPONS";
    data["weaponId"] = id;
    data["stateData"] = Json{{"weaponId", id}};
    notify(SkillsScreenViewMessage::WEAPONS_CLICKED, data);
}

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
