/*
 * Turns the lower-case name of a tour step into its shared constant by searching one table from
 * front to back; one lookup answers null for an unknown name, and the other is built on it and
 * throws instead.
 */
#include "game/enums/WizardStep.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// The size is written by hand, so a step added to the class needs an entry here and a higher
// count, or no lookup finds it. A count above the number of entries would leave null pointers that
// the search dereferences.
constexpr std::array<const WizardStep*, 29> kSteps{
    &WizardStep::HELLO_1,
    &WizardStep::HELLO_2,
    &WizardStep::PLAY,
    &WizardStep::PLAY_DM,
    &WizardStep::PLAY_DM_ALL,
    &WizardStep::SKILL_POINT_INFO,
    &WizardStep::SKILL_POINT_BUTTON,
    &WizardStep::SKILL_SCREEN_INFO,
    &WizardStep::SKILL_SCREEN_INC_INFO,
    &WizardStep::WEAPON_UPGRADE,
    &WizardStep::WEAPON_UPGRADE_SELECT,
    &WizardStep::WEAPON_UPGRADE_DESC,
    &WizardStep::WEAPON_UNLOCK,
    &WizardStep::WEAPON_UNLOCK_OPEN,
    &WizardStep::WEAPON_UNLOCK_EQUIP,
    &WizardStep::WEAPON_UNLOCK_BROWSE,
    &WizardStep::ACHIEVEMENT_UNLOCK,
    &WizardStep::ACHIEVEMENT_UNLOCK_OPEN,
    &WizardStep::ACHIEVEMENT_UNLOCK_GET,
    &WizardStep::ARMOR_UNLOCK,
    &WizardStep::ARMOR_UNLOCK_OPEN,
    &WizardStep::ARMOR_SCREEN_INFO,
    &WizardStep::ARMOR_DEFENCE_INFO,
    &WizardStep::ARTIFACTS_SCREEN_INFO,
    &WizardStep::CONTEST_INFO,
    &WizardStep::CONTEST_OPEN,
    &WizardStep::CONTEST_DESC_INFO,
    &WizardStep::CONTEST_DESC_INFO_2,
    &WizardStep::CONTEST_DESC_INFO_3,
};

} // namespace

// The match is exact and case-sensitive: "play_dm" finds PLAY_DM, while "PLAY_DM" gives null.
const WizardStep* WizardStep::find(std::string_view stepName) {
    for (const WizardStep* step : kSteps)
        if (step->stepName() == stepName) return step;
    return nullptr;
}

const WizardStep& WizardStep::fromName(std::string_view stepName) {
    if (const WizardStep* step = find(stepName)) return *step;
    throw std::invalid_argument("Invalid wizard step name: " + std::string(stepName));
}

} // namespace mrv
