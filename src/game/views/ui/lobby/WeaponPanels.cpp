/*
 * Builds the weapon widgets of the lobby: a cell for one upgradable property, a stats panel made
 * of three such cells, and a panel for the selected weapon with its buy, sell and equip buttons.
 * Constructors create the controls once, and each panel's update() then looks the weapon up again
 * by its stored id and rewrites texts, styles and visibility. Presses travel the other way: a cell
 * reports to the stats panel, which dispatches a message naming the property, while the
 * selected-weapon panel dispatches its own messages. Nothing here changes the profile, so a new
 * state shows only after another update().
 */
#include "game/views/ui/lobby/WeaponPanels.hpp"

#include "devkit/utils/MathUtils.hpp"
#include "game/controlkit/discount/DiscountGroup.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/text/Utf8.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace mrv {

namespace {

// Highest level of a property and also of the ammunition. It bounds the icon number in setLevel()
// and hides an increase button once the level is reached, so raising it also needs level icons
// beyond number 5.
constexpr int kMaxPropertyLevel = 5;

// Id 0 stands for no weapon. A non-null result implies that both the user and the current profile
// exist, which the stats panel relies on. The pointer belongs to the profile, so it is fetched
// anew on each update and not kept.
const ProfileWeaponModel* weaponOf(const UserModel* user, int id) {
    if (!user || id == 0) return nullptr;
    const ProfileModel* profile = user->currentProfileImmutable();
    return profile ? profile->getWeaponByIdImmutable(id) : nullptr;
}

} // namespace

// The style decides whether the button works: LOCKED alone disables it. The locked styles that
// carry a price leave it enabled, so a player short of money can still press buy.
void styleButton(Button& b, std::string_view style) {
    b.setStyleName(std::string(style));
    b.setEnabled(style != ButtonStyleName::LOCKED);
}

// The caller keeps its own pointer to the label, so it can change the price later without
// rebuilding the group. Both children are centred on the same point, and the strike is added
// second so that it lies over the text.
std::shared_ptr<LayoutGroup> struckPrice(std::shared_ptr<Label> price) {
    auto group = std::make_shared<LayoutGroup>();
    group->setLayout(std::make_shared<AnchorLayout>());
    auto centre = std::make_shared<AnchorLayoutData>();
    centre->horizontalCenter = 0;
    centre->verticalCenter = 0;
    price->setLayoutData(centre);
    auto strike = picture("Weapons/old-price-overlay.png");
    auto strikeData = std::make_shared<AnchorLayoutData>();
    strikeData->horizontalCenter = 0;
    strikeData->verticalCenter = 0;
    strike->setLayoutData(strikeData);
    group->addChild(std::move(price));
    group->addChild(strike);
    return group;
}

// The kill limit decides which counter is valid: upgradePoints() below it,
// unusedPointsAfterLimit() from the limit on. With a limit of 100, 99 kills use the first and
// exactly 100 the second. WeaponSpecGroup::update() makes the same choice for the number it shows,
// so the two must change together.
bool hasPointsToSpend(const ProfileWeaponModel& w) {
    return w.kills() < w.killsLimitValue() ? w.upgradePoints() > 0 : w.unusedPointsAfterLimit() > 0;
}

// Works in whole tenths: 2.25 becomes 23 and prints as "2.3". The sign is written separately
// because -5 / 10 is 0 in integer division, which would turn -0.5 into "0.5". The magnitude is 64
// bits wide so that the lowest 32-bit value can be negated.
std::string oneDecimal(double value) {
    const std::int32_t tenths = roundHalfUp(value * 10);
    const std::int64_t magnitude = tenths < 0 ? -std::int64_t(tenths) : std::int64_t(tenths);
    return fmt::format("{}{}.{}", tenths < 0 ? "-" : "", magnitude / 10, magnitude % 10);
}

// One property cell.

WeaponProperty::WeaponProperty(const TexturesNames* textures)
    : textures_(textures) {
    auto column = std::make_shared<VerticalLayout>();
    column->crossAlign = Align::Center;
    column->gap = 2;
    setLayout(column);
    auto top = row(4);
    levelIcon_ = picture("Weapons/weapon-stat-0.png");
    button_ = styledButton(ButtonStyleName::WEAPON_SPEC_INCREASE);
    top->addChild(levelIcon_);
    top->addChild(button_);
    value_ = label(LabelStyleName::WEAPON_SPEC_PROPERTY_VALUE);
    name_ = label(LabelStyleName::WEAPON_SPEC_PROPERTY_NAME);
    addChild(top);
    addChild(value_);
    addChild(name_);
    // The cell doesn't know which property it shows, so it sends a neutral INCREASE and leaves the
    // owner to translate it.
    pressed_ = button_->on(events::Triggered, [this](Event&) { dispatch(INCREASE); });
}

void WeaponProperty::setName(const std::string& name) { name_->setText(name); }

// Shrinks a name that is too wide for the cell, leaving 2 units free on each side. The base call
// comes first because it runs the layout, whose x is then replaced for a shrunk name. In a cell 84
// wide, a name of 100 gets scale 80 / 100 = 0.8 and x = (84 - 80) / 2 = 2. A name that fits goes
// back to scale 1 and keeps the x from the layout.
void WeaponProperty::draw() {
    LayoutGroup::draw();
    const double room = actualWidth() - 4, natural = name_->actualWidth();
    const double scale = room > 0 && natural > room ? room / natural : 1;
    name_->setScale(scale);
    if (scale < 1) name_->setX((actualWidth() - natural * scale) / 2);
}

void WeaponProperty::setValue(int value) { value_->setText(std::to_string(value)); }

void WeaponProperty::setButtonVisible(bool visible) { place(*button_, visible); }

// Levels outside 0 to 5 are clamped, so 7 shows the icon for 5. Without a texture table the file
// name is built directly. With a table that lacks the key, the icon keeps its previous picture.
void WeaponProperty::setLevel(int level) {
    level = std::clamp(level, 0, kMaxPropertyLevel);
    const std::string key = "WEAPONS_WEAPON_STAT_" + std::to_string(level);
    if (!textures_) {
        levelIcon_->setStyleName("Weapons/weapon-stat-" + std::to_string(level) + ".png");
    } else if (auto path = textures_->get(key)) {
        levelIcon_->setStyleName(*path);
    }
}

// The flag makes repeated calls harmless: place() runs only when the state really changes,
// although update() calls this or returnLevelIcon() every time.
void WeaponProperty::removeLevelIcon() {
    if (levelIconRemoved_) return;
    levelIconRemoved_ = true;
    place(*levelIcon_, false);
}

void WeaponProperty::returnLevelIcon() {
    if (!levelIconRemoved_) return;
    levelIconRemoved_ = false;
    place(*levelIcon_, true);
}

// The stats panel.

WeaponSpecGroup::WeaponSpecGroup(const UserModel* user, const TexturesNames* textures)
    : user_(user)
    , textures_(textures) {
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 6;
    column->crossAlign = Align::Justify;
    column->padding = Padding{8, 12, 8, 12};
    setLayout(column);

    auto upgrade = std::make_shared<LayoutGroup>();
    upgrade->setLayout(std::make_shared<AnchorLayout>());
    auto points = row(5);
    points->setLayoutData(anchored(0, {}, {}, 0));
    upgradePointsLabel_ = label(LabelStyleName::WEAPON_SPEC_UPGRADE_POINTS);
    upgradePointsIcon_ = picture("Weapons/up-black-icon.png");
    upgradePointsValue_ = label(LabelStyleName::WEAPON_SPEC_UPGRADE_POINTS_VALUE_BLACK);
    points->addChild(upgradePointsLabel_);
    points->addChild(upgradePointsIcon_);
    points->addChild(upgradePointsValue_);
    auto kills = row(4);
    kills->setLayoutData(anchored(0, 0, {}, {}));
    kills->addChild(picture("Weapons/kills-count-icon.png"));
    killsValue_ = label(LabelStyleName::WEAPON_SPEC_KILLS_VALUE);
    kills->addChild(killsValue_);
    upgrade->addChild(points);
    upgrade->addChild(kills);
    addChild(upgrade);

    bar_ = std::make_shared<ProgressBar>();
    bar_->setStyleName(std::string(ProgressBarStyleName::WEAPON_SPEC_KILLS));
    bar_->setTouchable(false);
    addChild(bar_);

    auto properties = std::make_shared<LayoutGroup>();
    // Three cells of equal width.
    auto cells = std::make_shared<HorizontalLayout>();
    cells->distribute = true;
    cells->crossAlign = Align::Start;
    properties->setLayout(cells);
    damage_ = std::make_shared<WeaponProperty>(textures);
    accuracy_ = std::make_shared<WeaponProperty>(textures);
    fireRate_ = std::make_shared<WeaponProperty>(textures);
    for (auto* cell : {&damage_, &accuracy_, &fireRate_})
        properties->addChild(*cell);
    addChild(properties);

    auto reload = row(6);
    // The cast is unchecked and relies on row() installing a HorizontalLayout. If row() ever used
    // another layout type, this would be undefined behaviour.
    static_cast<HorizontalLayout&>(*reload->layout()).mainAlign = Align::Center;
    reload->addChild(picture("Weapons/weapon-reload-icon.png"));
    reloadValue_ = label(LabelStyleName::WEAPON_SPEC_RELOAD_VALUE);
    reload->addChild(reloadValue_);
    // A picture without a texture serves as a spacer, setting the ammunition apart from the reload
    // time.
    auto gap = picture();
    gap->setSize(16, 1);
    reload->addChild(gap);
    reload->addChild(picture("Weapons/weapon-ammo-icon.png"));
    capacityValue_ = label(LabelStyleName::WEAPON_SPEC_CAPACITY_VALUE);
    reload->addChild(capacityValue_);
    capacityButton_ = styledButton(ButtonStyleName::WEAPON_SPEC_INCREASE);
    reload->addChild(capacityButton_);
    addChild(reload);

    // The messages use the model's terms and not the labels on screen: accuracy is reported as
    // spread and fire rate as shot interval.
    listeners_ += damage_->on(WeaponProperty::INCREASE, [this](Event&) { dispatch(INCREASE_DAMAGE); });
    listeners_ += accuracy_->on(WeaponProperty::INCREASE, [this](Event&) { dispatch(INCREASE_SPREAD); });
    listeners_ += fireRate_->on(WeaponProperty::INCREASE, [this](Event&) { dispatch(INCREASE_SHOT_INTERVAL); });
    listeners_ += capacityButton_->on(events::Triggered, [this](Event&) { dispatch(INCREASE_CAPACITY); });
}

// Without a locale the texts are empty and not null, so update() can run before one is set.
std::string WeaponSpecGroup::text(const std::string& key) const { return locale_ ? locale_->get(key) : std::string(); }

// With no weapon the panel keeps its previous contents. The profile can be dereferenced after the
// check because weaponOf() finds a weapon only through an existing user and profile.
void WeaponSpecGroup::update() {
    const ProfileWeaponModel* w = weaponOf(user_, weaponId_);
    if (!w) return;
    const ProfileModel& profile = *user_->currentProfileImmutable();
    const WeaponSpecVo* spec = w->spec().get();
    const bool upgrade = hasPointsToSpend(*w);
    const bool belowLimit = w->kills() < w->killsLimitValue();

    upgradePointsLabel_->setText(text("weapons_screen_upgrade_points"));
    upgradePointsIcon_->setStyleName(upgrade ? "Weapons/up-green-icon.png" : "Weapons/up-black-icon.png");
    upgradePointsValue_->setStyleName(std::string(upgrade ? LabelStyleName::WEAPON_SPEC_UPGRADE_POINTS_VALUE_GREEN
                                                          : LabelStyleName::WEAPON_SPEC_UPGRADE_POINTS_VALUE_BLACK));
    // A negative count is shown as 0.
    upgradePointsValue_->setText(
        std::to_string(std::max(0, belowLimit ? w->upgradePoints() : w->unusedPointsAfterLimit())));
    // Below the limit the text gives progress, such as "35/50". From the limit on there is no next
    // goal, so just the kills are shown.
    killsValue_->setText(belowLimit ? std::to_string(w->kills()) + "/" + std::to_string(w->nextLevelUpKills())
                                    : std::to_string(w->kills()));
    // The bar covers the current level alone, not all kills. With thresholds 20 and 50, 35 kills
    // fill half of it. From the limit on the value equals the maximum, which keeps the bar full.
    bar_->setMinimum(w->previousLevelUpKills());
    bar_->setMaximum(w->nextLevelUpKills());
    bar_->setValue(belowLimit ? w->kills() : w->nextLevelUpKills());

    // A weapon without a type falls back to a record that forbids all four upgrades, so no
    // increase button appears.
    static const SkillsUpgradeAllowVo none(false, false, false, false);
    const SkillsUpgradeAllowVo& allowed = w->type() ? w->type()->allowedSpecs() : none;
    // The button needs three things at once: a point to spend, a level below the maximum and
    // permission from the weapon type. The level icon depends on the permission alone, so it stays
    // at the top level or when points run out.
    auto cell = [&](WeaponProperty& c, const char* name, int level, bool may, int value) {
        c.setName(text(name));
        c.setButtonVisible(upgrade && level < kMaxPropertyLevel && may);
        c.setLevel(level);
        c.setValue(value);
        if (may)
            c.returnLevelIcon();
        else
            c.removeLevelIcon();
    };
    // Damage is shown per shot, not per bullet: 12 damage with 8 bullets in a shot gives 96.
    // Without a spec one bullet is assumed.
    cell(*damage_, "weapons_screen_damage", w->damageLevel(), allowed.damageUpgradeAllow(),
         w->fullDamage() * (spec ? spec->bulletsInShot() : 1));
    cell(*accuracy_, "weapons_screen_accuracy", w->spreadLevel(), allowed.accuracyUpgradeAllow(),
         profile.getWeaponFullSpread(*w));
    cell(*fireRate_, "weapons_screen_fire_rate", w->shotIntervalLevel(), allowed.fireRateUpgradeAllow(),
         toInt32(MathUtils::getPercent(w->fullShotInterval(), 80, 480)));

    // fullReloadTime() covers one reload step in milliseconds, so it is multiplied by the steps
    // needed to fill the magazine. Capacity 8, one bullet per step and 500 ms give 8 * 500 / 1000
    // = 4.0 seconds. The division is done in doubles, so capacity 5 with 2 per step counts as 2.5
    // steps.
    const int capacity = spec ? spec->capacity() : 0;
    const int perReload = spec ? spec->bulletsPerReload() : 0;
    // A catalogue record that reloads nothing at a time has no reload time to show.
    const double reload =
        perReload > 0 ? double(w->fullReloadTime()) * (double(capacity) / double(perReload)) / 1000.0 : 0.0;
    reloadValue_->setText(oneDecimal(reload) + text("weapons_screen_reload_seconds"));
    // The second number is the ammunition beyond the loaded magazine: 120 in total with capacity
    // 30 reads "30/90".
    capacityValue_->setText(std::to_string(capacity) + "/" + std::to_string(w->fullAmmo() - capacity));
    // Capacity has no cell of its own, so its button repeats the three conditions here, using the
    // ammunition level.
    place(*capacityButton_, upgrade && w->ammoLevel() < kMaxPropertyLevel && allowed.capacityUpgradeAllow());
    invalidate();
}

// The selected-weapon panel.

WeaponSelectedInfoGroup::WeaponSelectedInfoGroup(const UserModel* user, const TexturesNames* textures)
    : user_(user)
    , textures_(textures) {
    setLayout(std::make_shared<AnchorLayout>());
    column_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 5;
    column->crossAlign = Align::Center;
    column->mainAlign = Align::Center;
    column_->setLayout(column);
    column_->setLayoutData(anchored(6, 0, 6, 0));

    auto levelAndName = row(10);
    levelValue_ = label(LabelStyleName::WEAPON_SELECTED_LEVEL);
    nameLabel_ = label(LabelStyleName::WEAPON_SELECTED_NAME);
    levelAndName->addChild(levelValue_);
    levelAndName->addChild(nameLabel_);
    column_->addChild(levelAndName);
    icon_ = picture();
    column_->addChild(icon_);

    auto buttons = row(5);
    fullPriceLabel_ = label(LabelStyleName::WEAPON_SELECTED_FULL_PRICE);
    fullPriceGroup_ = struckPrice(fullPriceLabel_);
    buyBtn_ = styledButton(ButtonStyleName::WITH_COIN_PRICE);
    sellBtn_ = styledButton(ButtonStyleName::SELL);
    equipBtn_ = styledButton(ButtonStyleName::WEAPON_SELECTED_EQUIP);
    unEquipBtn_ = styledButton(ButtonStyleName::WEAPON_SELECTED_UNEQUIP);
    buttons->addChild(fullPriceGroup_);
    buttons->addChild(buyBtn_);
    buttons->addChild(sellBtn_);
    buttons->addChild(equipBtn_);
    buttons->addChild(unEquipBtn_);
    column_->addChild(buttons);
    addChild(column_);

    requiredSkillsInfoBtn_ = styledButton(ButtonStyleName::WEAPON_SELECTED_REQUIRED_SKILLS);
    requiredSkillsInfoBtn_->setLayoutData(anchored(6, 6, {}, {}));
    addChild(requiredSkillsInfoBtn_);

    discountGroup_ = std::make_shared<DiscountGroup>();
    auto discountData = anchored({}, 6, {}, {});
    discountData->verticalCenter = 0;
    discountGroup_->setLayoutData(discountData);
    discountGroup_->setVisible(false);
    addChild(discountGroup_);

    notEnoughSkillsGroup_ = std::make_shared<LayoutGroup>();
    notEnoughSkillsGroup_->setStyleName(std::string(LayoutGroupStyleName::ITEM_SELECTED_NO_SKILLS));
    auto lock = std::make_shared<HorizontalLayout>();
    lock->gap = 8;
    lock->crossAlign = Align::Center;
    lock->padding = Padding{6, 10, 6, 10};
    notEnoughSkillsGroup_->setLayout(lock);
    auto lockData = anchored({}, 0, {}, 0);
    lockData->verticalCenter = 0;
    notEnoughSkillsGroup_->setLayoutData(lockData);
    notEnoughSkillsGroup_->addChild(picture("Weapons/weapon-stat-alert-lock-icon.png"));
    notEnoughSkillsLabel_ = label(LabelStyleName::WEAPON_SELECTED_NO_SKILLS);
    // The label takes the width left over by the lock icon and the info button.
    auto lockLabelData = std::make_shared<LinearLayoutData>();
    lockLabelData->percentWidth = 100;
    notEnoughSkillsLabel_->setLayoutData(lockLabelData);
    notEnoughSkillsGroup_->addChild(notEnoughSkillsLabel_);
    notEnoughSkillsInfoBtn_ = styledButton(ButtonStyleName::WEAPON_SELECTED_NO_SKILLS);
    notEnoughSkillsGroup_->addChild(notEnoughSkillsInfoBtn_);
    notEnoughSkillsGroup_->setVisible(false);
    addChild(notEnoughSkillsGroup_);

    // Adds one listener per button and drops presses on a disabled one, which is how the LOCKED
    // style set by styleButton() blocks an action. The event name is captured as a view, so it
    // must refer to text that outlives the panel, as a constant does.
    auto report = [this](Button& b, std::string_view event) {
        listeners_ += b.on(events::Triggered, [this, &b, event](Event&) {
            if (b.enabled()) dispatch(event);
        });
    };
    report(*buyBtn_, BUY);
    report(*sellBtn_, SELL);
    report(*equipBtn_, EQUIP);
    report(*unEquipBtn_, UNEQUIP);
    report(*requiredSkillsInfoBtn_, SHOW_REQUIRED_SKILLS);
    // Both info buttons send the same message. update() shows one or the other, depending on
    // whether the skills suffice.
    report(*notEnoughSkillsInfoBtn_, SHOW_REQUIRED_SKILLS);
    // The discount is read again from the weapon when the group reports passed time. update() may
    // call startTimer() again from inside this handler.
    listeners_ += discountGroup_->on(DiscountGroup::TIME_PASSED, [this](Event&) { update(); });
}

WeaponSelectedInfoGroup::~WeaponSelectedInfoGroup() = default;

std::string WeaponSelectedInfoGroup::text(const std::string& key) const {
    return locale_ ? locale_->get(key) : std::string();
}

// Stores the wishes only; the buttons change at the next update(), which also checks them against
// the weapon's state.
void WeaponSelectedInfoGroup::setActiveButtons(bool buy, bool sell, bool equip, bool unEquip) {
    buyActive_ = buy;
    sellActive_ = sell;
    equipActive_ = equip;
    unEquipActive_ = unEquip;
}

// This stops the countdown but leaves the discount on the weapon, so a later update() starts it
// again if time remains.
void WeaponSelectedInfoGroup::stopAllTimers() { discountGroup_->stopTimer(); }

void WeaponSelectedInfoGroup::update() {
    // Hidden before the early return, so that a missing weapon doesn't leave the previous weapon's
    // discount on screen.
    discountGroup_->setVisible(false);
    const ProfileWeaponModel* w = weaponOf(user_, weaponId_);
    // Unlike the stats panel, this one can't do without the spec, since prices and the right to
    // sell come from it.
    if (!w || !w->spec()) return;
    const WeaponSpecVo& r = *w->spec();

    levelValue_->setText(std::to_string(w->level()));
    levelValue_->setStyleName(std::string(w->level() > 0 ? LabelStyleName::WEAPON_SELECTED_LEVEL
                                                         : LabelStyleName::WEAPON_SELECTED_LEVEL_ZERO));
    const std::string name = w->type() ? std::string(w->type()->name()) : std::string();
    // The name is translated first and upper-cased afterwards, with a UTF-8 function because
    // translations may contain letters outside ASCII.
    nameLabel_->setText(toUpperUtf8(text("weapon_" + name)));
    if (auto path = weaponIconPath(w->id(), textures_)) icon_->setStyleName(*path);

    place(*buyBtn_, buyActive_);
    place(*sellBtn_, sellActive_ && r.sellAllowed());
    // Equip and unequip test opposite states, so at most one of them shows even if the caller
    // activates both.
    place(*equipBtn_, equipActive_ && !w->isEquipped());
    place(*unEquipBtn_, unEquipActive_ && w->isEquipped());

    const bool skills = hasEnoughSkillPoints_;
    icon_->setAlpha(skills ? 1 : 0.5);
    place(*notEnoughSkillsGroup_, !skills);
    place(*requiredSkillsInfoBtn_, skills);

    // A positive silver price wins over gold. With 500 silver and 3 gold the price is 500, and the
    // player's silver is what it is compared with. Without a silver price the gold price is used,
    // whatever its value.
    const bool silver = r.silverPriceForever() > 0;
    const int price = silver ? r.silverPriceForever() : r.goldPriceForever();
    if (!skills) {
        styleButton(*buyBtn_, ButtonStyleName::LOCKED);
        styleButton(*equipBtn_, ButtonStyleName::LOCKED);
    } else {
        // Having exactly the price is enough. Being short changes only the look of the buy button,
        // and BUY is still dispatched when it is pressed.
        const bool short_ = (silver ? playerSilver_ : playerGold_) < price;
        if (silver)
            styleButton(*buyBtn_, short_ ? ButtonStyleName::LOCKED_WITH_COIN_PRICE : ButtonStyleName::WITH_COIN_PRICE);
        else
            styleButton(*buyBtn_, short_ ? ButtonStyleName::LOCKED_WITH_CASH_PRICE : ButtonStyleName::WITH_CASH_PRICE);
        styleButton(*equipBtn_, ButtonStyleName::WEAPON_SELECTED_EQUIP);
    }
    // An equipped weapon can't be sold, so SELL is blocked until it is unequipped. This holds
    // whether or not the skills suffice.
    styleButton(*sellBtn_, w->isEquipped() ? ButtonStyleName::LOCKED : ButtonStyleName::SELL);

    // Cleared first because only the discount branch below shows the struck price again.
    place(*fullPriceGroup_, false);
    if (skills) {
        buyBtn_->setLabel(std::to_string(price));
        // The discount applies to the permanent price, so a rented weapon shows neither the struck
        // price nor the countdown.
        if (r.discountPercent() > 0 && !w->isRented()) {
            place(*fullPriceGroup_, true);
            fullPriceLabel_->setText(std::to_string(silver ? r.fullSilverPriceForever() : r.fullGoldPriceForever()));
            // Units and time are independent limits: an offer may have either, both or neither,
            // and each is passed on only when positive.
            if (w->currentDiscountUnits() > 0)
                discountGroup_->setCountText(replacePlaceholder(text("discount_units_left"), "count",
                                                                std::to_string(w->currentDiscountUnits())));
            if (w->currentDiscountTimeLeft() > 0) {
                discountGroup_->setTimeLeftMilliSec(toInt64(w->currentDiscountTimeLeft()));
                discountGroup_->startTimer();
            }
            discountGroup_->updateStyles();
        }
    } else {
        // Without the skills the button shows a word and no price, matching the LOCKED style it
        // was given above.
        buyBtn_->setLabel(text("weapons_screen_buy"));
    }
    sellBtn_->setLabel(text("weapons_screen_sell"));
    equipBtn_->setLabel(text("weapons_screen_equip"));
    unEquipBtn_->setLabel(text("weapons_screen_unequip"));
    notEnoughSkillsLabel_->setText(text("weapons_screen_no_skills"));
    invalidate();
}

} // namespace mrv
