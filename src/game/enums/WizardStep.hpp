#pragma once
// The steps of the guided tour, in the order of the shipped tour script. Each constant's name is its step name
// in upper case; `stepName` is the name the script and the stored completion use.

#include "core/common/Enum.hpp"

#include <array>
#include <string>

namespace mrv {

class WizardStep final : public Enum {
public:
    static const WizardStep HELLO_1, HELLO_2, PLAY, PLAY_DM, PLAY_DM_ALL, SKILL_POINT_INFO, SKILL_POINT_BUTTON,
        SKILL_SCREEN_INFO, SKILL_SCREEN_INC_INFO, WEAPON_UPGRADE, WEAPON_UPGRADE_SELECT, WEAPON_UPGRADE_DESC,
        WEAPON_UNLOCK, WEAPON_UNLOCK_OPEN, WEAPON_UNLOCK_EQUIP, WEAPON_UNLOCK_BROWSE, ACHIEVEMENT_UNLOCK,
        ACHIEVEMENT_UNLOCK_OPEN, ACHIEVEMENT_UNLOCK_GET, ARMOR_UNLOCK, ARMOR_UNLOCK_OPEN, ARMOR_SCREEN_INFO,
        ARMOR_DEFENCE_INFO, ARTIFACTS_SCREEN_INFO, CONTEST_INFO, CONTEST_OPEN, CONTEST_DESC_INFO, CONTEST_DESC_INFO_2,
        CONTEST_DESC_INFO_3;

    /// The steps of the contest screen's help, in order.
    static const std::array<const WizardStep*, 3> CONTEST_SCREEN_STEP_LIST;

    /// The lower-case step name, e.g. "hello_1".
    constexpr std::string_view stepName() const { return stepName_; }

    /// Throws std::invalid_argument "Invalid wizard step name: <name>" for an unknown name.
    static const WizardStep& fromName(std::string_view stepName);
    /// Null for an unknown name.
    static const WizardStep* find(std::string_view stepName);

private:
    constexpr WizardStep(std::string_view name, std::string_view stepName)
        : Enum(name)
        , stepName_(stepName) {}

    std::string_view stepName_;
};

#define MRV_WIZARD_STEP(NAME, step) inline constexpr WizardStep WizardStep::NAME{#NAME, step};
MRV_WIZARD_STEP(HELLO_1, "hello_1")
MRV_WIZARD_STEP(HELLO_2, "hello_2")
MRV_WIZARD_STEP(PLAY, "play")
MRV_WIZARD_STEP(PLAY_DM, "play_dm")
MRV_WIZARD_STEP(PLAY_DM_ALL, "play_dm_all")
MRV_WIZARD_STEP(SKILL_POINT_INFO, "skill_point_info")
MRV_WIZARD_STEP(SKILL_POINT_BUTTON, "skill_point_button")
MRV_WIZARD_STEP(SKILL_SCREEN_INFO, "skill_screen_info")
MRV_WIZARD_STEP(SKILL_SCREEN_INC_INFO, "skill_screen_inc_info")
MRV_WIZARD_STEP(WEAPON_UPGRADE, "weapon_upgrade")
MRV_WIZARD_STEP(WEAPON_UPGRADE_SELECT, "weapon_upgrade_select")
MRV_WIZARD_STEP(WEAPON_UPGRADE_DESC, "weapon_upgrade_desc")
MRV_WIZARD_STEP(WEAPON_UNLOCK, "weapon_unlock")
MRV_WIZARD_STEP(WEAPON_UNLOCK_OPEN, "weapon_unlock_open")
MRV_WIZARD_STEP(WEAPON_UNLOCK_EQUIP, "weapon_unlock_equip")
MRV_WIZARD_STEP(WEAPON_UNLOCK_BROWSE, "weapon_unlock_browse")
MRV_WIZARD_STEP(ACHIEVEMENT_UNLOCK, "achievement_unlock")
MRV_WIZARD_STEP(ACHIEVEMENT_UNLOCK_OPEN, "achievement_unlock_open")
MRV_WIZARD_STEP(ACHIEVEMENT_UNLOCK_GET, "achievement_unlock_get")
MRV_WIZARD_STEP(ARMOR_UNLOCK, "armor_unlock")
MRV_WIZARD_STEP(ARMOR_UNLOCK_OPEN, "armor_unlock_open")
MRV_WIZARD_STEP(ARMOR_SCREEN_INFO, "armor_screen_info")
MRV_WIZARD_STEP(ARMOR_DEFENCE_INFO, "armor_defence_info")
MRV_WIZARD_STEP(ARTIFACTS_SCREEN_INFO, "artifacts_screen_info")
MRV_WIZARD_STEP(CONTEST_INFO, "contest_info")
MRV_WIZARD_STEP(CONTEST_OPEN, "contest_open")
MRV_WIZARD_STEP(CONTEST_DESC_INFO, "contest_desc_info")
MRV_WIZARD_STEP(CONTEST_DESC_INFO_2, "contest_desc_info_2")
MRV_WIZARD_STEP(CONTEST_DESC_INFO_3, "contest_desc_info_3")
#undef MRV_WIZARD_STEP

inline constexpr std::array<const WizardStep*, 3> WizardStep::CONTEST_SCREEN_STEP_LIST{
    &CONTEST_DESC_INFO, &CONTEST_DESC_INFO_2, &CONTEST_DESC_INFO_3};

} // namespace mrv
