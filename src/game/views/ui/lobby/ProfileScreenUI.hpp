#pragma once
// The profile screen, the hub of career mode: the player's level, name, experience, health and armour, a preview
// of the worn skins and the equipped weapons, with the buttons that lead to every career screen. Badges on the
// buttons tell where something waits (skill points, upgrades, new weapons, sales, achievement rewards). The
// profile card lies over everything while open. Touches are reported as messages without data; the mediator
// reads what it needs from the getters.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"

#include <optional>
#include <vector>

namespace mrv {

class AppModel;
class CharSkinUI;
class TimelineClipBundle;
class GameItemsSpecModel;
class ImageLoader;
class MiscButton;
class ProfileCardUI;
class ProfileModel;
class ProfileWeaponModel;
class List;
class ListCollection;
class ProgressBar;
struct WeaponListItemVo;
struct PixelImage;
class RewardedAdButton;
class SpecialOfferIconUI;
class SpecialOfferItemModel;
class SpecialOfferListModel;
class TexturesNames;
class Tween;
class VideoLimitModel;

struct ProfileScreenUIMessage {
    static constexpr MessageType PLAY_CLICKED{"PLAY_CLICKED"};
    static constexpr MessageType CONTEST_CLICKED{"CONTEST_CLICKED"};
    static constexpr MessageType SKILLS_CLICKED{"SKILLS_CLICKED"};
    static constexpr MessageType WEAPONS_CLICKED{"WEAPONS_CLICKED"};
    static constexpr MessageType CLOTHES_CLICKED{"CLOTHES_CLICKED"};
    static constexpr MessageType ARMORS_CLICKED{"ARMORS_CLICKED"};
    static constexpr MessageType BANK_CLICKED{"BANK_CLICKED"};
    static constexpr MessageType EQUIPPED_WEAPON_CLICKED{"EQUIPPED_WEAPON_CLICKED"};
    static constexpr MessageType EQUIP_CLICKED{"EQUIP_CLICKED"};
    static constexpr MessageType SETTINGS_CLICKED{"SETTINGS_CLICKED"};
    static constexpr MessageType ACHIEVEMENTS_CLICKED{"ACHIEVEMENTS_CLICKED"};
    static constexpr MessageType LEADERS_CLICKED{"LEADERS_CLICKED"};
    static constexpr MessageType SPECIAL_OFFER_CLICKED{"SPECIAL_OFFER_CLICKED"};
    static constexpr MessageType SHARE_CLICKED{"SHARE_CLICKED"};
    static constexpr MessageType REWARDED_VIDEO_CLICKED{"REWARDED_VIDEO_CLICKED"};
    static constexpr MessageType CHANGE_NAME_CLICKED{"CHANGE_NAME_CLICKED"};
};

/// The upgrade rule of the badges and the strip: points to spend below the kill limit, or points left over
/// beyond it.
bool weaponCanBeUpgraded(const ProfileWeaponModel& weapon);

/// Dresses a preview in the profile's five worn skins; a slot with nothing worn shows its default.
void dressPreview(CharSkinUI& preview, const ProfileModel& profile);

class ProfileScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    ProfileScreenUI();
    ~ProfileScreenUI() override;
    void init() override;
    void dispose() override;
    /// The full refresh: the frame while shown, then everything that depends on the profile.
    AbstractLobbyScreenUIComponent& update() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    void updateSkin();
    void updateWeaponList();
    void updateProperties();
    void updateCard();
    void updateRewardedAdButton();
    void updateNickname();
    /// Shows the offer's icon while the offer is available and active, else hides it. Throws
    /// std::out_of_range "Icon not found: <id>" for an offer without an icon.
    void updateSpecialOfferIcon(const SpecialOfferItemModel& offer);
    const std::vector<std::shared_ptr<SpecialOfferIconUI>>& specialOfferIcons() const { return offerIcons_; }

    /// The weapon of the selected strip item; null when none is selected.
    const ProfileWeaponModel* selectedEquippedWeapon() const;
    std::optional<std::string> selectedSpecialOfferId() const { return selectedSpecialOfferId_; }
    /// The picture of the last share of the profile card; null before the first share.
    const PixelImage* profileBitmapData() const;

    // The controls the guided tour points at; each is the object whose "triggered" does the action.
    Button& playButton() const { return *play_; }
    LayoutGroup& playButtonBg() const { return *playStrip_; }
    Button& contestBtn() const { return *contest_; }
    LayoutGroup& playBtnContestBtnDivisor() const { return *divider_; }
    Button& skillsBtn() const { return *skills_; }
    Button& weaponsBtn() const { return *weapons_; }
    Button& achievementsBtn() const { return *achievements_; }
    Button& armorsBtn() const { return *armors_; }
    /// The touch area of the first strip item that shows the upgrade strip; null when none does.
    Button* weaponToUpgradeButton() const;

    // For tests and the mediator.
    bool backButtonShown() const;
    Button& clothesBtn() const { return *clothes_; }
    Button& bankBtn() const { return *bank_; }
    Button& settingsBtn() const { return *settings_; }
    Button& leadersBtn() const { return *leaders_; }
    Button& changeNameBtn() const { return *changeName_; }
    Button& equipBtn() const { return *equip_; }
    MiscButton& cardButton() const;
    RewardedAdButton& rewardedAdButton() const;
    ProfileCardUI& profileCard() const { return *card_; }
    /// The dark strip behind the weapons, cut out under the selected one.
    const LayoutGroup& weaponStripBackground() const { return *stripBackground_; }
    /// The strip's records, in equip order.
    std::vector<std::shared_ptr<WeaponListItemVo>> weaponRecords() const;
    List& weaponList() const { return *weaponList_; }
    /// The badge texture each of the skills, weapons, clothes and armours buttons carries ("" for none).
    std::string badgeOf(const Button& button) const;
    const Label& armorLabel() const { return *armor_; }
    const Label& levelLabel() const { return *levelValue_; }
    const ProgressBar& expBar() const { return *exp_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    struct Badge {
        Button* button;
        std::shared_ptr<LayoutGroup> icon;
        std::string texture;
    };
    std::shared_ptr<Button> navButton(std::string_view style, const MessageType& message);
    std::shared_ptr<Button> topButton(std::string_view style, const MessageType& message);
    void buildTopBar();
    void buildPlayerPanel(LayoutGroup& body);
    void buildWeaponStrip(LayoutGroup& area);
    void buildCorner(LayoutGroup& area);
    void updateBadges();
    void updatePlayerPanel();
    void updateContestStyle();
    void setBadge(Button& button, const std::string& texture);
    void startBlink();
    void stopBlink();
    void blinkIn();
    void blinkOut();
    void weaponSelectionChanged();
    std::string levelIcon(int level) const;
    std::string assetFile(const std::string& relative) const;
    const ProfileModel* profile() const;

    Autowired<const AppModel> appModel{this, orElse()};
    Autowired<const VideoLimitModel> videoLimitModel{this, orElse()};
    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this, orElse()};
    Autowired<const TexturesNames> texturesNames{this, orElse()};
    Autowired<TimelineClipBundle> bundle{this, "interObjectsSkinsBundle", orElse()};
    Autowired<const SpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};

    std::shared_ptr<Button> settings_, achievements_, leaders_;
    std::shared_ptr<LayoutGroup> achievementsOverlay_;
    std::unique_ptr<Tween> blink_;
    std::shared_ptr<Label> health_, armor_;
    std::shared_ptr<LayoutGroup> levelIcon_;
    std::shared_ptr<Label> nick_, levelLabel_, levelValue_;
    std::shared_ptr<Button> changeName_;
    std::shared_ptr<ProgressBar> exp_;
    std::shared_ptr<Button> skills_, weapons_, clothes_, armors_, bank_;
    std::vector<Badge> badges_;
    std::shared_ptr<LayoutGroup> playStrip_, divider_;
    std::shared_ptr<Button> play_, contest_;
    std::shared_ptr<LayoutGroup> character_;
    std::shared_ptr<CharSkinUI> charSkin_;
    std::shared_ptr<LayoutGroup> offerColumn_;
    std::vector<std::shared_ptr<SpecialOfferIconUI>> offerIcons_;
    std::shared_ptr<ImageLoader> pageImage_;
    std::shared_ptr<LayoutGroup> strip_;
    std::shared_ptr<LayoutGroup> stripBackground_;
    std::shared_ptr<ListCollection> listDataProvider_;
    std::shared_ptr<List> weaponList_;
    std::shared_ptr<LayoutGroup> equipDivider_;
    std::shared_ptr<Button> equip_;
    std::shared_ptr<MiscButton> cardButton_;
    std::shared_ptr<RewardedAdButton> rewardedAd_;
    std::shared_ptr<ProfileCardUI> card_;
    std::optional<std::string> selectedSpecialOfferId_;
    std::vector<Listener> listeners_;
};

using IProfileScreenUI = ProfileScreenUI;

} // namespace mrv
