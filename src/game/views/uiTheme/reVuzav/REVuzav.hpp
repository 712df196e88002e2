#pragma once
// The app's one theme. It owns the fonts and the texture lookup every look uses and fills one style provider
// per control class, in a fixed order, from the style tables of its providers. Components never set skins or
// fonts themselves: they give controls style names, and the theme applies the looks.

#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/reVuzav/UIFonts.hpp"
#include "platform/controls/Theme.hpp"

#include <memory>
#include <vector>

namespace mrv {

class TextureAtlas;
class TexturesNames;

/// Base of the objects that fill one control class's provider: `initStyleProviders` registers the looks.
class AbstractSkinning {
public:
    AbstractSkinning(StyleProvider& styleProvider, const UIFonts& fonts, const ImageFromTexture& ift)
        : ift(ift)
        , fonts(fonts)
        , styleProvider_(styleProvider) {}
    virtual ~AbstractSkinning() = default;
    AbstractSkinning(const AbstractSkinning&) = delete;
    AbstractSkinning& operator=(const AbstractSkinning&) = delete;

    /// Registers every look of the provider; the theme calls it once, right after construction.
    virtual void initStyleProviders() = 0;

protected:
    void setDefault(Look look) { styleProvider_.setDefault(std::move(look)); }
    void set(std::string_view styleName, Look look) { styleProvider_.set(std::string(styleName), std::move(look)); }

    const ImageFromTexture& ift;
    const UIFonts& fonts;

private:
    StyleProvider& styleProvider_;
};

class REVuzav final : public Theme {
public:
    /// `atlases` in search order (the round's page, then the lobby's); `names` must outlive the theme.
    REVuzav(const TexturesNames& names, std::vector<std::shared_ptr<const TextureAtlas>> atlases);
    ~REVuzav();

    const UIFonts& uiFonts() const { return fonts_; }
    const ImageFromTexture& imageFromTexture() const { return ift_; }
    /// The installed theme when it is one of these, else null.
    static const REVuzav* current();

private:
    void initStyleProviders();

    UIFonts fonts_;
    ImageFromTexture ift_;
    std::vector<std::unique_ptr<AbstractSkinning>> skinnings_;
};

} // namespace mrv
