#pragma once
// Named regions of one texture, described by our atlas XML (see docs/formats.md). Coordinates in
// the file are pixels of the image; regions are kept in points, pixels divided by the scale.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class Texture;

class TextureAtlas {
public:
    /// The scale atlases are drawn at unless their file says otherwise: 1.5 pixels per point.
    static constexpr double DefaultScale = 1.5;

    /// What the description says before the image is loaded: its file and scale.
    struct Header {
        std::string image;
        double scale = DefaultScale;
    };
    static std::optional<Header> readHeader(std::string_view xml, std::string* error = nullptr);

    /// Reads the regions of `texture` (which must have been made at the header's scale). Returns
    /// nullopt with a reason for malformed XML; regions outside the image are skipped and logged.
    static std::optional<TextureAtlas> parse(std::shared_ptr<Texture> texture, std::string_view xml,
                                             std::string* error = nullptr);

    /// The region, or null.
    std::shared_ptr<Texture> texture(std::string_view name) const;
    bool has(std::string_view name) const { return texture(name) != nullptr; }
    /// Regions whose names start with `prefix`, sorted by name (frames of an animation).
    std::vector<std::shared_ptr<Texture>> textures(std::string_view prefix) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    const std::shared_ptr<Texture>& baseTexture() const { return base_; }
    int size() const { return static_cast<int>(regions_.size()); }
    void dispose();

private:
    std::shared_ptr<Texture> base_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> regions_;
};

} // namespace mrv
