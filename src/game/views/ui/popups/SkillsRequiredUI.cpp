/*
 * Compares the player's skill levels with required ones, one SkillGroup per skill. The setters
 * store levels in rows_, and update() pushes them into the groups and picks the title icon from
 * the overall result. The Skill enum, rows_ and kSkillRows share one order, which ties a level to
 * its icon, name and message. init() has to run before a player's level is set, since that call
 * reveals a group which init() creates.
 */
#include "game/views/ui/popups/SkillsRequiredUI.hpp"

#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

#include <fmt/format.h>

namespace mrv {

namespace {

// The constant half of a row, found by the same index as the changing half in rows_. The message
// is held by pointer to a static constant, so it stays valid for listeners that keep it.
struct SkillRow {
    std::string_view iconStyle;
    const char* nameKey;
    const MessageType* message;
};

// In the order of the rows: accuracy, strength, explosions, defence.
const SkillRow kSkillRows[] = {
    {ButtonStyleName::PRECISION_SKILL, "skill_accuracy", &SkillsRequiredUIMessage::ACCURACY_CLICKED},
    {ButtonStyleName::STRENGTH_SKILL, "skill_strength", &SkillsRequiredUIMessage::STRENGTH_CLICKED},
    {ButtonStyleName::EXPLOSIVES_SKILL, "skill_explosion", &SkillsRequiredUIMessage::EXPLOSIONS_CLICKED},
    {ButtonStyleName::DEFENCE_SKILL, "skill_defence", &SkillsRequiredUIMessage::DEFENCE_CLICKED},
};

constexpr const char* kMetIcon = "Weapons/weapon-stat-info-btn.png";
constexpr const char* kShortIcon = "Weapons/skill-alert-popup-icon.png";

} // namespace

SkillGroup::SkillGroup(std::string_view iconStyle) {
    setLayout(std::make_shared<AnchorLayout>());
    icon_ = std::make_shared<Button>();
    icon_->setStyleName(std::string(iconStyle));
    icon_->setLayoutData(std::make_shared<AnchorLayoutData>());
    minimum_ = label(LabelStyleName::MIN_SKILL);
    player_ = label(LabelStyleName::USER_SKILL);
    name_ = label(LabelStyleName::SKILL_NAME);
    // The minimum is a badge on the icon's lower right corner, in the square's corner beside the round icon
    // so that the big digits cover none of it (the label's own leading lies over the corner); the player's level
    // follows it, the name lies below.
    auto minData = std::make_shared<AnchorLayoutData>();
    // The anchors are plain pointers to sibling controls, which the group's own members keep
    // alive. The negative offsets pull the badge back over the icon, 3 points across and 9 points
    // up.
    minData->leftAnchor = icon_.get();
    minData->left = -3;
    minData->topAnchor = icon_.get();
    minData->top = -9;
    minimum_->setLayoutData(minData);
    auto playerData = std::make_shared<AnchorLayoutData>();
    playerData->leftAnchor = minimum_.get();
    playerData->left = 2;
    playerData->verticalCenterAnchor = minimum_.get();
    playerData->verticalCenter = 0;
    player_->setLayoutData(playerData);
    auto nameData = std::make_shared<AnchorLayoutData>();
    // The name hangs below the level label but starts at the group's left edge, so the width of
    // the numbers does not shift it.
    nameData->topAnchor = player_.get();
    nameData->top = 0;
    nameData->left = 0;
    name_->setLayoutData(nameData);
    addChild(icon_);
    addChild(minimum_);
    addChild(player_);
    addChild(name_);
}

// Reaching the minimum exactly is enough: 5 needed and 5 held leaves the labels enabled, while 4
// held disables all three, which selects their warning look. The icon is left enabled, so a skill
// that falls short can still be pressed.
void SkillGroup::set(int required, int player) {
    minimum_->setText(std::to_string(required));
    player_->setText(fmt::format("({})", player));
    const bool met = player >= required;
    for (auto* l : {minimum_.get(), player_.get(), name_.get()})
        l->setEnabled(met);
}

void SkillGroup::setSkillName(const std::string& name) { name_->setText(name); }

std::shared_ptr<LayoutGroup> SkillsRequiredUI::createContentGroup() {
    auto content = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 20;
    row->mainAlign = Align::Center;
    row->crossAlign = Align::Center;
    content->setLayout(row);
    return content;
}

void SkillsRequiredUI::init() {
    AbstractPopupUI::init();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].group = std::make_shared<SkillGroup>(kSkillRows[i].iconStyle);
        // Each group starts invisible and outside the layout, so the row centres just the skills
        // that were given a player's level.
        rows_[i].group->setVisible(false);
        rows_[i].group->setIncludeInLayout(false);
        contentGroup->addChild(rows_[i].group);
        // Copied into a local so that the lambda captures the pointer itself and not the loop
        // index.
        const MessageType* message = kSkillRows[i].message;
        rowListeners_.push_back(rows_[i].group->icon().on(events::Triggered, [this, message](Event&) {
            dispatchMessage(*message);
            close();
        }));
    }
    // OK has no action of its own, hence the empty callback.
    addButton({}, std::string("alert_common_ok"));
}

void SkillsRequiredUI::dispose() {
    // These listeners call back into the popup, so they go before the base class is disposed.
    rowListeners_.clear();
    AbstractPopupUI::dispose();
}

// Skill values double as array indexes, so DEFENCE, the fourth, reaches rows_[3]. The numbers on
// screen change at the next update().
SkillsRequiredUI& SkillsRequiredUI::setPlayer(Skill skill, int level) {
    Row& row = rows_[skill];
    row.player = level;
    row.shown = true;
    row.group->setVisible(true);
    row.group->setIncludeInLayout(true);
    return *this;
}

// Stores the minimum without revealing the row; that is left to setPlayer().
SkillsRequiredUI& SkillsRequiredUI::setRequired(Skill skill, int level) {
    rows_[skill].required = level;
    return *this;
}

void SkillsRequiredUI::localize() {
    titleLabel->setText(text("weapons_screen_skills_title"));
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].group->setSkillName(text(kSkillRows[i].nameKey));
}

AbstractUIComponent& SkillsRequiredUI::update() {
    AbstractPopupUI::update();
    // Hidden rows hold 0 and 0, so they never count against the player.
    bool allMet = true;
    // One row that falls short settles the title icon: 6 of 5 and 2 of 3 together give the alert
    // icon. Each row is still refreshed, since set() runs before the test.
    for (Row& row : rows_) {
        row.group->set(row.required, row.player);
        allMet = allMet && row.player >= row.required;
    }
    titleIconStyle_ = allMet ? kMetIcon : kShortIcon;
    setTitleIconStyleName(titleIconStyle_);
    return *this;
}

} // namespace mrv
