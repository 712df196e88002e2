/*
 * Builds the profile screen once in init and refills it from the user's current profile on each
 * update, which calls one small method for each part. Those methods read the profile anew and
 * leave their part as it was when there is none. Buttons only send messages; the choice that goes
 * with a message, such as the selected offer or weapon, is read back through the accessors.
 * Weapons travel as records through listDataProvider_ to the list, whose renderers hand back their
 * button and highlight through the same records. hide and dispose stop the achievements blink,
 * which otherwise restarts itself.
 */
#include "game/views/ui/lobby/ProfileScreenUI.hpp"

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/charSkin/CharSkinUI.hpp"
#include "game/views/ui/lobby/ProfileCardUI.hpp"
#include "game/views/ui/lobby/ProfileScreenButtons.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <filesystem>

namespace mrv {

namespace {

constexpr double kBlinkSeconds = 0.5;
// Equal to the item height, so the weapons fill the strip exactly. The page picture, the black
// line and the body are placed above it by this number too.
constexpr double kStripHeight = WeaponListItemUI::HEIGHT;
constexpr double kPlayStripHeight = 56;
// The contest button changes to its enabled style from this level on, level 5 included. The style
// is all that depends on it here: the button sends its message at any level.
constexpr int kContestLevel = 5;
/// The five tiles: a 46-point icon over its caption.
constexpr double kNavHeight = 76;

} // namespace

// Which points count depends on the kill limit. Below it the ordinary upgrade points decide; at
// the limit or past it only the unused points gained after it do. With a limit of 100, a weapon
// with 99 kills is judged by the first and one with 100 by the second.
bool weaponCanBeUpgraded(const ProfileWeaponModel& weapon) {
    return weapon.kills() < weapon.killsLimitValue() ? weapon.upgradePoints() > 0 : weapon.unusedPointsAfterLimit() > 0;
}

ProfileScreenUI::ProfileScreenUI() = default;

// The tween's callbacks capture this, so it is stopped here too, for a screen destroyed without
// dispose. stopBlink copes with a screen that was never built.
ProfileScreenUI::~ProfileScreenUI() { stopBlink(); }

// Null without a user model or without a current profile, so callers must check it. A non-null
// result also means that userModel is there.
const ProfileModel* ProfileScreenUI::profile() const {
    return userModel ? userModel->currentProfileImmutable() : nullptr;
}

std::string ProfileScreenUI::assetFile(const std::string& relative) const {
    // "./" names the application's folder, whatever the working directory.
    std::filesystem::path base = *baseAssetsPath;
    if (base.is_relative()) base = Runtime::appFolder() / base;
    // Normalising removes the "." in the middle: an application folder "/app" and the base
    // "./assets/" give "/app/assets/ui/bgs/profile-bg-image.png" for the page picture.
    return (base / relative).lexically_normal().string();
}

// Tries the icon of the level, then that of level 0, then a fixed path, so the result is never
// empty for want of a texture name.
std::string ProfileScreenUI::levelIcon(int level) const {
    const std::string key = "INGAME_LEVEL_ICONS_X128_SB_LEVEL_";
    if (texturesNames) {
        if (auto path = texturesNames->get(key + std::to_string(level))) return *path;
        if (auto path = texturesNames->get(key + "0")) return *path;
    }
    return "Ingame/Level_icons_x128/sb-level-0.png";
}

// The handler keeps a reference to the message, not a copy. Pass one of the static message
// constants: a temporary would be gone by the time the button is triggered.
std::shared_ptr<Button> ProfileScreenUI::topButton(std::string_view style, const MessageType& message) {
    auto button = std::make_shared<Button>();
    button->setStyleName(std::string(style));
    listeners_.push_back(button->on(events::Triggered, [this, &message](Event&) { dispatchMessage(message); }));
    return button;
}

// Five such buttons at 20 percent fill the row.
std::shared_ptr<Button> ProfileScreenUI::navButton(std::string_view style, const MessageType& message) {
    auto button = topButton(style, message);
    auto data = std::make_shared<LinearLayoutData>();
    data->percentWidth = 20;
    button->setLayoutData(data);
    return button;
}

// The order of the calls is the drawing order: the picture and line lie lowest, then the body, the
// weapon strip and last the card. The base class's init comes first, because the title, the top
// bar and the content area used here belong to it.
void ProfileScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    buildTopBar();
    LayoutGroup& area = content();

    // The page picture behind the body, its bottom edge on a black line over the weapon strip.
    pageImage_ = std::make_shared<ImageLoader>();
    pageImage_->setTouchable(false);
    pageImage_->setScaleMode(ImageLoader::ScaleMode::Cover);
    // Ends 2 points above the strip, exactly where the line below, 2 points high, begins.
    pageImage_->setLayoutData(anchored(0, 0, kStripHeight + 2, 0));
    pageImage_->setFile(assetFile("ui/bgs/profile-bg-image.png"));
    area.addChild(pageImage_);
    auto line = picture("Profile/black-2-2-2x2.png");
    line->setLayoutData(anchored({}, 0, kStripHeight, 0));
    line->setExplicitHeight(2);
    area.addChild(line);

    auto body = std::make_shared<LayoutGroup>();
    body->setLayout(std::make_shared<AnchorLayout>());
    // Ends 6 points above the strip, which leaves 4 points free over the line.
    body->setLayoutData(anchored(6, 0, kStripHeight + 6, 0));
    area.addChild(body);
    buildPlayerPanel(*body);
    buildWeaponStrip(area);
    buildCorner(*body);

    // The card lies over everything, the frame included.
    card_ = std::make_shared<ProfileCardUI>();
    // The card gets plain pointers to this screen's models and texture names, and the same assets
    // path as the page picture.
    card_->init({localeModel.get(), userModel.get(), texturesNames.get(), &runtime(), *baseAssetsPath, bundle.get()});
    card_->setLayoutData(anchored(0, 0, 0, 0));
    layoutGroup().addChild(card_);
    listeners_.push_back(
        card_->on(ProfileCardUI::SHARE, [this](Event&) { dispatchMessage(ProfileScreenUIMessage::SHARE_CLICKED); }));
}

// Puts its own rows into the title group and the top group of the base class instead of building a
// new bar.
void ProfileScreenUI::buildTopBar() {
    // The settings, achievements and leaders buttons stand in the title, the health and armour in the bar's
    // middle.
    titleIcon->setVisible(false);
    titleLabel->setVisible(false);
    auto left = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 4;
    row->crossAlign = Align::Center;
    left->setLayout(row);
    auto leftData = anchored({}, {}, {}, 0);
    leftData->verticalCenter = 0;
    left->setLayoutData(leftData);
    settings_ = topButton(ButtonStyleName::PROFILE_SETTINGS, ProfileScreenUIMessage::SETTINGS_CLICKED);
    left->addChild(settings_);
    // The achievements button carries the blinking overlay, which takes no touches.
    auto achievementsHolder = std::make_shared<LayoutGroup>();
    achievementsHolder->setLayout(std::make_shared<AnchorLayout>());
    achievements_ = topButton(ButtonStyleName::PROFILE_ACHIEVEMENTS, ProfileScreenUIMessage::ACHIEVEMENTS_CLICKED);
    achievements_->setLayoutData(anchored(0, {}, {}, 0));
    achievementsHolder->addChild(achievements_);
    achievementsOverlay_ = picture("Profile/top-menu-unlock.png");
    auto overlayData = std::make_shared<AnchorLayoutData>();
    overlayData->horizontalCenter = 0;
    overlayData->verticalCenter = 0;
    // Centred on the button itself and not on the holder, so the overlay stays over it whatever
    // size the holder takes.
    overlayData->horizontalCenterAnchor = achievements_.get();
    overlayData->verticalCenterAnchor = achievements_.get();
    achievementsOverlay_->setLayoutData(overlayData);
    // Hidden until updateBadges finds an achievement reward waiting.
    place(*achievementsOverlay_, false);
    achievementsHolder->addChild(achievementsOverlay_);
    left->addChild(achievementsHolder);
    leaders_ = topButton(ButtonStyleName::PROFILE_LEADERS, ProfileScreenUIMessage::LEADERS_CLICKED);
    left->addChild(leaders_);
    titleGroup->addChild(left);

    auto middle = std::make_shared<LayoutGroup>();
    auto middleRow = std::make_shared<HorizontalLayout>();
    middleRow->gap = 6;
    middleRow->crossAlign = Align::Center;
    middle->setLayout(middleRow);
    auto middleData = std::make_shared<AnchorLayoutData>();
    // Forty points left of the bar's centre.
    middleData->horizontalCenter = -40;
    middleData->verticalCenter = 0;
    middle->setLayoutData(middleData);
    middle->addChild(picture("Profile/profile-health-icon.png"));
    health_ = label(LabelStyleName::PROFILE_PROPERTY);
    middle->addChild(health_);
    auto gap = std::make_shared<LayoutGroup>();
    // An empty spacer that parts health from armour: with the row's gap of 6 on either side, 22
    // points lie between the health number and the armour icon.
    gap->setExplicitWidth(10);
    middle->addChild(gap);
    middle->addChild(picture("Profile/profile-armor-icon.png"));
    armor_ = label(LabelStyleName::PROFILE_PROPERTY);
    middle->addChild(armor_);
    topGroup->addChild(middle);
}

// Makes the panel with name, level, experience and the five tiles, and under it the play strip.
// Texts and values stay empty here; localize and the update methods fill them.
void ProfileScreenUI::buildPlayerPanel(LayoutGroup& body) {
    // The left three fifths: the player panel over the play strip.
    auto left = std::make_shared<LayoutGroup>();
    left->setLayout(std::make_shared<AnchorLayout>());
    auto leftData = anchored(0, {}, 0, 8);
    leftData->percentWidth = 60;
    left->setLayoutData(leftData);
    body.addChild(left);

    auto panel = std::make_shared<LayoutGroup>();
    panel->setStyleName("Profile/profile-level-bg-2-12-2x2.png");
    panel->setLayout(std::make_shared<AnchorLayout>());
    // Stops at the play strip's 56 points plus 6, so a gap of 6 stays between the two.
    panel->setLayoutData(anchored(0, 0, kPlayStripHeight + 6, 0));
    left->addChild(panel);

    // Level 0 serves as the picture until updatePlayerPanel knows the real level.
    levelIcon_ = picture(levelIcon(0));
    levelIcon_->setExplicitWidth(48);
    levelIcon_->setExplicitHeight(48);
    levelIcon_->setLayoutData(anchored(10, {}, {}, 10));
    panel->addChild(levelIcon_);
    nick_ = label(LabelStyleName::PROFILE_NICK);
    nick_->setEllipsis(true);
    auto nickData = anchored(12, {}, {}, 10);
    nickData->leftAnchor = levelIcon_.get();
    nick_->setLayoutData(nickData);
    // A longer name ends in an ellipsis. The rename button is anchored to the name's right edge
    // and moves with it, so without this limit a long name would push it out of the panel.
    nick_->setMaxWidth(220);
    panel->addChild(nick_);
    changeName_ = topButton(ButtonStyleName::PROFILE_CHANGE_NICK, ProfileScreenUIMessage::CHANGE_NAME_CLICKED);
    auto changeData = anchored(8, {}, {}, 6);
    changeData->leftAnchor = nick_.get();
    changeName_->setLayoutData(changeData);
    panel->addChild(changeName_);

    auto levelRow = std::make_shared<LayoutGroup>();
    auto levelLayout = std::make_shared<HorizontalLayout>();
    levelLayout->gap = 4;
    levelLayout->crossAlign = Align::End;
    levelRow->setLayout(levelLayout);
    auto levelData = anchored(38, {}, {}, 10);
    levelData->leftAnchor = levelIcon_.get();
    levelRow->setLayoutData(levelData);
    levelLabel_ = label(LabelStyleName::PROFILE_LEVEL_LABEL);
    levelValue_ = label(LabelStyleName::PROFILE_LEVEL_VALUE);
    levelRow->addChild(levelLabel_);
    levelRow->addChild(levelValue_);
    panel->addChild(levelRow);
    exp_ = std::make_shared<ProgressBar>();
    exp_->setStyleName(std::string(ProgressBarStyleName::PROFILE_EXP));
    exp_->setMinimum(0);
    auto expData = anchored(66, 12, {}, 10);
    exp_->setLayoutData(expData);
    panel->addChild(exp_);

    auto nav = std::make_shared<LayoutGroup>();
    auto navRow = std::make_shared<HorizontalLayout>();
    navRow->gap = 4;
    // The guided tour rings a button with a circle of radius 50 around its centre: the sides keep the skills
    // button's centre farther than that from the screen's left edge, so that its ring is whole.
    navRow->padding = {0, 12, 0, 12};
    navRow->crossAlign = Align::End;
    navRow->mainAlign = Align::Justify;
    nav->setLayout(navRow);
    nav->setLayoutData(anchored({}, 0, 4, 0));
    skills_ = navButton(ButtonStyleName::PROFILE_SKILLS, ProfileScreenUIMessage::SKILLS_CLICKED);
    weapons_ = navButton(ButtonStyleName::PROFILE_WEAPONS, ProfileScreenUIMessage::WEAPONS_CLICKED);
    clothes_ = navButton(ButtonStyleName::PROFILE_CLOTHES, ProfileScreenUIMessage::CLOTHES_CLICKED);
    armors_ = navButton(ButtonStyleName::PROFILE_ARMORS, ProfileScreenUIMessage::ARMORS_CLICKED);
    bank_ = navButton(ButtonStyleName::PROFILE_BANK, ProfileScreenUIMessage::BANK_CLICKED);
    // Each of the first four can carry a badge at its top right corner.
    for (const auto& button : {skills_, weapons_, clothes_, armors_, bank_}) {
        auto holder = std::make_shared<LayoutGroup>();
        holder->setLayout(std::make_shared<AnchorLayout>());
        // The holder takes over the button's share of the row. The button itself now lies in an
        // anchor layout and gets anchors instead of the percentage from navButton.
        auto holderData = std::make_shared<LinearLayoutData>();
        holderData->percentWidth = 20;
        holder->setLayoutData(holderData);
        // The same height for the five holders, with the buttons at the bottom, keeps the tiles on
        // one line.
        holder->setExplicitHeight(kNavHeight);
        auto buttonData = anchored({}, {}, 0, {});
        buttonData->horizontalCenter = 0;
        button->setLayoutData(buttonData);
        holder->addChild(button);
        if (button != bank_) {
            auto badge = std::make_shared<LayoutGroup>();
            badge->setTouchable(false);
            auto badgeData = anchored(0, {}, {}, {});
            // Moves the badge's centre 22 points right of the tile's, to the corner of the icon.
            badgeData->horizontalCenter = 22;
            badge->setLayoutData(badgeData);
            place(*badge, false);
            holder->addChild(badge);
            // The plain button pointer is the key by which setBadge and badgeOf find the entry;
            // the member of the screen keeps the button alive. The empty string means that no
            // badge shows.
            badges_.push_back({button.get(), badge, std::string()});
        }
        nav->addChild(holder);
    }
    panel->addChild(nav);

    playStrip_ = std::make_shared<LayoutGroup>();
    playStrip_->setStyleName("Profile/profile-play-btn-2-0-2x128.png");
    auto stripRow = std::make_shared<HorizontalLayout>();
    stripRow->crossAlign = Align::Justify;
    playStrip_->setLayout(stripRow);
    playStrip_->setLayoutData(anchored({}, 0, 0, 0));
    playStrip_->setExplicitHeight(kPlayStripHeight);
    left->addChild(playStrip_);
    play_ = topButton(ButtonStyleName::PROFILE_PLAY, ProfileScreenUIMessage::PLAY_CLICKED);
    play_->setName("profile.playBtn"); // for the test driver
    auto playData = std::make_shared<LinearLayoutData>();
    // Play and contest share the strip at 62 to 38.
    playData->percentWidth = 62;
    play_->setLayoutData(playData);
    playStrip_->addChild(play_);
    divider_ = picture("Contest/play-btn-divisor-0-2-2x2.png");
    divider_->setExplicitWidth(2);
    playStrip_->addChild(divider_);
    // Starts in the disabled style, which updateContestStyle changes once the profile's level is
    // known.
    contest_ = topButton(ButtonStyleName::PROFILE_CONTEST_DISABLED, ProfileScreenUIMessage::CONTEST_CLICKED);
    auto contestData = std::make_shared<LinearLayoutData>();
    contestData->percentWidth = 38;
    contest_->setLayoutData(contestData);
    playStrip_->addChild(contest_);
}

// Fills the right side of the body. The offers' icons are made once, from the list as it stands
// now: updateSpecialOfferIcon throws for an offer that isn't in it.
void ProfileScreenUI::buildCorner(LayoutGroup& body) {
    // The right two fifths: the character, and the video and card buttons at its bottom right.
    character_ = std::make_shared<LayoutGroup>();
    character_->setLayout(std::make_shared<AnchorLayout>());
    character_->setTouchable(false);
    auto charData = anchored(0, 8, 0, {});
    charData->percentWidth = 38;
    character_->setLayoutData(charData);
    body.addChild(character_);
    if (bundle) {
        // A missing clip leaves charSkin_ null. The screen works on without the figure, and show,
        // hide and updateSkin check for that.
        try {
            charSkin_ = std::make_shared<CharSkinUI>(bundle->getNewClip("profile_char_flipped"));
            charSkin_->setTouchable(false);
            charSkin_->setKeepAspectRatio(true);
            // Leaves 66 points free under the figure, where the video and card buttons lie.
            charSkin_->setLayoutData(anchored(0, 0, 66, 0));
            character_->addChild(charSkin_);
        } catch (const std::exception& e) {
            log("ProfileScreenUI", "No character preview: {}", e.what());
        }
    }

    // The offers' icons in a column at the top right, each hidden until its offer runs.
    offerColumn_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 6;
    column->crossAlign = Align::Center;
    offerColumn_->setLayout(column);
    offerColumn_->setLayoutData(anchored(0, 8, {}, {}));
    if (specialOfferListModel)
        for (const auto& offer : specialOfferListModel->listImmutable()) {
            if (!offer) continue;
            auto icon = std::make_shared<SpecialOfferIconUI>(*offer, texturesNames.get());
            // Hiding also takes the icon out of the column's layout, so offers that don't run
            // leave no holes.
            icon->hide();
            // A plain pointer is enough for the handler, because offerIcons_ and the column hold
            // the icon; a shared one would make the handler an owner too.
            SpecialOfferIconUI* raw = icon.get();
            listeners_.push_back(icon->on(events::Triggered, [this, raw](Event&) {
                // Set before the message goes out, since its receiver needs to know which offer
                // was chosen.
                selectedSpecialOfferId_ = raw->itemId();
                dispatchMessage(ProfileScreenUIMessage::SPECIAL_OFFER_CLICKED);
            }));
            offerColumn_->addChild(icon);
            offerIcons_.push_back(icon);
        }
    body.addChild(offerColumn_);

    auto corner = std::make_shared<LayoutGroup>();
    auto cornerRow = std::make_shared<HorizontalLayout>();
    cornerRow->gap = 6;
    cornerRow->crossAlign = Align::End;
    corner->setLayout(cornerRow);
    corner->setLayoutData(anchored({}, 8, 0, {}));
    rewardedAd_ = std::make_shared<RewardedAdButton>();
    rewardedAd_->setButtonStyleName(std::string(ButtonStyleName::PROFILE_REWARDED_AD));
    listeners_.push_back(rewardedAd_->on(
        events::Triggered, [this](Event&) { dispatchMessage(ProfileScreenUIMessage::REWARDED_VIDEO_CLICKED); }));
    corner->addChild(rewardedAd_);
    cardButton_ = std::make_shared<MiscButton>();
    cardButton_->setButtonStyleName(std::string(ButtonStyleName::PROFILE_CARD));
    listeners_.push_back(cardButton_->on(events::Triggered, [this](Event&) {
        // The card opens on its own, without a message, and show refreshes it first.
        if (card_) card_->show();
    }));
    corner->addChild(cardButton_);
    body.addChild(corner);
}

// Builds the background and the row as two siblings of equal height at the same place. A mask set
// on the background therefore leaves the weapons and the equip button whole.
void ProfileScreenUI::buildWeaponStrip(LayoutGroup& area) {
    // The dark strip lies behind the row on its own, so that the selected weapon can cut itself out of it.
    stripBackground_ = picture("General/gui-overlay-dark-2-2-2x2.png");
    stripBackground_->setLayoutData(anchored({}, 0, 0, 0));
    stripBackground_->setExplicitHeight(kStripHeight);
    area.addChild(stripBackground_);
    strip_ = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->crossAlign = Align::Justify;
    row->padding = {0, 8, 0, 8};
    strip_->setLayout(row);
    strip_->setLayoutData(anchored({}, 0, 0, 0));
    strip_->setExplicitHeight(kStripHeight);
    area.addChild(strip_);
    listDataProvider_ = std::make_shared<ListCollection>();
    weaponList_ = std::make_shared<List>();
    auto items = std::make_shared<HorizontalLayout>();
    items->crossAlign = Align::Center;
    weaponList_->setLayout(items);
    // Three weapons at most: every item has its renderer.
    weaponList_->setVirtualLayout(false);
    // Captured by value, so the factory holds no pointer to the screen; the texture names must
    // outlive the list.
    const TexturesNames* textures = texturesNames.get();
    weaponList_->setItemRendererFactory([textures] { return std::make_shared<WeaponListItemUI>(textures); });
    weaponList_->setDataProvider(listDataProvider_);
    strip_->addChild(weaponList_);
    // Runs for a selection made by a tap as well as for one that is cleared; the handler tells
    // them apart by the index.
    listeners_.push_back(weaponList_->on(events::Change, [this](Event&) { weaponSelectionChanged(); }));
    equipDivider_ = picture("General/equipment-divisor-0-2x2x2.png");
    equipDivider_->setExplicitWidth(2);
    strip_->addChild(equipDivider_);
    equip_ = topButton(ButtonStyleName::PROFILE_EQUIP, ProfileScreenUIMessage::EQUIP_CLICKED);
    strip_->addChild(equip_);
}

// Stops the tween and the offers' timers before the parts they work on are taken down. Disposing
// an icon also drops its pointer to the offer model. The base class comes last.
void ProfileScreenUI::dispose() {
    stopBlink();
    for (auto& icon : offerIcons_)
        icon->dispose();
    offerIcons_.clear();
    listeners_.clear();
    if (card_) card_->dispose();
    AbstractLobbyScreenUIComponent::dispose();
}

bool ProfileScreenUI::backButtonShown() const { return backBtn && backBtn->visible(); }

MiscButton& ProfileScreenUI::cardButton() const { return *cardButton_; }
RewardedAdButton& ProfileScreenUI::rewardedAdButton() const { return *rewardedAd_; }

// Null until the card has been shared once, and also before init. The pointer leads into the card,
// so it is good only while the card lives.
const PixelImage* ProfileScreenUI::profileBitmapData() const { return card_ ? card_->profileBitmapData() : nullptr; }

// Refreshes the whole screen and needs init to have run. Each part can also be refreshed alone
// through its own method when only that part has changed.
AbstractLobbyScreenUIComponent& ProfileScreenUI::update() {
    place(*backBtn, false);
    AbstractLobbyScreenUIComponent::update();
    updateContestStyle();
    updateWeaponList();
    updatePlayerPanel();
    updateSkin();
    updateBadges();
    updateProperties();
    updateCard();
    updateRewardedAdButton();
    return *this;
}

// The character's animation runs only while the screen shows; hide stops it.
AbstractUIComponent& ProfileScreenUI::show() {
    AbstractLobbyScreenUIComponent::show();
    if (charSkin_) charSkin_->play();
    return *this;
}

// Closes the card as well, or it would still lie open when the screen is shown again. The blink
// isn't resumed by the lines of show: updateBadges starts it.
AbstractUIComponent& ProfileScreenUI::hide() {
    stopBlink();
    if (card_) card_->hide();
    if (charSkin_) charSkin_->stop();
    AbstractLobbyScreenUIComponent::hide();
    return *this;
}

// Sets only the fixed captions. The weapons' names are resolved in updateWeaponList, so after a
// change of language that method has to run too.
void ProfileScreenUI::localize() {
    skills_->setLabel(text("skills_screen_title"));
    weapons_->setLabel(text("weapons_screen_title"));
    clothes_->setLabel(text("clothes_screen_title"));
    armors_->setLabel(text("armors_screen_title"));
    bank_->setLabel(text("bank_screen_title"));
    equip_->setLabel(text("profile_screen_equip_weapon"));
    play_->setLabel(text("profile_screen_play"));
    contest_->setLabel(text("profile_screen_contest"));
    levelLabel_->setText(text("profile_screen_level"));
    cardButton_->setText("BONUS");
}

void ProfileScreenUI::updateContestStyle() {
    const ProfileModel* p = profile();
    if (!p) return;
    contest_->setStyleName(std::string(p->level() >= kContestLevel ? ButtonStyleName::PROFILE_CONTEST_ENABLED
                                                                   : ButtonStyleName::PROFILE_CONTEST_DISABLED));
}

void ProfileScreenUI::updatePlayerPanel() {
    const ProfileModel* p = profile();
    if (!p) return;
    levelIcon_->setStyleName(levelIcon(p->level()));
    updateNickname();
    levelValue_->setText(std::to_string(p->level()));
    // The maximum goes in before the value, so the new experience isn't set against the limit of
    // the level before.
    exp_->setMaximum(p->nextLevelExp());
    exp_->setValue(p->exp());
}

void ProfileScreenUI::updateNickname() {
    if (userModel) nick_->setText(userModel->nickname());
}

void ProfileScreenUI::updateProperties() {
    const ProfileModel* p = profile();
    if (!p) return;
    health_->setText(std::to_string(p->maxHealth()));
    armor_->setText(std::to_string(p->maxArmor()));
}

// Dresses the five parts of a figure and serves both this screen and the card. Each part is set on
// every call, so a skin taken off gives way to the default and doesn't linger.
void dressPreview(CharSkinUI& preview, const ProfileModel& profile) {
    // A slot with nothing worn shows its default look.
    auto worn = [&](const SkinType& type) -> const Skin* {
        const ProfileSkinModel* skin = profile.getEquippedSkinImmutable(type);
        // A record without a skin type counts as nothing worn, too.
        return skin ? skin->type() : nullptr;
    };
    // Takes the setter as a member pointer and the default as a function, not as a ready skin. The
    // default is therefore looked up only when it is needed, and inside the try, where its
    // exception can be caught.
    auto dress = [&](const SkinType& type, CharSkinUI& (CharSkinUI::*set)(const Skin&), const Skin& (*fallback)()) {
        if (const Skin* skin = worn(type)) {
            (preview.*set)(*skin);
            return;
        }
        try {
            (preview.*set)(fallback());
        } catch (const std::exception&) {
            // No skins were read: the part stays as it is.
        }
    };
    dress(SkinType::HAT, &CharSkinUI::setHatSkin, &Skin::HAT_DEFAULT);
    dress(SkinType::HEAD, &CharSkinUI::setHeadSkin, &Skin::HEAD_DEFAULT);
    dress(SkinType::TORSO, &CharSkinUI::setTorsoSkin, &Skin::TORSO_DEFAULT);
    dress(SkinType::LEGS, &CharSkinUI::setLegsSkin, &Skin::LEGS_DEFAULT);
    dress(SkinType::BOOTS, &CharSkinUI::setBootsSkin, &Skin::BOOTS_DEFAULT);
}

void ProfileScreenUI::updateSkin() {
    const ProfileModel* p = profile();
    if (charSkin_ && p) dressPreview(*charSkin_, *p);
}

void ProfileScreenUI::updateCard() {
    // A hidden card needs no refresh, because its show calls update itself.
    if (card_ && card_->visible()) card_->update();
    // The caption advertises the bonus, so it goes once the reward has been received. The button
    // stays and still opens the card.
    cardButton_->showLabel(userModel && !userModel->shareRewardReceived());
}

// The reward depends on the level. Without a profile the last number stays, while the button's
// visibility is still decided by the videos left.
void ProfileScreenUI::updateRewardedAdButton() {
    if (const ProfileModel* p = profile()) rewardedAd_->setReward(VideoLimitModel::getReward(p->level()));
    place(*rewardedAd_, videoLimitModel && videoLimitModel->videoCountAvailable() > 0);
}

// Call it when an offer changes its state. The icon is found by the offer's id, and it shows only
// when the offer is both available and active.
void ProfileScreenUI::updateSpecialOfferIcon(const SpecialOfferItemModel& offer) {
    const std::string id = offer.spec().idText();
    for (const auto& icon : offerIcons_) {
        if (icon->itemId() != id) continue;
        if (offer.isAvailable() && offer.isActive())
            icon->show();
        else
            icon->hide();
        return;
    }
    // Reached for an offer that wasn't in the list when the icons were built, or when there was no
    // list at all.
    throw std::out_of_range("Icon not found: " + id);
}

// An empty texture hides the badge. A button without an entry, such as the bank's, is passed over
// without effect.
void ProfileScreenUI::setBadge(Button& button, const std::string& texture) {
    for (Badge& badge : badges_) {
        if (badge.button != &button) continue;
        badge.texture = texture;
        // The old style is kept when hiding, since a hidden badge needs no picture.
        if (!texture.empty()) badge.icon->setStyleName(texture);
        place(*badge.icon, !texture.empty());
    }
}

// Empty both for a hidden badge and for a button that can't carry one.
std::string ProfileScreenUI::badgeOf(const Button& button) const {
    for (const Badge& badge : badges_)
        if (badge.button == &button) return badge.texture;
    return std::string();
}

// Clears the badges and the blink first, because the conditions below only switch things on: a
// reason that has gone would otherwise keep its badge.
void ProfileScreenUI::updateBadges() {
    for (Badge& badge : badges_)
        setBadge(*badge.button, std::string());
    stopBlink();
    const ProfileModel* p = profile();
    if (!p) return;
    if (userModel->hasPendingAchievementsRewards()) startBlink();
    const std::string sale = "Profile/notification-sale-52.png";
    if (p->hasSkinsDiscounts()) setBadge(*clothes_, sale);
    if (p->hasArmorDiscounts()) setBadge(*armors_, sale);
    // A tile has room for one badge, so the first reason that holds wins: an upgrade before a
    // discount, a discount before a new weapon. A profile with both an upgrade and a discount
    // shows the upgrade.
    if (p->hasWeaponsToUpgrade())
        setBadge(*weapons_, "Profile/notification-up-52.png");
    else if (p->hasWeaponDiscounts())
        setBadge(*weapons_, sale);
    else if (p->hasNewWeapons())
        setBadge(*weapons_, "Profile/notification-attenition-52.png");
    // Unspent skill points come before artifact discounts in the same way.
    if (p->skillPoints() > 0)
        setBadge(*skills_, "Profile/notification-sp-52.png");
    else if (p->hasArtifactDiscounts())
        setBadge(*skills_, sale);
}

// Makes the tween on the first start and uses it again for each fade; stopBlink destroys it.
void ProfileScreenUI::startBlink() {
    place(*achievementsOverlay_, true);
    if (!blink_) blink_ = std::make_unique<Tween>(achievementsOverlay_, kBlinkSeconds);
    blinkIn();
}

void ProfileScreenUI::stopBlink() {
    if (blink_) {
        // The tween leaves the clock before it is destroyed, so the clock isn't left with a tween
        // that no longer exists.
        if (FrameClock* clock = uiClock()) clock->remove(*blink_);
        blink_.reset();
    }
    // The overlay is null when the screen was never built, which the destructor allows for.
    if (achievementsOverlay_) place(*achievementsOverlay_, false);
}

// blinkIn and blinkOut call each other from their completion callbacks, so the blink has no end of
// its own and runs until stopBlink takes the tween away.
void ProfileScreenUI::blinkIn() {
    achievementsOverlay_->setAlpha(0);
    blink_->reset(achievementsOverlay_, kBlinkSeconds).fadeTo(1).onComplete([this] { blinkOut(); });
    if (FrameClock* clock = uiClock()) clock->add(*blink_);
}

void ProfileScreenUI::blinkOut() {
    achievementsOverlay_->setAlpha(1);
    // The delay holds the overlay at full brightness for half a second before it fades.
    blink_->reset(achievementsOverlay_, kBlinkSeconds).setDelay(kBlinkSeconds).fadeTo(0).onComplete([this] {
        blinkIn();
    });
    if (FrameClock* clock = uiClock()) clock->add(*blink_);
}

// Rebuilds the records from the equipped weapons instead of changing them in place, so each call
// also drops the selection.
void ProfileScreenUI::updateWeaponList() {
    const ProfileModel* p = profile();
    if (!p) return;
    // Emptying the records clears the selection, which sends nothing.
    listDataProvider_->removeAll();
    weaponList_->setSelectedIndex(-1);
    const auto equipped = p->equippedWeaponListImmutable();
    bool first = true;
    for (const auto& weapon : *equipped) {
        // Empty entries and weapons without a type get no record, so a row in the list needn't
        // have the same index as in the profile. The id in the record is the link back.
        if (!weapon || !weapon->type()) continue;
        auto record = std::make_shared<WeaponListItemVo>();
        record->isEquipped = true;
        record->name = text("weapon_" + std::string(weapon->type()->name()));
        record->id = weapon->id();
        record->categoryId = weapon->spec() ? weapon->spec()->categoryId() : 0;
        // Only the first record has a left border and each one has a right border, so neighbours
        // share a line: three weapons show four lines, not six. A flag is used instead of the
        // index, because the first entry may have been skipped.
        record->showLeftBorder = first;
        record->showRightBorder = true;
        record->upgradeText = text("weapons_upgrade");
        record->isUpgradeAvailable = weaponCanBeUpgraded(*weapon);
        listDataProvider_->addItem(record);
        first = false;
    }
    // The equip button and its divider show only while the profile has a slot to fill.
    const bool freeSlot = p->freeWeaponSlotsCount() > 0;
    place(*equip_, freeSlot);
    place(*equipDivider_, freeSlot);
}

// The cast succeeds only for the exact pointer type that updateWeaponList put in. As it adds
// nothing else, the indices here are those of the list, which the two users of selectedIndex
// depend on.
std::vector<std::shared_ptr<WeaponListItemVo>> ProfileScreenUI::weaponRecords() const {
    std::vector<std::shared_ptr<WeaponListItemVo>> out;
    for (int i = 0; i < listDataProvider_->length(); ++i)
        if (const auto* item = listDataProvider_->itemAt(i))
            if (const auto* vo = std::any_cast<std::shared_ptr<WeaponListItemVo>>(item)) out.push_back(*vo);
    return out;
}

// Without a valid selection the mask is removed and no message is sent, so the strip is whole
// again.
void ProfileScreenUI::weaponSelectionChanged() {
    const auto records = weaponRecords();
    const int index = weaponList_->selectedIndex();
    if (index < 0 || index >= int(records.size())) {
        stripBackground_->setMask(nullptr);
        return;
    }
    // The selected item's highlight, inverted, cuts it out of the dark strip: that weapon shows undimmed.
    if (auto highlight = records[index]->backgroundSkin.lock()) stripBackground_->setMask(highlight, true);
    // Sent after the mask is set; the receiver asks selectedEquippedWeapon which weapon it was.
    dispatchMessage(ProfileScreenUIMessage::EQUIPPED_WEAPON_CLICKED);
}

// Looks the weapon up by its id in the current profile on each call and keeps no pointer between
// calls. Null means no profile or no selection.
const ProfileWeaponModel* ProfileScreenUI::selectedEquippedWeapon() const {
    const ProfileModel* p = profile();
    const auto records = weaponRecords();
    const int index = weaponList_->selectedIndex();
    if (!p || index < 0 || index >= int(records.size())) return nullptr;
    return p->getWeaponByIdImmutable(records[index]->id);
}

// Stops at the first weapon that can be upgraded, in the order of the list. The record holds its
// button weakly, so the result is null when that button is gone or is no Button, even if a later
// weapon could be upgraded too.
Button* ProfileScreenUI::weaponToUpgradeButton() const {
    for (const auto& record : weaponRecords())
        if (record->isUpgradeAvailable) {
            auto button = record->button.lock();
            return dynamic_cast<Button*>(button.get());
        }
    return nullptr;
}

} // namespace mrv
