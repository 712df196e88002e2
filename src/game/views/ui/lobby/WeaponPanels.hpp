#pragma once
// The two panels of the weapons screen above its weapon row. The stats panel shows the selected weapon's upgrade
// points with the kills towards the next one, damage, accuracy and fire rate with their levels, the reload time
// and the magazine, and offers an increase button for each property that may be upgraded now. The selected-weapon
// panel shows the weapon's level, name and picture, its price (with the old price and the running discount while
// it is on sale) and the buy, sell, equip and unequip buttons the tab allows. Both read the weapon by id from the
// player's current profile at each update, and report touches as events that the screen turns into its messages.

#include "platform/controls/LayoutGroup.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class Button;
class DiscountGroup;
class Label;
class LocaleModel;
class ProfileModel;
class ProfileWeaponModel;
class ProgressBar;
class TexturesNames;
class UserModel;

/// One property cell of the stats panel: level icon, value, increase button and name.
class WeaponProperty final : public LayoutGroup {
public:
    static constexpr std::string_view INCREASE = "INCREASE";

    explicit WeaponProperty(const TexturesNames* textures);
    void setName(const std::string& name);
    void setValue(int value);
    /// Hidden also leaves the layout.
    void setButtonVisible(bool visible);
    /// Clamped to 0..5; a level whose picture the table lacks keeps the current picture.
    void setLevel(int level);
    void removeLevelIcon();
    void returnLevelIcon();

    const Label& nameLabel() const { return *name_; }
    const Label& valueLabel() const { return *value_; }
    Button& button() const { return *button_; }
    const LayoutGroup& levelIcon() const { return *levelIcon_; }

protected:
    /// Lays the cell out, then shrinks a name wider than the cell to fit it.
    void draw() override;

private:
    const TexturesNames* textures_;
    std::shared_ptr<LayoutGroup> levelIcon_;
    std::shared_ptr<Label> value_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<Label> name_;
    bool levelIconRemoved_ = false;
    Listener pressed_;
};

class WeaponSpecGroup final : public LayoutGroup {
public:
    static constexpr std::string_view INCREASE_DAMAGE = "INCREASE_DAMAGE";
    static constexpr std::string_view INCREASE_SPREAD = "INCREASE_SPREAD";
    static constexpr std::string_view INCREASE_SHOT_INTERVAL = "INCREASE_SHOT_INTERVAL";
    static constexpr std::string_view INCREASE_CAPACITY = "INCREASE_CAPACITY";

    WeaponSpecGroup(const UserModel* user, const TexturesNames* textures);
    void setLocaleModel(const LocaleModel* locale) { locale_ = locale; }
    /// The weapon of the current profile to show; nothing is redrawn until `update`.
    void setWeaponId(int weaponId) { weaponId_ = weaponId; }
    int weaponId() const { return weaponId_; }
    /// Redraws from the weapon; does nothing while no weapon is set or the profile lacks it.
    void update();

    const Label& upgradePointsLabel() const { return *upgradePointsLabel_; }
    const LayoutGroup& upgradePointsIcon() const { return *upgradePointsIcon_; }
    const Label& upgradePointsValue() const { return *upgradePointsValue_; }
    const Label& killsValue() const { return *killsValue_; }
    const ProgressBar& upgradePointsBar() const { return *bar_; }
    WeaponProperty& damage() const { return *damage_; }
    WeaponProperty& accuracy() const { return *accuracy_; }
    WeaponProperty& fireRate() const { return *fireRate_; }
    const Label& reloadValue() const { return *reloadValue_; }
    const Label& capacityValue() const { return *capacityValue_; }
    Button& capacityButton() const { return *capacityButton_; }

private:
    std::string text(const std::string& key) const;

    const UserModel* user_;
    const TexturesNames* textures_;
    const LocaleModel* locale_ = nullptr;
    int weaponId_ = 0;
    std::shared_ptr<Label> upgradePointsLabel_;
    std::shared_ptr<LayoutGroup> upgradePointsIcon_;
    std::shared_ptr<Label> upgradePointsValue_;
    std::shared_ptr<Label> killsValue_;
    std::shared_ptr<ProgressBar> bar_;
    std::shared_ptr<WeaponProperty> damage_, accuracy_, fireRate_;
    std::shared_ptr<Label> reloadValue_;
    std::shared_ptr<Label> capacityValue_;
    std::shared_ptr<Button> capacityButton_;
    Listeners listeners_;
};

class WeaponSelectedInfoGroup final : public LayoutGroup {
public:
    static constexpr std::string_view SHOW_REQUIRED_SKILLS = "SHOW_REQUIRED_SKILLS";
    static constexpr std::string_view BUY = "BUY";
    static constexpr std::string_view SELL = "SELL";
    static constexpr std::string_view EQUIP = "EQUIP";
    static constexpr std::string_view UNEQUIP = "UNEQUIP";

    WeaponSelectedInfoGroup(const UserModel* user, const TexturesNames* textures);
    ~WeaponSelectedInfoGroup() override;
    void setLocaleModel(const LocaleModel* locale) { locale_ = locale; }
    void setWeaponId(int weaponId) { weaponId_ = weaponId; }
    int weaponId() const { return weaponId_; }
    void setPlayerSilver(int silver) { playerSilver_ = silver; }
    void setPlayerGold(int gold) { playerGold_ = gold; }
    void setHasEnoughSkillPoints(bool enough) { hasEnoughSkillPoints_ = enough; }
    /// Which buttons the current tab may show.
    void setActiveButtons(bool buy, bool sell, bool equip, bool unEquip);
    void update();
    void stopAllTimers();

    const Label& levelValue() const { return *levelValue_; }
    const Label& nameLabel() const { return *nameLabel_; }
    const LayoutGroup& icon() const { return *icon_; }
    const LayoutGroup& fullPriceGroup() const { return *fullPriceGroup_; }
    const Label& fullPriceLabel() const { return *fullPriceLabel_; }
    Button& buyBtn() const { return *buyBtn_; }
    Button& sellBtn() const { return *sellBtn_; }
    Button& equipBtn() const { return *equipBtn_; }
    Button& unEquipBtn() const { return *unEquipBtn_; }
    Button& requiredSkillsInfoBtn() const { return *requiredSkillsInfoBtn_; }
    Button& notEnoughSkillsInfoBtn() const { return *notEnoughSkillsInfoBtn_; }
    const LayoutGroup& notEnoughSkillsGroup() const { return *notEnoughSkillsGroup_; }
    DiscountGroup& discountGroup() const { return *discountGroup_; }

private:
    std::string text(const std::string& key) const;

    const UserModel* user_;
    const TexturesNames* textures_;
    const LocaleModel* locale_ = nullptr;
    int weaponId_ = 0;
    int playerSilver_ = 0, playerGold_ = 0;
    bool hasEnoughSkillPoints_ = true;
    bool buyActive_ = true, sellActive_ = false, equipActive_ = false, unEquipActive_ = false;
    std::shared_ptr<LayoutGroup> column_;
    std::shared_ptr<Label> levelValue_;
    std::shared_ptr<Label> nameLabel_;
    std::shared_ptr<LayoutGroup> icon_;
    std::shared_ptr<LayoutGroup> fullPriceGroup_;
    std::shared_ptr<Label> fullPriceLabel_;
    std::shared_ptr<Button> buyBtn_, sellBtn_, equipBtn_, unEquipBtn_;
    std::shared_ptr<Button> requiredSkillsInfoBtn_;
    std::shared_ptr<DiscountGroup> discountGroup_;
    std::shared_ptr<LayoutGroup> notEnoughSkillsGroup_;
    std::shared_ptr<Label> notEnoughSkillsLabel_;
    std::shared_ptr<Button> notEnoughSkillsInfoBtn_;
    Listeners listeners_;
};

/// Sets a button's style; "LOCKED" is the one that disables (the theme agrees once it styles the button).
void styleButton(Button& b, std::string_view style);
/// The full price of a discounted item, struck through, centred in a group of its own.
std::shared_ptr<LayoutGroup> struckPrice(std::shared_ptr<Label> price);
/// Points to spend: below the kills limit the earned points, past it the levels still missing (the profile's test).
bool hasPointsToSpend(const ProfileWeaponModel& weapon);
/// A real number with exactly one decimal, halves rounded up (2.25 gives "2.3").
std::string oneDecimal(double value);

} // namespace mrv
