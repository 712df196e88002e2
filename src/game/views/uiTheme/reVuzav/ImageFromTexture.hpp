#pragma once
// The theme's image factory: textures by name from the UI atlases (searched in order), made into images that
// stretch on the nine-slice grid the texture-name table holds for them. A name that no atlas holds is logged
// once and drawn as a striped placeholder of the size its name implies, so missing art shows without breaking
// the screen that asked for it.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class DisplayObject;
class ImageSkin;
class Texture;
class TextureAtlas;
class TexturesNames;

class ImageFromTexture {
public:
    ImageFromTexture(const TexturesNames& names, std::vector<std::shared_ptr<const TextureAtlas>> atlases);
    ~ImageFromTexture();

    /// The texture from the first atlas that holds it, else the placeholder (the miss is logged once a name).
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    /// The kinds of image made: a plain picture, or a skin that can show another texture per control state.
    enum class Kind { Image, Skin };

    /// An image of the named texture, on the grid the table gives it (a plain image scales as a whole without one).
    std::shared_ptr<DisplayObject> imageFromTexture(std::string_view name, Kind kind = Kind::Image) const;
    /// The state-aware skin of the named texture; the caller adds the textures of other states from getTexture.
    std::shared_ptr<ImageSkin> imageSkinFromTexture(std::string_view name) const;
    /// The same for the path stored under a table key; an unknown key is logged and gives the placeholder.
    std::shared_ptr<DisplayObject> imageFromKey(std::string_view key) const;
    /// The path under a key, or the key itself when the table lacks it (so a miss names what was asked for).
    std::string pathOf(std::string_view key) const;
    /// A plain rectangle of one colour, for fills that need no texture.
    static std::shared_ptr<DisplayObject> solid(std::uint32_t color, double alpha = 1, double width = 2,
                                                double height = 2);

    /// The names asked for that no atlas holds, for checks of the art.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }
    const TexturesNames& names() const { return names_; }

private:
    std::shared_ptr<Texture> placeholder(std::string_view name) const;

    const TexturesNames& names_;
    std::vector<std::shared_ptr<const TextureAtlas>> atlases_;
    mutable std::set<std::string, std::less<>> missing_;
};

} // namespace mrv
