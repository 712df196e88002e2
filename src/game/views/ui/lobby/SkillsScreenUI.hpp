#pragma once
// The skills and artifacts screen: a row of the six skills with the selected one highlighted, the skill points
// bar (or the experience bar once no point is left) with its info button, a large picture of the selected skill
// or artifact, and on the right either the selected skill's panel (values, ten steps, decrease and increase) or
// the selected skill's artifact cards. A snackbar announces weapons or armour that the skills newly allow.
// Touches are reported as messages without data; the mediator reads the getters.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class Artifact;
class ArtifactItemUI;
class ImageLoader;
class ProfileModel;
class ProgressBar;
class ScrollContainer;
class Skill;
class SkillsModel;
class TexturesNames;
class Timer;
class ToggleButton;
class Tween;

struct SkillsScreenUIMessage {
    static constexpr MessageType INCREASE{"INCREASE"};
    static constexpr MessageType DECREASE{"DECREASE"};
    static constexpr MessageType SHOW_INFO{"SHOW_INFO"};
    static constexpr MessageType WEAPONS_CLICKED{"WEAPONS_CLICKED"};
    static constexpr MessageType ARMORS_CLICKED{"ARMORS_CLICKED"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
    static constexpr MessageType RENT_ARTIFACT_CLICKED{"RENT_ARTIFACT_CLICKED"};
    static constexpr MessageType SELL_ARTIFACT_CLICKED{"SELL_ARTIFACT_CLICKED"};
};

/// One skill of the row: its texts, its three values and the look of its selection.
class SkillItemGroup final : public LayoutGroup {
public:
    struct Spec {
        const Skill* skill;
        const char* icon;
        const char* footerIcon; ///< "" for none
        const char* nameKey;
        const char* footerKey;
        const char* descriptionKey;
        const char* picture;
        int footerFactor; ///< the footer's percent per point; 0: none (strength); -1: health
    };
    explicit SkillItemGroup(const Spec& spec);

    const Spec& spec() const { return spec_; }
    const Skill& skill() const { return *spec_.skill; }
    bool hasFooter() const { return spec_.footerFactor != 0; }
    void setValues(int total, int artifact, int base);
    int getValue() const { return total_; }
    int getArtifactValue() const { return artifact_; }
    int getCharValue() const { return base_; }
    /// The footer's text for the current total.
    std::string footerValue() const;
    void setName(const std::string& name);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    Button& button() const { return *button_; }

private:
    Spec spec_;
    int total_ = 0, artifact_ = 0, base_ = 0;
    bool selected_ = false;
    std::shared_ptr<LayoutGroup> highlight_;
    std::shared_ptr<Label> name_, value_;
    std::shared_ptr<Button> button_;
};

class SkillsScreenUI final : public AbstractTitleLobbyScreenUIComponent {
public:
    static constexpr double SNACKBAR_MS = 4000;

    SkillsScreenUI();
    ~SkillsScreenUI() override;
    void init() override;
    void dispose() override;
    AbstractTitleLobbyScreenUIComponent& update() override;
    AbstractUIComponent& hide() override;

    /// Rebuilds the artifact cards from the current profile (nothing without one).
    void populateArtifactsGroup();
    const Skill& currentSkill() const;
    int currentSkillTotalValue() const;
    int currentSkillCharValue() const;
    void showWeaponSnackbar();
    void showArmorSnackbar();
    void selectStrength();
    void selectAccuracy();
    void selectExplosion();
    void selectDefence();
    void openSkillsTab();
    void openArtifactsTab();
    /// The artifact of the selected card; null when no card is selected.
    const Artifact* selectedArtifact() const;
    /// The copy card, set to the selected card's artifact and name and shown selected.
    std::shared_ptr<ArtifactItemUI> selectedArtifactIcon();
    bool isArtifactsOpened() const;

    // For tests.
    const std::vector<std::shared_ptr<ArtifactItemUI>>& artifactCards() const { return cards_; }
    const ScrollContainer& skillRow() const { return *skillRow_; }
    ArtifactItemUI* selectedCard() const;
    Button& increaseButton() const { return *increase_; }
    Button& decreaseButton() const { return *decrease_; }
    Button& infoButton() const { return *info_; }
    ToggleButton& skillsTab() const { return *skillsTab_; }
    ToggleButton& artifactsTab() const { return *artifactsTab_; }
    const Label& levelValue() const { return *levelValue_; }
    const Label& footerValue() const { return *footerValue_; }
    const LayoutGroup& footer() const { return *footer_; }
    const Label& pointsValue() const { return *pointsValue_; }
    const ProgressBar& expBar() const { return *expBar_; }
    /// The step textures of the ten-step bar.
    std::vector<std::string> stepTextures() const;
    const LayoutGroup& snackbar() const { return *snackbar_; }
    Button& snackbarButton() const { return *snackbarButton_; }
    bool snackbarRunning() const;

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }
    void createTitleGroupItems() override;
    void titleBtnClicked(ToggleButton& tab) override;

private:
    void buildPointsBar(LayoutGroup& area);
    void buildPanel(LayoutGroup& area);
    void buildSnackbar(LayoutGroup& area);
    void selectItem(SkillItemGroup& item);
    void updatePanel();
    void updateArtifactItems();
    void selectCard(ArtifactItemUI& card);
    void updatePicture();
    void selectTab(ToggleButton& tab);
    void showSnackbar(bool weapons, std::string text);
    void hideSnackbar(bool animated);
    void setSnackbarBottom(double bottom);
    std::string assetFile(const std::string& relative) const;
    const ProfileModel* profile() const;

    Autowired<const TexturesNames> texturesNames{this, orElse()};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};

    std::shared_ptr<ToggleButton> skillsTab_, artifactsTab_;
    std::vector<std::shared_ptr<SkillItemGroup>> items_;
    SkillItemGroup* current_ = nullptr;
    std::shared_ptr<LayoutGroup> pointsBar_;
    std::shared_ptr<Label> pointsLabel_, pointsValue_;
    std::shared_ptr<LayoutGroup> pointsIcon_;
    std::shared_ptr<ProgressBar> expBar_;
    std::shared_ptr<Button> info_;
    std::shared_ptr<LayoutGroup> panel_;
    std::shared_ptr<Label> skillName_, levelLabel_, levelValue_, description_, footerValue_, footerName_;
    std::shared_ptr<LayoutGroup> footer_, footerIcon_;
    std::array<std::shared_ptr<LayoutGroup>, 10> steps_;
    std::shared_ptr<Button> decrease_, increase_;
    std::shared_ptr<ScrollContainer> skillRow_;
    std::shared_ptr<ScrollContainer> artifactList_;
    std::vector<std::shared_ptr<ArtifactItemUI>> cards_;
    std::vector<Listener> cardListeners_;
    ArtifactItemUI* selectedCard_ = nullptr;
    bool cardsBuilt_ = false;
    std::shared_ptr<ArtifactItemUI> copyCard_;
    std::shared_ptr<ImageLoader> picture_;
    std::string pictureUrl_;
    std::unique_ptr<Tween> pictureFade_;
    std::shared_ptr<LayoutGroup> snackbar_;
    std::shared_ptr<AnchorLayoutData> snackbarData_;
    std::shared_ptr<Label> snackbarText_;
    std::shared_ptr<Button> snackbarButton_;
    std::unique_ptr<Tween> snackbarTween_;
    std::unique_ptr<Timer> snackbarTimer_;
    bool snackbarWeapons_ = true;
    std::vector<Listener> listeners_;
};

using ISkillsScreenUI = SkillsScreenUI;

} // namespace mrv
