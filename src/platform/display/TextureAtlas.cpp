/*
 * Turns an XML description and an already made texture into named regions that all share that
 * texture's pixels. The XML is read in two separate passes: one gives the image name and scale,
 * needed before the texture can be made, the other gives the regions. Lookups afterwards use only
 * the sorted map.
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"

#include <pugixml.hpp>

namespace mrv {

namespace {
bool load(pugi::xml_document& doc, std::string_view xml, std::string* error) {
    const auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        if (error) *error = fmt::format("atlas XML: {} at {}", result.description(), result.offset);
        return false;
    }
    if (!doc.child("atlas")) {
        if (error) *error = "atlas XML: no <atlas> element";
        return false;
    }
    return true;
}
} // namespace

std::optional<TextureAtlas::Header> TextureAtlas::readHeader(std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    if (!load(doc, xml, error)) return std::nullopt;
    const auto root = doc.child("atlas");
    Header h;
    h.image = root.attribute("image").as_string();
    const double s = root.attribute("scale").as_double(DefaultScale);
    // An unreadable scale comes back as 0 and falls to the default along with negative ones,
    // because region coordinates are later divided by the scale of the texture made from it.
    h.scale = s > 0 ? s : DefaultScale;
    return h;
}

std::optional<TextureAtlas> TextureAtlas::parse(std::shared_ptr<Texture> texture, std::string_view xml,
                                                std::string* error) {
    if (!texture) {
        if (error) *error = "atlas: no texture";
        return std::nullopt;
    }
    pugi::xml_document doc;
    if (!load(doc, xml, error)) return std::nullopt;
    TextureAtlas atlas;
    atlas.base_ = texture;
    // The scale is taken from the texture; the file's own scale attribute is not looked at here.
    const double s = texture->scale();
    const double pw = texture->base().pixelWidth(), ph = texture->base().pixelHeight();
    // A page whose textures are laid out as another page's: each is drawn at the coordinates it has there, which
    // the renderer maps to this page exactly where its sides are powers of two and no texture lies further right
    // or lower than there.
    const auto root = doc.child("atlas");
    // Missing attributes read as 0, which turns the layout off for the whole page.
    const double lw = root.attribute("layoutWidth").as_double(), lh = root.attribute("layoutHeight").as_double();
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 48 & 47 is 32.
    const auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    const bool laidOut =
        lw > 0 && lh > 0 && powerOfTwo(texture->base().pixelWidth()) && powerOfTwo(texture->base().pixelHeight());
    for (const auto& node : root.children("texture")) {
        const std::string name = node.attribute("name").as_string();
        const double x = node.attribute("x").as_double(), y = node.attribute("y").as_double();
        const double w = node.attribute("width").as_double(), h = node.attribute("height").as_double();
        // Checked in pixels, before scaling. Touching the edge is allowed: on a 128 pixel wide
        // image x 96 with width 32 passes, x 97 does not.
        if (name.empty() || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > pw || y + h > ph) {
            log("TextureAtlas", "skipping region '{}' outside the {}x{} image", name, pw, ph);
            continue;
        }
        std::optional<Rect> frame;
        // The presence of frameWidth alone decides whether a region is trimmed. At scale 1.5 a
        // frameX of -3 becomes -2 points, a trim offset of 2.
        if (node.attribute("frameWidth"))
            frame = Rect{node.attribute("frameX").as_double() / s, node.attribute("frameY").as_double() / s,
                         node.attribute("frameWidth").as_double() / s, node.attribute("frameHeight").as_double() / s};
        const Rect region{x / s, y / s, w / s, h / s};
        const auto lx = node.attribute("layoutX"), ly = node.attribute("layoutY");
        // The choice is made for each region, so one that fails the test is still added, at its
        // own coordinates. A repeated name replaces the earlier region.
        if (laidOut && lx && ly && lx.as_double() >= x && ly.as_double() >= y && lx.as_double() + w <= lw &&
            ly.as_double() + h <= lh)
            atlas.regions_[name] = Texture::laidOutRegion(
                texture, region, Rect{lx.as_double() / s, ly.as_double() / s, w / s, h / s}, lw / s, lh / s, frame);
        else
            atlas.regions_[name] = Texture::region(texture, region, frame);
    }
    return atlas;
}

std::shared_ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

// Names sharing a prefix are neighbours in the map, so the walk stops at the first mismatch. Order
// is by character: "run10" comes before "run2".
std::vector<std::shared_ptr<Texture>> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

// Walks the same range as `textures`, so both results match index by index.
std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

// Regions handed out earlier stay valid objects but lose their pixels, as they share the base.
void TextureAtlas::dispose() {
    if (base_) base_->dispose();
    regions_.clear();
}

} // namespace mrv
