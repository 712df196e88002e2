/*
 * Runs the skills screen, whose two tabs show either the selected skill or the artifacts that
 * belong to it. The selected item in the bottom row drives everything: the panel, the artifact
 * cards and the picture are all derived from it. The update method copies values from the profile
 * into the items and then refreshes the panel, which in turn refreshes the cards. Buttons change
 * no profile data; they dispatch messages, and new values appear with the next update. A snackbar
 * over the bars announces unlocked weapons or armor, governed by one timer and one tween.
 */
#include "game/views/ui/lobby/SkillsScreenUI.hpp"

#include "devkit/timer/Timer.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/ArtifactItemUI.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Runtime.hpp"

#include <filesystem>
#include <fmt/format.h>

namespace mrv {

namespace {

// Number of squares in the level bar; updatePanel indexes steps_ from 0 to 9 with it, so steps_
// needs at least that many entries.
constexpr int kStepCount = 10;
/// The skill items' row: as high as an item of the theme.
constexpr double kItemsHeight = 78;
// Height of the points bar, which sits directly on top of the items' row.
constexpr double kBarHeight = 26;
/// What the screen listens to on each artifact card: its tap, its buy and its sell.
constexpr std::ptrdiff_t kCardListeners = 3;
// Shared by the snackbar's way in and its way out.
constexpr double kFadeSeconds = 0.2;
constexpr double kRise = 5;
// Resting distance of the snackbar from the bottom: 78 for the items, 26 for the points bar and a
// gap of 12 make 116.
constexpr double kSnackbarBottom = kItemsHeight + kBarHeight + 12;

// The order of the entries is the order on screen, and the select methods for single skills rely
// on it by index, so moving an entry means changing them too. The second picture is the footer's
// icon and may be empty. The closing number is the footer factor explained at footerValue.
const std::array<SkillItemGroup::Spec, 6>& skillSpecs() {
    static const std::array<SkillItemGroup::Spec, 6> specs = {{
        {&Skill::HEALTH, "Skills/Skill_icons/health-skill-icon.png", "Skills/health-small-icon.png", "skill_health",
         "skill_health_footer", "skill_health_desc", "health-skill-image.png", -1},
        {&Skill::DEFENCE, "Skills/Skill_icons/defence-skill-icon.png", "Skills/defence-small-icon.png", "skill_defence",
         "skill_defence_footer", "skill_defence_desc", "defence-skill-image.png", 3},
        {&Skill::ACCURACY, "Skills/Skill_icons/precision-skill-icon.png", "", "skill_accuracy", "skill_accuracy_footer",
         "skill_accuracy_desc", "precision-skill-image.png", 2},
        {&Skill::STRENGTH, "Skills/Skill_icons/strength-skill-icon.png", "", "skill_strength", "skill_strength_footer",
         "skill_strength_desc", "strength-skill-image.png", 0},
        {&Skill::EXPLOSIONS, "Skills/Skill_icons/explosives-skill-icon.png", "", "skill_explosion",
         "skill_explosion_footer", "skill_explosion_desc", "explosive-skill-image.png", 2},
        {&Skill::LUCK, "Skills/Skill_icons/luck-skill-icon.png", "Skills/luck-small-icon.png", "skill_luck",
         "skill_luck_footer", "skill_luck_desc", "luck-skill-image.png", 1},
    }};
    return specs;
}

// The fields stand in the order in which valuesOf fills them and setValues takes them; all are
// int, so a swap would compile unnoticed.
struct SkillValues {
    int total, artifact, base;
};

// Skills are compared by address, so the argument must be one of the shared Skill constants, not a
// copy. Whatever matches none of the first five is answered with the values for luck.
SkillValues valuesOf(const SkillsModel& s, const Skill& skill) {
    if (&skill == &Skill::HEALTH) return {s.health(), s.artifactHealth(), s.charHealth()};
    if (&skill == &Skill::DEFENCE) return {s.defence(), s.artifactDefence(), s.charDefence()};
    if (&skill == &Skill::ACCURACY) return {s.accuracy(), s.artifactAccuracy(), s.charAccuracy()};
    if (&skill == &Skill::STRENGTH) return {s.strength(), s.artifactStrength(), s.charStrength()};
    if (&skill == &Skill::EXPLOSIONS) return {s.explosions(), s.artifactExplosions(), s.charExplosions()};
    return {s.luck(), s.artifactLuck(), s.charLuck()};
}

} // namespace

// ---- SkillItemGroup ----

SkillItemGroup::SkillItemGroup(const Spec& spec)
    : spec_(spec) {
    // The theme gives the item its size.
    setStyleName(std::string(LayoutGroupStyleName::SKILL_ITEM));
    setLayout(std::make_shared<AnchorLayout>());
    // Added first so that it lies under the texts, and made invisible through its alpha until
    // setSelected raises it.
    highlight_ = picture("General/gui-overlay-white-2-2-2x2.png");
    highlight_->setLayoutData(anchored(0, 0, 0, 0));
    highlight_->setAlpha(0);
    addChild(highlight_);
    // Each item draws a divider at its left edge only; the screen's init closes the row with one
    // more after the last item.
    auto divider = picture("General/equipment-divisor-0-2x2x2.png");
    divider->setExplicitWidth(2);
    divider->setLayoutData(anchored(0, {}, 0, 0));
    addChild(divider);
    auto top = std::make_shared<LayoutGroup>();
    auto topRow = std::make_shared<HorizontalLayout>();
    topRow->gap = 4;
    topRow->crossAlign = Align::Center;
    top->setLayout(topRow);
    top->setTouchable(false);
    auto topData = anchored(4, {}, {}, {});
    topData->horizontalCenter = 0;
    top->setLayoutData(topData);
    auto icon = picture(spec.icon);
    icon->setScale(0.6);
    top->addChild(icon);
    value_ = label(LabelStyleName::SKILL_ITEM_VALUE);
    top->addChild(value_);
    addChild(top);
    name_ = label(LabelStyleName::SKILL_ITEM_NAME);
    // A translated name that is too long for the item is cut with an ellipsis instead of running
    // into its neighbour.
    name_->setEllipsis(true);
    name_->setLayoutData(anchored({}, 4, 4, 4));
    addChild(name_);
    // Added last and stretched over the whole item, so a touch anywhere on it reaches this button,
    // which the screen listens to.
    button_ = std::make_shared<Button>();
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(button_);
}

// Only the total is shown on the item itself. The artifact and base parts are kept for the panel,
// which reads them back through the getters.
void SkillItemGroup::setValues(int total, int artifact, int base) {
    total_ = total;
    artifact_ = artifact;
    base_ = base;
    value_->setText(std::to_string(total));
}

// A negative factor gives an absolute figure, 100 plus 10 for each point, so a total of 4 reads
// "140". Factor 0 gives no text. Otherwise the result is a percentage: factor 3 with a total of 4
// reads "+12%", and a total of 0 reads "0%" without the plus sign.
std::string SkillItemGroup::footerValue() const {
    if (spec_.footerFactor < 0) return std::to_string(100 + 10 * total_);
    if (spec_.footerFactor == 0) return std::string();
    if (total_ == 0) return "0%";
    return fmt::format("+{}%", spec_.footerFactor * total_);
}

void SkillItemGroup::setName(const std::string& name) { name_->setText(name); }

// Changes only this item's look; clearing the previous item is left to the caller, as selectItem
// does.
void SkillItemGroup::setSelected(bool selected) {
    selected_ = selected;
    highlight_->setAlpha(selected ? 1 : 0);
    name_->setStyleName(
        std::string(selected ? LabelStyleName::SKILL_ITEM_NAME_SELECTED : LabelStyleName::SKILL_ITEM_NAME));
    value_->setStyleName(
        std::string(selected ? LabelStyleName::SKILL_ITEM_VALUE_SELECTED : LabelStyleName::SKILL_ITEM_VALUE));
}

// ---- SkillsScreenUI ----

SkillsScreenUI::SkillsScreenUI() = default;

SkillsScreenUI::~SkillsScreenUI() = default;

// Null when there is no user model or it has no current profile; the callers here test for that
// before reading.
const ProfileModel* SkillsScreenUI::profile() const {
    return userModel ? userModel->currentProfileImmutable() : nullptr;
}

std::string SkillsScreenUI::assetFile(const std::string& relative) const {
    // "./" names the application's folder, whatever the working directory.
    std::filesystem::path base = *baseAssetsPath;
    // A base of "./data" with "ui/skills/a.png" becomes data/ui/skills/a.png under the
    // application's folder. An absolute base is used as it stands. The path is tidied as text
    // only, without looking at the disk.
    if (base.is_relative()) base = Runtime::appFolder() / base;
    return (base / relative).lexically_normal().string();
}

// The tabs from createTitleGroupItems must exist before selectTab is reached further down. The
// order in which the parts are added is also their drawing order, which is why the snackbar is
// built last and lies over the rest.
void SkillsScreenUI::init() {
    AbstractTitleLobbyScreenUIComponent::init();
    // A single round of SNACKBAR_MS; its end fades the snackbar out. A start while it runs is
    // avoided in showSnackbar.
    snackbarTimer_ = std::make_unique<Timer>(animationClock(), SNACKBAR_MS, 1);
    listeners_.push_back(snackbarTimer_->on(TimerEvent::TIMER_COMPLETE, [this](Event&) { hideSnackbar(true); }));
    // The two tabs name the screen.
    titleIcon->setVisible(false);
    titleLabel->setVisible(false);
    LayoutGroup& area = content();

    picture_ = std::make_shared<ImageLoader>();
    picture_->setTouchable(false);
    // The picture at its own size (drawn at 1.25 pixels a point), centred in the left half over the bars.
    auto pictureArea = std::make_shared<LayoutGroup>();
    pictureArea->setLayout(std::make_shared<AnchorLayout>());
    pictureArea->setTouchable(false);
    // The bottom margin of 110 is both bars, 78 and 26, plus 6. The panel and the artifact list
    // use the same margins on the other side, so the two halves line up.
    auto areaData = anchored(6, {}, kItemsHeight + kBarHeight + 6, 8);
    areaData->percentWidth = 48;
    pictureArea->setLayoutData(areaData);
    auto pictureData = std::make_shared<AnchorLayoutData>();
    pictureData->horizontalCenter = 0;
    pictureData->verticalCenter = 0;
    picture_->setLayoutData(pictureData);
    picture_->setTextureScale(1.25);
    pictureArea->addChild(picture_);
    area.addChild(pictureArea);
    // The picture is made transparent before each new file is requested, and it fades in only once
    // the file has loaded, so a half-ready or outdated image is not seen.
    listeners_.push_back(picture_->on(events::Complete, [this](Event&) {
        if (!pictureFade_) pictureFade_ = std::make_unique<Tween>(picture_, 0.25);
        pictureFade_->reset(picture_, 0.25).fadeTo(1);
        if (FrameClock* clock = uiClock()) clock->add(*pictureFade_);
    }));

    buildPanel(area);
    buildPointsBar(area);

    // The items side by side in the middle of the dark strip; on a narrow stage they scroll sideways.
    skillRow_ = std::make_shared<ScrollContainer>();
    skillRow_->setName("skillsScreen.skillRow");
    skillRow_->setStyleName(std::string(ScrollContainerStyleName::SKILLS));
    skillRow_->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    skillRow_->setVerticalScrollPolicy(ScrollPolicy::Off);
    skillRow_->setCenterShortContent(true);
    auto rowLayout = std::make_shared<HorizontalLayout>();
    rowLayout->crossAlign = Align::Center;
    skillRow_->setLayout(rowLayout);
    skillRow_->setLayoutData(anchored({}, 0, 0, 0));
    skillRow_->setExplicitHeight(kItemsHeight);
    for (const auto& spec : skillSpecs()) {
        auto item = std::make_shared<SkillItemGroup>(spec);
        // The listener keeps a plain pointer to the item; items_ owns the item, and dispose clears
        // the listeners.
        SkillItemGroup* raw = item.get();
        listeners_.push_back(item->button().on(events::Triggered, [this, raw](Event&) { selectItem(*raw); }));
        skillRow_->addItem(item);
        items_.push_back(item);
    }
    // The closing edge of the row, since the items draw their left edges only. It gets an explicit
    // height because nothing stretches it here.
    auto lastDivider = picture("General/equipment-divisor-0-2x2x2.png");
    lastDivider->setExplicitWidth(2);
    lastDivider->setExplicitHeight(kItemsHeight);
    skillRow_->addItem(lastDivider);
    area.addChild(skillRow_);

    buildSnackbar(area);

    // The first item is selected directly, without selectItem, as there is no earlier selection to
    // clear and no snackbar to close.
    current_ = items_.front().get();
    current_->setSelected(true);
    selectTab(*skillsTab_);
    // A spare card that is not added to the screen; selectedArtifactIcon fills it and hands it
    // out. localize and hide use it without a null test, so it has to be made here.
    copyCard_ = std::make_shared<ArtifactItemUI>(texturesNames.get());
    copyCard_->hideActionButton();
    updatePanel();
}

void SkillsScreenUI::createTitleGroupItems() {
    AbstractTitleLobbyScreenUIComponent::createTitleGroupItems();
    skillsTab_ = createTitleBtn();
    artifactsTab_ = createTitleBtn();
    // Named for the test driver.
    skillsTab_->setName("skillsScreen.skillsTab");
    artifactsTab_->setName("skillsScreen.artifactsTab");
    titleButtonsGroup->addChild(skillsTab_);
    titleButtonsGroup->addChild(artifactsTab_);
}

// Listeners are told last, when the tab and the picture already match the player's choice.
void SkillsScreenUI::titleBtnClicked(ToggleButton& tab) {
    // The cards keep their selection: coming back to the tab shows the card chosen before.
    selectTab(tab);
    updatePicture();
    dispatchMessage(SkillsScreenUIMessage::TITLE_BUTTON_CLICKED);
}

// The bar rests on the items' row, hence the bottom margin of kItemsHeight. Its background and the
// presence of the experience bar are decided later in update.
void SkillsScreenUI::buildPointsBar(LayoutGroup& area) {
    pointsBar_ = std::make_shared<LayoutGroup>();
    pointsBar_->setLayout(std::make_shared<AnchorLayout>());
    pointsBar_->setLayoutData(anchored({}, 0, kItemsHeight, 0));
    pointsBar_->setExplicitHeight(kBarHeight);
    area.addChild(pointsBar_);
    auto left = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 6;
    row->crossAlign = Align::Center;
    left->setLayout(row);
    auto leftData = anchored({}, {}, {}, 10);
    leftData->verticalCenter = 0;
    left->setLayoutData(leftData);
    pointsIcon_ = picture("Skills/skill-point-icon.png");
    pointsLabel_ = label(LabelStyleName::SKILL_POINTS);
    pointsValue_ = label(LabelStyleName::SKILL_POINTS);
    pointsValue_->setName("skillsScreen.points");
    left->addChild(pointsIcon_);
    left->addChild(pointsLabel_);
    left->addChild(pointsValue_);
    pointsBar_->addChild(left);
    expBar_ = std::make_shared<ProgressBar>();
    expBar_->setStyleName(std::string(ProgressBarStyleName::SKILL_POINTS_BAR));
    expBar_->setMinimum(0);
    // Beside the points, which stay shown over the black bar.
    auto expData = anchored({}, 44, {}, 10);
    expData->leftAnchor = left.get();
    expData->verticalCenter = 0;
    expBar_->setLayoutData(expData);
    pointsBar_->addChild(expBar_);
    info_ = std::make_shared<Button>();
    info_->setStyleName(std::string(ButtonStyleName::SKILL_POINTS_INFO));
    auto infoData = anchored({}, 8, {}, {});
    infoData->verticalCenter = 0;
    info_->setLayoutData(infoData);
    listeners_.push_back(
        info_->on(events::Triggered, [this](Event&) { dispatchMessage(SkillsScreenUIMessage::SHOW_INFO); }));
    pointsBar_->addChild(info_);
}

// Creates the skill panel and the artifact list with equal margins and width, so they occupy the
// same place; selectTab shows one of them at a time.
void SkillsScreenUI::buildPanel(LayoutGroup& area) {
    auto right = anchored(6, 8, kItemsHeight + kBarHeight + 6, {});
    right->percentWidth = 48;

    panel_ = std::make_shared<LayoutGroup>();
    panel_->setStyleName("Skills/skills-white-bg-12-12-2x2.png");
    panel_->setLayout(std::make_shared<AnchorLayout>());
    panel_->setLayoutData(right);
    area.addChild(panel_);
    skillName_ = label(LabelStyleName::SKILL_INC_DEC_NAME);
    skillName_->setLayoutData(anchored(10, {}, {}, 12));
    panel_->addChild(skillName_);
    auto levelRow = std::make_shared<LayoutGroup>();
    auto levelLayout = std::make_shared<HorizontalLayout>();
    levelLayout->gap = 4;
    levelLayout->crossAlign = Align::End;
    levelRow->setLayout(levelLayout);
    levelRow->setLayoutData(anchored(12, 12, {}, {}));
    levelLabel_ = label(LabelStyleName::SKILL_INC_DEC_LEVEL_LABEL);
    levelValue_ = label(LabelStyleName::SKILL_INC_DEC_LEVEL_VALUE);
    levelRow->addChild(levelLabel_);
    levelRow->addChild(levelValue_);
    panel_->addChild(levelRow);

    auto stepsRow = std::make_shared<LayoutGroup>();
    auto stepsLayout = std::make_shared<HorizontalLayout>();
    stepsLayout->gap = 2;
    stepsLayout->crossAlign = Align::Center;
    stepsRow->setLayout(stepsLayout);
    // This button and the increase button only send messages. The squares between them change when
    // update brings the new base value.
    decrease_ = std::make_shared<Button>();
    decrease_->setStyleName(std::string(ButtonStyleName::SKILL_DECREASE));
    listeners_.push_back(
        decrease_->on(events::Triggered, [this](Event&) { dispatchMessage(SkillsScreenUIMessage::DECREASE); }));
    stepsRow->addChild(decrease_);
    // The squares start black; updatePanel recolours them through their style names.
    for (auto& step : steps_) {
        step = picture("Skills/skill-bar-black.png");
        stepsRow->addChild(step);
    }
    increase_ = std::make_shared<Button>();
    increase_->setStyleName(std::string(ButtonStyleName::SKILL_INCREASE));
    listeners_.push_back(
        increase_->on(events::Triggered, [this](Event&) { dispatchMessage(SkillsScreenUIMessage::INCREASE); }));
    stepsRow->addChild(increase_);
    auto stepsData = anchored(40, {}, {}, {});
    stepsData->horizontalCenter = 0;
    stepsRow->setLayoutData(stepsData);
    panel_->addChild(stepsRow);

    description_ = label(LabelStyleName::SKILL_SELECTED_DESCRIPTION);
    description_->setWordWrap(true);
    // Hangs 8 below the row of squares and keeps 34 free at the bottom, where the footer lies.
    auto descriptionData = anchored(8, 12, 34, 12);
    descriptionData->topAnchor = stepsRow.get();
    description_->setLayoutData(descriptionData);
    panel_->addChild(description_);

    footer_ = std::make_shared<LayoutGroup>();
    auto footerLayout = std::make_shared<HorizontalLayout>();
    footerLayout->gap = 6;
    footerLayout->crossAlign = Align::Center;
    footer_->setLayout(footerLayout);
    footer_->setLayoutData(anchored({}, {}, 8, 12));
    // A plain group whose image is set through its style name, so one object can serve every skill
    // that has a footer icon.
    footerIcon_ = std::make_shared<LayoutGroup>();
    footerValue_ = label(LabelStyleName::SKILL_FOOTER_VALUE);
    footerName_ = label(LabelStyleName::SKILL_FOOTER_NAME);
    footer_->addChild(footerIcon_);
    footer_->addChild(footerValue_);
    footer_->addChild(footerName_);
    panel_->addChild(footer_);

    // The visible cards share the list's height.
    artifactList_ = std::make_shared<ScrollContainer>();
    artifactList_->setStyleName(std::string(ScrollContainerStyleName::ARTIFACTS));
    // Scrolling is off in both directions because the layout divides the available height among
    // the cards.
    artifactList_->setHorizontalScrollPolicy(ScrollPolicy::Off);
    artifactList_->setVerticalScrollPolicy(ScrollPolicy::Off);
    auto listLayout = std::make_shared<VerticalLayout>();
    listLayout->gap = 4;
    listLayout->crossAlign = Align::Justify;
    listLayout->distribute = true;
    artifactList_->setLayout(listLayout);
    auto listData = anchored(6, 8, kItemsHeight + kBarHeight + 6, {});
    listData->percentWidth = 48;
    artifactList_->setLayoutData(listData);
    area.addChild(artifactList_);
}

void SkillsScreenUI::buildSnackbar(LayoutGroup& area) {
    snackbar_ = std::make_shared<LayoutGroup>();
    snackbar_->setStyleName(std::string(LayoutGroupStyleName::ITEM_UNLOCKED_SNACKBAR));
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 8;
    row->padding = {6, 8, 6, 8};
    row->crossAlign = Align::Center;
    snackbar_->setLayout(row);
    // The layout data is kept in a member because the snackbar is moved by changing its bottom
    // distance.
    snackbarData_ = anchored({}, {}, kSnackbarBottom, {});
    snackbarData_->horizontalCenter = 0;
    snackbar_->setLayoutData(snackbarData_);
    snackbar_->addChild(picture("Profile/notification-new-40.png"));
    snackbarText_ = label(LabelStyleName::SKILL_SNACKBAR_LIST);
    snackbarText_->setMaxWidth(360);
    snackbarText_->setWordWrap(true);
    snackbar_->addChild(snackbarText_);
    snackbarButton_ = std::make_shared<Button>();
    snackbarButton_->setStyleName(std::string(ButtonStyleName::POPUP_GREEN));
    // One button serves both kinds of announcement; the flag is read at the moment of the press,
    // so it follows the message shown last.
    listeners_.push_back(snackbarButton_->on(events::Triggered, [this](Event&) {
        dispatchMessage(snackbarWeapons_ ? SkillsScreenUIMessage::WEAPONS_CLICKED
                                         : SkillsScreenUIMessage::ARMORS_CLICKED);
    }));
    snackbar_->addChild(snackbarButton_);
    snackbar_->setVisible(false);
    area.addChild(snackbar_);
}

// The timer and tweens stop first, because their callbacks touch the snackbar and the picture. The
// listeners go next, so that nothing calls back into the screen while the cards are being disposed
// of.
void SkillsScreenUI::dispose() {
    if (snackbarTimer_) snackbarTimer_->reset();
    for (Tween* tween : {pictureFade_.get(), snackbarTween_.get()})
        if (tween && uiClock()) uiClock()->remove(*tween);
    listeners_.clear();
    cardListeners_.clear();
    for (auto& card : cards_)
        card->dispose();
    cards_.clear();
    if (copyCard_) copyCard_->dispose();
    AbstractTitleLobbyScreenUIComponent::dispose();
}

// Cards may run timers of their own, so these are stopped on every card and on the spare one while
// the screen is out of sight.
AbstractUIComponent& SkillsScreenUI::hide() {
    for (auto& card : cards_)
        card->stopAllTimers();
    copyCard_->stopAllTimers();
    AbstractTitleLobbyScreenUIComponent::hide();
    return *this;
}

// The fixed captions are set here; texts that depend on the selected skill, and the names of the
// cards, are renewed by the closing updatePanel.
void SkillsScreenUI::localize() {
    skillsTab_->setLabel(text("skills_screen_title"));
    artifactsTab_->setLabel(text("skills_screen_artifacts_button"));
    for (auto& item : items_)
        item->setName(text(item->spec().nameKey));
    pointsLabel_->setText(text("skills_screen_label"));
    levelLabel_->setText(text("skills_screen_level"));
    snackbarButton_->setLabel(text("skill_shop_button_text"));
    const std::string discount = text("discount_units_left");
    for (auto& card : cards_)
        card->setDiscountCountLeftText(discount);
    copyCard_->setDiscountCountLeftText(discount);
    updatePanel();
}

// Without a profile the screen keeps what it showed before. With one, the items receive their
// values before updatePanel runs, because the panel reads them from the selected item.
AbstractTitleLobbyScreenUIComponent& SkillsScreenUI::update() {
    AbstractTitleLobbyScreenUIComponent::update();
    const ProfileModel* p = profile();
    if (!p) return *this;
    const SkillsModel& skills = p->skillsModelImmutable();
    for (auto& item : items_) {
        const SkillValues v = valuesOf(skills, item->skill());
        item->setValues(v.total, v.artifact, v.base);
    }
    // Unspent points give the bar its other background and hide the experience bar; with no points
    // left, the experience bar is shown instead.
    const bool pointsLeft = p->skillPoints() > 0;
    pointsBar_->setStyleName(pointsLeft ? "Weapons/weapon-level-bar-2-0-2x8.png" : "Profile/black-2-2-2x2.png");
    pointsValue_->setText(std::to_string(p->skillPoints()));
    expBar_->setMaximum(p->nextLevelExp());
    expBar_->setValue(p->exp());
    place(*expBar_, !pointsLeft);
    // At the highest level the info button disappears.
    place(*info_, p->level() < p->maxLevel());
    updatePanel();
    // A null icon takes the discount mark off the tab again once no artifact is discounted.
    artifactsTab_->setIcon(p->hasArtifactDiscounts() ? picture("Profile/discount.png") : nullptr);
    return *this;
}

// Redraws everything that depends on the selected skill. With a base of 4 and 2 from an artifact
// the level reads "4+2"; without an artifact bonus it is just the total.
void SkillsScreenUI::updatePanel() {
    if (!current_) return;
    const SkillItemGroup& item = *current_;
    skillName_->setText(text(item.spec().nameKey));
    description_->setText(text(item.spec().descriptionKey));
    levelValue_->setText(item.getArtifactValue() > 0
                             ? std::to_string(item.getCharValue()) + "+" + std::to_string(item.getArtifactValue())
                             : std::to_string(item.getValue()));
    // Only base points fill the squares: a base of 4 turns squares 0 to 3 blue and leaves 4 to 9
    // black, whatever an artifact adds. A base above 10 simply fills them all.
    for (int i = 0; i < kStepCount; ++i)
        steps_[i]->setStyleName(i < item.getCharValue() ? "Skills/skill-bar-blue.png" : "Skills/skill-bar-black.png");
    // Points from an artifact cannot be taken back, so the button depends on the base value, not
    // on the total.
    decrease_->setEnabled(item.getCharValue() > 0);
    place(*footer_, item.hasFooter());
    if (item.hasFooter()) {
        const std::string icon = item.spec().footerIcon;
        if (!icon.empty()) footerIcon_->setStyleName(icon);
        place(*footerIcon_, !icon.empty());
        footerValue_->setText(item.footerValue());
        footerName_->setText(text(item.spec().footerKey));
    }
    // The cards are filtered by the same skill. This also moves the card selection back to the
    // first matching card, so each update of the screen does so too.
    updateArtifactItems();
}

// Touching any item closes a running snackbar at once, even when that item is already selected.
// The panel is refreshed before the picture because, on the artifacts tab, the picture comes from
// the card that the refresh selects.
void SkillsScreenUI::selectItem(SkillItemGroup& item) {
    if (snackbarTimer_->running()) {
        snackbarTimer_->stop();
        hideSnackbar(false);
    }
    if (current_ == &item) return;
    if (current_) current_->setSelected(false);
    current_ = &item;
    item.setSelected(true);
    updatePanel();
    updatePicture();
}

// This and the two getters below need a selected item, which init provides.
const Skill& SkillsScreenUI::currentSkill() const { return current_->skill(); }
int SkillsScreenUI::currentSkillTotalValue() const { return current_->getValue(); }
int SkillsScreenUI::currentSkillCharValue() const { return current_->getCharValue(); }

// The indices of these four methods are positions in skillSpecs: 1 defence, 2 accuracy, 3
// strength, 4 explosions.
void SkillsScreenUI::selectStrength() { selectItem(*items_[3]); }
void SkillsScreenUI::selectAccuracy() { selectItem(*items_[2]); }
void SkillsScreenUI::selectExplosion() { selectItem(*items_[4]); }
void SkillsScreenUI::selectDefence() { selectItem(*items_[1]); }

// Both tabs have their padding checked, since one gains the selection while the other loses it.
// The picture is not touched here, so each caller that needs a new one asks for it.
void SkillsScreenUI::selectTab(ToggleButton& tab) {
    selectTitleButton(tab);
    validateTitleButtonPadding(*skillsTab_);
    validateTitleButtonPadding(*artifactsTab_);
    const bool artifacts = &tab == artifactsTab_.get();
    place(*panel_, !artifacts);
    place(*artifactList_, artifacts);
}

bool SkillsScreenUI::isArtifactsOpened() const { return selectedTitleButton == artifactsTab_.get(); }

void SkillsScreenUI::openSkillsTab() {
    selectTab(*skillsTab_);
    updatePicture();
}

// Unlike a touch on the tab, this starts again from the first matching card. The picture is loaded
// inside updateArtifactItems, provided there is such a card.
void SkillsScreenUI::openArtifactsTab() {
    selectTab(*artifactsTab_);
    updateArtifactItems();
}

// Run this when the profile's set of artifacts changes; update alone refreshes the existing cards
// but adds and removes none.
void SkillsScreenUI::populateArtifactsGroup() {
    const ProfileModel* p = profile();
    if (!p) return;
    // Cleared first, because the selected card may be among those removed below.
    selectedCard_ = nullptr;
    const std::string discount = text("discount_units_left");
    // The profile's artifacts in id order, each on the card of the same place in the last population where there
    // is one: a card takes everything it shows from its artifact in the update below.
    std::size_t count = 0;
    for (const auto& [id, model] : p->artifactMapImmutable()) {
        if (!model || !model->type()) continue;
        // A card is created only when the existing ones run out. With 3 cards and 5 artifacts,
        // three are reused and two are made; a later run with 2 artifacts drops the last three.
        if (count == cards_.size()) {
            auto card = std::make_shared<ArtifactItemUI>(texturesNames.get());
            ArtifactItemUI* raw = card.get();
            // Exactly kCardListeners entries are stored for each card, in card order. The removal
            // below counts on this, so a further listener here means raising that constant.
            cardListeners_.push_back(card->on(ArtifactItemUI::TAP, [this, raw](Event&) { selectCard(*raw); }));
            cardListeners_.push_back(card->on(ArtifactItemUI::BUY, [this](Event&) {
                dispatchMessage(SkillsScreenUIMessage::RENT_ARTIFACT_CLICKED);
            }));
            cardListeners_.push_back(card->on(ArtifactItemUI::SELL, [this](Event&) {
                dispatchMessage(SkillsScreenUIMessage::SELL_ARTIFACT_CLICKED);
            }));
            artifactList_->addItem(card);
            cards_.push_back(card);
        }
        cards_[count]->setModel(model.get());
        cards_[count]->setDiscountCountLeftText(discount);
        ++count;
    }
    // Surplus cards go from the back, so the last three listeners are the ones belonging to the
    // card being removed. They are erased before the card is disposed of.
    while (cards_.size() > count) {
        cardListeners_.erase(cardListeners_.end() - kCardListeners, cardListeners_.end());
        artifactList_->removeItem(cards_.back().get());
        cards_.back()->dispose();
        cards_.pop_back();
    }
    cardsBuilt_ = true;
    updateArtifactItems();
}

// Does nothing until the cards have been populated once, so updatePanel may call it at any time.
void SkillsScreenUI::updateArtifactItems() {
    if (!cardsBuilt_ || !current_) return;
    const int gold = userModel ? userModel->gold() : 0;
    selectedCard_ = nullptr;
    ArtifactItemUI* first = nullptr;
    for (auto& card : cards_) {
        const Artifact* type = card->model() ? card->model()->type() : nullptr;
        // Skills are matched by address. Cards of other skills are hidden but still receive their
        // name, the gold and an update, so they are current when their skill is chosen.
        const bool shown = type && type->skill() == &current_->skill();
        card->setSelected(false);
        place(*card, shown);
        card->setName(type ? text(std::string(type->name())) : std::string());
        card->setPlayerGold(gold);
        card->update();
        if (shown && !first) first = card.get();
    }
    // The first match in the cards' order becomes the selection. With no match the selection stays
    // null and the picture on screen is left alone.
    if (first) {
        first->setSelected(true);
        selectedCard_ = first;
        updatePicture();
    }
}

// The old selection is cleared across all cards before the new one is set, so exactly one card is
// marked even if the same card is touched twice.
void SkillsScreenUI::selectCard(ArtifactItemUI& card) {
    for (auto& c : cards_)
        if (c->isSelected()) c->setSelected(false);
    card.setSelected(true);
    selectedCard_ = &card;
    updatePicture();
}

ArtifactItemUI* SkillsScreenUI::selectedCard() const { return selectedCard_; }

// Null when no card is selected or the selected card has no model.
const Artifact* SkillsScreenUI::selectedArtifact() const {
    return selectedCard_ && selectedCard_->model() ? selectedCard_->model()->type() : nullptr;
}

// Returns the same card object on every call, refilled from the current selection, so a card
// handed out earlier changes with it. With nothing selected it has a null model and an empty name.
std::shared_ptr<ArtifactItemUI> SkillsScreenUI::selectedArtifactIcon() {
    copyCard_->setModel(selectedCard_ ? selectedCard_->model() : nullptr);
    copyCard_->setName(selectedCard_ ? selectedCard_->getName() : std::string());
    copyCard_->setPlayerGold(userModel ? userModel->gold() : 0);
    copyCard_->setSelected(true);
    return copyCard_;
}

// Chooses the file by tab: the selected artifact's image or the current skill's. On the artifacts
// tab without a selection the former picture stays.
void SkillsScreenUI::updatePicture() {
    std::string url;
    if (isArtifactsOpened()) {
        const Artifact* artifact = selectedArtifact();
        if (!artifact) return;
        url = assetFile("ui/artifacts/" + std::string(artifact->name()) + ".png");
    } else {
        url = assetFile(std::string("ui/skills/") + current_->spec().picture);
    }
    // An unchanged file is not requested again, so repeated updates do not make the picture vanish
    // and fade in anew.
    if (url == pictureUrl_) return;
    pictureUrl_ = url;
    // Hidden before the file is requested; the load listener set up in init brings it back.
    picture_->setAlpha(0);
    picture_->setFile(url);
}

std::vector<std::string> SkillsScreenUI::stepTextures() const {
    std::vector<std::string> out;
    for (const auto& step : steps_)
        out.push_back(step->styleName());
    return out;
}

// The layout data has to be told of the change, since writing the field alone is a plain
// assignment.
void SkillsScreenUI::setSnackbarBottom(double bottom) {
    snackbarData_->bottom = bottom;
    snackbarData_->changed();
}

// Also answers false before init has made the timer.
bool SkillsScreenUI::snackbarRunning() const { return snackbarTimer_ && snackbarTimer_->running(); }

// Joins the translated names with commas: two weapons A and B give the announcement text followed
// by "A, B". Entries without a weapon or type are skipped before the separator is added, so no
// stray comma appears. Without a profile only the announcement text is shown.
void SkillsScreenUI::showWeaponSnackbar() {
    std::string names;
    if (const ProfileModel* p = profile())
        for (const auto& weapon : p->latestUnlockedWeaponListImmutable()) {
            if (!weapon || !weapon->type()) continue;
            if (!names.empty()) names += ", ";
            names += text("weapon_" + std::string(weapon->type()->name()));
        }
    showSnackbar(true, text("skill_weapon_unlocked_text") + names);
}

void SkillsScreenUI::showArmorSnackbar() { showSnackbar(false, text("snackbar_armor_unlocked")); }

// If the timer is already running it is not restarted, so a message arriving with one second left
// is shown for that second. The immediate hide in that case stops the tween in progress and puts
// the box back before the new entrance begins.
void SkillsScreenUI::showSnackbar(bool weapons, std::string message) {
    // A running period goes on: a new announcement replaces the text and ends with it.
    if (!snackbarTimer_->running())
        snackbarTimer_->start();
    else
        hideSnackbar(false);
    snackbarWeapons_ = weapons;
    snackbarText_->setText(std::move(message));
    snackbar_->setVisible(true);
    snackbar_->setAlpha(0);
    if (!snackbarTween_) snackbarTween_ = std::make_unique<Tween>(snackbar_, kFadeSeconds);
    // It rises by a few points into place while it fades in.
    setSnackbarBottom(kSnackbarBottom - kRise);
    // Alpha goes from 0 to 1 while the bottom distance goes from 111 to 116. The getter reads the
    // optional distance without a test, which holds because the line before has just set it.
    snackbarTween_->reset(snackbar_, kFadeSeconds)
        .fadeTo(1)
        .animate([this] { return *snackbarData_->bottom; }, [this](double v) { setSnackbarBottom(v); },
                 kSnackbarBottom);
    if (FrameClock* clock = uiClock()) clock->add(*snackbarTween_);
}

// Leaves the timer alone; selectItem stops it itself before calling this. In both variants the box
// ends up invisible and back at its resting distance of 116.
void SkillsScreenUI::hideSnackbar(bool animated) {
    // A tween still under way would go on moving the box, so it leaves the clock first.
    if (snackbarTween_ && uiClock()) uiClock()->remove(*snackbarTween_);
    // Without a clock no tween would advance, so the box is hidden at once even when an animation
    // was asked for.
    if (!animated || !uiClock()) {
        snackbar_->setVisible(false);
        setSnackbarBottom(kSnackbarBottom);
        return;
    }
    if (!snackbarTween_) snackbarTween_ = std::make_unique<Tween>(snackbar_, kFadeSeconds);
    // It sinks by a few points while it fades out.
    snackbarTween_->reset(snackbar_, kFadeSeconds)
        .fadeTo(0)
        .animate([this] { return *snackbarData_->bottom; }, [this](double v) { setSnackbarBottom(v); },
                 kSnackbarBottom - kRise)
        .onComplete([this] {
            // Hidden only when the fade has ended; the distance then returns from 111 to 116.
            snackbar_->setVisible(false);
            setSnackbarBottom(kSnackbarBottom);
        });
    uiClock()->add(*snackbarTween_);
}

} // namespace mrv
