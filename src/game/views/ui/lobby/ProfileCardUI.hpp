#pragma once
// The shareable player card of the profile screen: a full-stage overlay with a card of the player's nickname,
// level, battle statistics, skills, skin and equipped weapons, and the one-time share bonus under it. Its share
// button draws the card into a picture and sends "share"; the profile screen passes the picture on. While open it
// takes Esc (the back key on phones) before the popups and closes.

#include "game/models/locale/LocaleModel.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Texture.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class Button;
class CharSkinUI;
class TimelineClipBundle;
class ImageLoader;
class KeyboardEvent;
class Label;
class RenderTexture;
class Runtime;
class TexturesNames;
class UserModel;

/// Frags over deaths with two decimals; no deaths counts as one.
std::string killDeathText(int frags, int deaths);

/// What the card reads: the texts, the account with its profile, the texture names and the runtime that draws.
struct ProfileCardSources {
    const LocaleModel* locale = nullptr;
    const UserModel* user = nullptr;
    const TexturesNames* textures = nullptr;
    Runtime* runtime = nullptr;
    std::string baseAssetsPath = "./assets/";
    const TimelineClipBundle* bundle = nullptr;
};

class ProfileCardUI final : public LayoutGroup {
public:
    static constexpr std::string_view SHARE = "share";
    /// Above the popups (500), below the guided tour (700).
    static constexpr int KEY_PRIORITY = 600;

    ProfileCardUI();
    ~ProfileCardUI() override;
    /// Builds the card, hides it and listens to the keys.
    void init(ProfileCardSources sources);
    void dispose() override;

    void show();
    void hide();
    /// Fills every text and picture from the locale and the current profile.
    void update();
    /// The picture of the last share; null before the first.
    const PixelImage* profileBitmapData() const { return bitmap_ ? &*bitmap_ : nullptr; }

    // For tests.
    Button& shareBtn() const { return *shareBtn_; }
    Button& closeBtn() const { return *closeBtn_; }
    const ImageLoader& background() const { return *cardBg_; }
    const Label& statValue(int index) const { return *statValues_.at(index); }
    const Label& skillValue(int index) const { return *skillValues_.at(index); }
    const Label& skillLabel(int index) const { return *skillLabels_.at(index); }
    bool bonusShown() const;
    /// Draws the card and sends "share".
    void share();

private:
    std::string text(const std::string& key) const;
    std::string weaponIcon(const std::string& weaponName) const;
    void onKey(KeyboardEvent& event);

    ProfileCardSources sources_;

    std::shared_ptr<LayoutGroup> cardGroup_;
    std::shared_ptr<ImageLoader> cardBg_;
    std::shared_ptr<CharSkinUI> charSkin_;
    std::shared_ptr<Button> closeBtn_, shareBtn_;
    std::shared_ptr<LayoutGroup> levelIcon_, cashIcon_;
    std::shared_ptr<Label> nick_, level_, title_, bonusTitle_, bonusText_;
    std::array<std::shared_ptr<Label>, 5> statLabels_, statValues_;
    std::array<std::shared_ptr<Label>, 6> skillLabels_, skillValues_;
    std::array<std::shared_ptr<LayoutGroup>, 3> slotIcons_;
    std::unique_ptr<RenderTexture> target_;
    /// The width, height and scale `target_` was made for.
    std::array<double, 3> targetSize_{};
    std::optional<PixelImage> bitmap_;
    std::vector<Listener> listeners_;
};

} // namespace mrv
