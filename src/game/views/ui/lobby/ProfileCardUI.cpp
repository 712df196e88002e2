/*
 * Builds the shareable player card once in init, refills its labels and pictures on every update,
 * and draws it into a bitmap on share. init has to run before show, update or share, because they
 * use the children it makes. show refreshes the card before making the overlay visible; the close
 * button and the back key both end in hide. Only what hangs under cardGroup_ enters the picture,
 * as the share row and the close button are its siblings. share stores the pixels in bitmap_
 * before it sends SHARE, so a listener can fetch them at once.
 */
#include "game/views/ui/lobby/ProfileCardUI.hpp"

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/AbstractAppView.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/charSkin/CharSkinUI.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/ProfileScreenUI.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cmath>
#include <filesystem>

namespace mrv {

namespace {

/// The card picture is drawn at 1.25 pixels a point.
constexpr double kCardScale = 1.25;
// One weapon slot in points. The width also sets the slots' offsets and the width of their group
// in init, so changing it moves the whole row.
constexpr double kSlotWidth = 100;
constexpr double kSlotHeight = 80;
// Stands in slots 1 and 2 while no weapon icon is found for them; update puts it back at full
// scale before looking for a weapon.
const char* const kEmptySlot = "ProfileShare/no-equipped-gun-icon.png";

// Centres its children across the column. Callers that want them at the left edge change
// crossAlign on the layout afterwards, as init does for the names and the bonus lines.
std::shared_ptr<LayoutGroup> column(double gap) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = gap;
    layout->crossAlign = Align::Center;
    group->setLayout(layout);
    return group;
}

} // namespace

// Works in whole hundredths, so that rounding happens once and both parts of the text come from
// the same number. For 61 frags and 20 deaths the ratio is 3.05, the hundredths are 305, and the
// text is "3.05". With 12 frags and no deaths it is "12.00".
std::string killDeathText(int frags, int deaths) {
    // A profile that never died divides by one: its K/D is its frags.
    const double ratio = static_cast<double>(frags) / static_cast<double>(std::max(deaths, 1));
    const std::int32_t hundredths = roundHalfUp(ratio * 100);
    const std::int32_t whole = hundredths / 100;
    const std::int32_t cents = hundredths % 100;
    // Cents below ten need the leading zero: without it 305 hundredths would read "3.5".
    return std::to_string(whole) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

ProfileCardUI::ProfileCardUI() = default;
ProfileCardUI::~ProfileCardUI() = default;

// Without a locale every text is empty, so the card can still be built and updated.
std::string ProfileCardUI::text(const std::string& key) const {
    return sources_.locale ? sources_.locale->get(key) : std::string();
}

// Takes over the sources first, because the picture path, the character clip and the key listener
// below read them. The pointers in them are kept, not owned: what they point to must outlive the
// card's use. Listeners that capture this are collected in listeners_, which dispose empties.
void ProfileCardUI::init(ProfileCardSources sources) {
    sources_ = std::move(sources);
    setStyleName("ProfileShare/share-overlay-2-2-2c2.png");
    setLayout(std::make_shared<AnchorLayout>());
    cardGroup_ = std::make_shared<LayoutGroup>();
    cardGroup_->setLayout(std::make_shared<AnchorLayout>());
    auto cardData = std::make_shared<AnchorLayoutData>();
    cardData->horizontalCenter = 0;
    // Lifted 26 points above the middle, which leaves room for the share row at the bottom of the
    // stage.
    cardData->verticalCenter = -26;
    cardGroup_->setLayoutData(cardData);
    addChild(cardGroup_);

    cardBg_ = std::make_shared<ImageLoader>();
    cardBg_->setTouchable(false);
    cardBg_->setTextureScale(kCardScale);
    std::filesystem::path base = sources_.baseAssetsPath;
    // A relative path is taken from the application's folder, so the picture is found whatever the
    // working directory is. The default "./assets/" becomes the folder "assets" under it.
    if (base.is_relative()) base = Runtime::appFolder() / base;
    cardBg_->setFile((base / "ui/bgs/profile-share-bg.jpg").lexically_normal().string());
    cardBg_->setLayoutData(anchored(0, {}, {}, 0));
    // The card is exactly its picture: what lies on it is placed within the picture's bounds.
    listeners_.push_back(cardBg_->on(events::Complete, [this](Event&) {
        cardBg_->invalidate();
        // The group takes its size from the picture once it has loaded, turned from pixels into
        // points: a picture 500 pixels wide gives a group 400 points wide. Until then the group
        // has no explicit size.
        if (const auto& texture = cardBg_->texture()) {
            cardGroup_->setExplicitWidth(texture->width() / kCardScale);
            cardGroup_->setExplicitHeight(texture->height() / kCardScale);
        }
        cardGroup_->invalidate();
        invalidate();
    }));
    cardGroup_->addChild(cardBg_);

    // Top left: level icon, nickname and level; top right: the title.
    levelIcon_ = std::make_shared<LayoutGroup>();
    levelIcon_->setExplicitWidth(44);
    levelIcon_->setExplicitHeight(44);
    levelIcon_->setLayoutData(anchored(14, {}, {}, 14));
    cardGroup_->addChild(levelIcon_);
    auto names = column(0);
    static_cast<VerticalLayout&>(*names->layout()).crossAlign = Align::Start;
    auto namesData = anchored(16, {}, {}, 8);
    // With leftAnchor set, the 8 in namesData counts from the level icon's right edge and not from
    // the card's.
    namesData->leftAnchor = levelIcon_.get();
    names->setLayoutData(namesData);
    nick_ = label(LabelStyleName::PROFILE_CARD_NICK);
    level_ = label(LabelStyleName::PROFILE_CARD_LEVEL);
    names->addChild(nick_);
    names->addChild(level_);
    cardGroup_->addChild(names);
    title_ = label(LabelStyleName::PROFILE_CARD_TITLE);
    title_->setLayoutData(anchored(18, 16, {}, {}));
    cardGroup_->addChild(title_);

    // The statistics and skills, each value over its label.
    auto stats = row(10);
    stats->setLayoutData(anchored(70, {}, {}, 16));
    // The cells carry no text yet. Their order is fixed by the index: update writes kills, wins,
    // K/D, health and armour into 0 to 4.
    for (std::size_t i = 0; i < statValues_.size(); ++i) {
        auto cell = column(0);
        statValues_[i] = label(LabelStyleName::PROFILE_CARD_STAT_VALUE);
        statLabels_[i] = label(LabelStyleName::PROFILE_CARD_STAT_LABEL);
        cell->addChild(statValues_[i]);
        cell->addChild(statLabels_[i]);
        stats->addChild(cell);
    }
    cardGroup_->addChild(stats);
    // The skill names are about as wide as their columns: the gap keeps one word from running into the next.
    auto skills = row(4);
    auto skillsData = anchored(8, {}, {}, 12);
    skillsData->topAnchor = stats.get();
    skills->setLayoutData(skillsData);
    for (std::size_t i = 0; i < skillValues_.size(); ++i) {
        auto cell = column(0);
        skillValues_[i] = label(LabelStyleName::PROFILE_CARD_SKILL_VALUE);
        skillLabels_[i] = label(LabelStyleName::PROFILE_CARD_SKILL_LABEL);
        cell->addChild(skillValues_[i]);
        cell->addChild(skillLabels_[i]);
        skills->addChild(cell);
    }
    cardGroup_->addChild(skills);

    // The character at the right, 118 high, kept out of the card's sizing.
    if (sources_.bundle) {
        // A clip that can't be made costs the card only its character: charSkin_ stays null,
        // update skips dressing it, and the rest is built as usual.
        try {
            charSkin_ = std::make_shared<CharSkinUI>(sources_.bundle->getNewClip("profile_char_flipped"));
            charSkin_->setTouchable(false);
            charSkin_->setKeepAspectRatio(true);
            charSkin_->setExplicitWidth(60);
            charSkin_->setExplicitHeight(118);
            charSkin_->setLayoutData(anchored(96, 8, {}, {}));
            cardGroup_->addChild(charSkin_);
        } catch (const std::exception& e) {
            log("ProfileCardUI", "No character on the card: {}", e.what());
        }
    }

    // The three weapon slots across the bottom, the middle one drawn over the other two.
    auto slots = std::make_shared<LayoutGroup>();
    auto slotsData = anchored(6, {}, {}, 16);
    slotsData->topAnchor = skills.get();
    slots->setLayoutData(slotsData);
    // Three slots of 100 with two overlaps of 20 make 260, which is 2.6 slot widths.
    slots->setExplicitWidth(kSlotWidth * 2.6);
    slots->setExplicitHeight(kSlotHeight);
    // Indexed by weapon: the first lies in the middle from 80 to 180, the second at the left from
    // 0 to 100, the third at the right from 160 to 260.
    const double slotX[3] = {kSlotWidth * 0.8, 0, kSlotWidth * 1.6};
    // Children added later are drawn on top, so slot 0, the middle one, goes in last and covers
    // both overlaps.
    const int order[3] = {1, 2, 0};
    std::array<std::shared_ptr<LayoutGroup>, 3> slotGroups;
    for (int i = 0; i < 3; ++i) {
        auto slot = std::make_shared<LayoutGroup>();
        slot->setLayout(std::make_shared<AnchorLayout>());
        slot->setSize(kSlotWidth, kSlotHeight);
        slot->setPosition(slotX[i], 0);
        auto icon = std::make_shared<LayoutGroup>();
        icon->setName("icon");
        auto iconData = std::make_shared<AnchorLayoutData>();
        iconData->horizontalCenter = 0;
        iconData->verticalCenter = 0;
        icon->setLayoutData(iconData);
        slot->addChild(icon);
        // update sets style and scale on this inner icon, not on the slot, so a change of scale
        // leaves the slot's place and size alone.
        slotIcons_[i] = icon;
        slotGroups[i] = slot;
    }
    for (int i : order)
        slots->addChild(slotGroups[i]);
    cardGroup_->addChild(slots);

    // The bonus line and the share button under the card, outside the drawn picture.
    auto shareGroup = row(8);
    auto shareData = anchored({}, {}, 10, {});
    shareData->horizontalCenter = 0;
    shareGroup->setLayoutData(shareData);
    cashIcon_ = std::make_shared<LayoutGroup>();
    cashIcon_->setStyleName("Weapons/cash-icon-x60.png");
    cashIcon_->setTouchable(false);
    cashIcon_->setScale(0.6);
    shareGroup->addChild(cashIcon_);
    auto bonus = column(0);
    static_cast<VerticalLayout&>(*bonus->layout()).crossAlign = Align::Start;
    bonusTitle_ = label(LabelStyleName::PROFILE_CARD_BONUS_TITLE);
    bonusText_ = label(LabelStyleName::PROFILE_CARD_BONUS_TEXT);
    bonusText_->setMarkup(true);
    bonus->addChild(bonusTitle_);
    bonus->addChild(bonusText_);
    shareGroup->addChild(bonus);
    shareBtn_ = std::make_shared<Button>();
    shareBtn_->setStyleName(std::string(ButtonStyleName::PROFILE_CARD_SHARE));
    listeners_.push_back(shareBtn_->on(events::Triggered, [this](Event&) { share(); }));
    shareGroup->addChild(shareBtn_);
    // Beside the card, not on it: the drawn picture holds the card alone.
    addChild(shareGroup);

    closeBtn_ = std::make_shared<Button>();
    closeBtn_->setStyleName(std::string(ButtonStyleName::GUI_SCREEN_BACK));
    closeBtn_->setLayoutData(anchored(8, {}, {}, 8));
    listeners_.push_back(closeBtn_->on(events::Triggered, [this](Event&) { hide(); }));
    addChild(closeBtn_);

    // Starts hidden; while it is, onKey lets the keys pass to the other listeners.
    setVisible(false);
    // The stage's key input, where the popups and screens hear the back key too.
    if (sources_.runtime)
        listeners_.push_back(sources_.runtime->stage().onKeyDown([this](KeyboardEvent& e) { onKey(e); }, KEY_PRIORITY));
}

// Drops the listeners first, the stage's key listener among them, since their handlers capture
// this. The drawing target goes too, while the last picture in bitmap_ stays readable.
void ProfileCardUI::dispose() {
    listeners_.clear();
    target_.reset();
    LayoutGroup::dispose();
}

// Acts on the back key and only while the card is open. Stopping the event at once keeps listeners
// of lower priority from hearing the same press, which would otherwise close a popup or leave the
// screen along with the card.
void ProfileCardUI::onKey(KeyboardEvent& event) {
    if (!visible() || event.keyCode() != AbstractAppView::backKeyCode()) return;
    hide();
    event.preventDefault();
    event.stopImmediatePropagation();
}

// Refreshes before it shows, so a caller needn't call update first and the account's state of the
// moment is what appears.
void ProfileCardUI::show() {
    update();
    setVisible(true);
    // Laid out again now that it shows: the card's picture may have arrived while it was hidden.
    cardGroup_->invalidate();
    invalidate();
}

void ProfileCardUI::hide() { setVisible(false); }

// Reading one part is enough, because update shows or hides the icon, the title and the text
// together.
bool ProfileCardUI::bonusShown() const { return bonusText_->visible(); }

// Builds the texture key from the weapon's name in capitals: "shotgun" gives
// "WEAPONS_WEAPONS_ICONS_W_SHOTGUN". An unknown key or missing texture names give an empty string,
// which update takes as no icon.
std::string ProfileCardUI::weaponIcon(const std::string& weaponName) const {
    if (!sources_.textures) return std::string();
    std::string key = "WEAPONS_WEAPONS_ICONS_W_";
    for (char c : weaponName)
        key += char(std::toupper(static_cast<unsigned char>(c)));
    // The cast to unsigned char above matters for bytes beyond ASCII: toupper is undefined for
    // negative values.
    auto path = sources_.textures->get(key);
    return path ? *path : std::string();
}

// Fixed captions and the bonus line come first, as they need no profile. Without a profile the
// method stops there and the values keep what they showed before.
void ProfileCardUI::update() {
    bonusTitle_->setText(text("profile_card_bonus_title"));
    bonusText_->setText(
        replacePlaceholder(text("profile_card_bonus_text"), "reward", "<font color='#a5e537'>10 cash</font>"));
    shareBtn_->setLabel(text("profile_card_share"));
    // The bonus is offered only until the account has received it once; without a user it is
    // hidden.
    const bool bonus = sources_.user && !sources_.user->shareRewardReceived();
    for (auto* part : {static_cast<DisplayObject*>(cashIcon_.get()), static_cast<DisplayObject*>(bonusTitle_.get()),
                       static_cast<DisplayObject*>(bonusText_.get())})
        part->setVisible(bonus);
    // These keys must stay in the order in which statValues_ is filled further down, since label
    // and value are matched by index alone. The same holds for the skill keys and the array of
    // skill values.
    const char* statKeys[] = {"profile_card_kills", "profile_card_wins", "profile_card_kd", "profile_card_health",
                              "profile_card_armor"};
    for (std::size_t i = 0; i < statLabels_.size(); ++i)
        statLabels_[i]->setText(text(statKeys[i]));
    const char* skillKeys[] = {"skill_health",   "skill_defence",   "skill_accuracy",
                               "skill_strength", "skill_explosion", "skill_luck"};
    for (std::size_t i = 0; i < skillLabels_.size(); ++i)
        skillLabels_[i]->setText(text(skillKeys[i]));

    const ProfileModel* profile = sources_.user ? sources_.user->currentProfileImmutable() : nullptr;
    if (!profile) return;
    // Used when there are no texture names or none for this level, so the icon has a picture in
    // either case.
    std::string icon = "Ingame/Level_icons_x128/sb-level-0.png";
    if (sources_.textures) {
        if (auto path = sources_.textures->get("INGAME_LEVEL_ICONS_X128_SB_LEVEL_" + std::to_string(profile->level())))
            icon = *path;
    }
    levelIcon_->setStyleName(icon);
    nick_->setText(sources_.user->nickname());
    level_->setText(text("profile_screen_level") + " " + std::to_string(profile->level()));
    title_->setText(text("profile_card_title"));
    statValues_[0]->setText(std::to_string(profile->totalFrags()));
    statValues_[1]->setText(std::to_string(profile->totalWins()));
    statValues_[2]->setText(killDeathText(profile->totalFrags(), profile->totalDeaths()));
    statValues_[3]->setText(std::to_string(profile->maxHealth()));
    statValues_[4]->setText(std::to_string(profile->maxArmor()));
    const SkillsModel& skills = profile->skillsModelImmutable();
    const int values[] = {skills.health(),   skills.defence(),    skills.accuracy(),
                          skills.strength(), skills.explosions(), skills.luck()};
    for (std::size_t i = 0; i < skillValues_.size(); ++i)
        skillValues_[i]->setText(std::to_string(values[i]));

    // The screen's own preview is dressed by the same function, so both figures wear the same
    // skins.
    if (charSkin_) {
        dressPreview(*charSkin_, *profile);
    }
    const auto equipped = profile->equippedWeaponListImmutable();
    for (std::size_t i = 0; i < slotIcons_.size(); ++i) {
        LayoutGroup& slot = *slotIcons_[i];
        // Slots 1 and 2 are emptied on each update, or a weapon taken off would stay on the card.
        // The scale goes back to 1 too, since a weapon icon leaves it at 0.5. Slot 0 is left out
        // and keeps its last picture when no first weapon is found.
        if (i > 0) {
            slot.setStyleName(kEmptySlot);
            slot.setScale(1);
        }
        if (i < equipped->size() && (*equipped)[i] && (*equipped)[i]->type()) {
            // A weapon without an icon keeps the slot's picture of before.
            const std::string path = weaponIcon(std::string((*equipped)[i]->type()->name()));
            if (!path.empty()) {
                slot.setStyleName(path);
                slot.setScale(0.5);
            }
        }
    }
}

// Without a runtime nothing is drawn and bitmap_ stays as it was, but SHARE is still sent.
void ProfileCardUI::share() {
    if (sources_.runtime) {
        Stage& stage = sources_.runtime->stage();
        // A scale of zero or less falls back to 1, so that the target isn't made with an unusable
        // scale.
        const double scale = stage.contentScale() > 0 ? stage.contentScale() : 1;
        // The card background's size in screen pixels, drawn into again on later shares, and made again when that size
        // has changed: a share before the background arrived must not keep an empty picture for good.
        const std::array<double, 3> size{cardBg_->width(), cardBg_->height(), scale};
        if (!target_ || targetSize_ != size) {
            target_ = std::make_unique<RenderTexture>(size[0], size[1], size[2]);
            targetSize_ = size;
        }
        Painter& painter = sources_.runtime->painter();
        painter.drawToTexture(*target_, *cardGroup_, Matrix{});
        PixelImage pixels = painter.readPixels(target_.get());
        // The picture is opaque.
        for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
            pixels.rgba[i] = 0xFF;
        // Replaces the last picture before SHARE goes out, so a pointer taken earlier from
        // profileBitmapData now sees the new pixels.
        bitmap_ = std::move(pixels);
    }
    dispatch(SHARE);
}

} // namespace mrv
