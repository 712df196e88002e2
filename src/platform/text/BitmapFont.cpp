/*
 * Turns the XML description of a bitmap font into a BitmapFont and answers lookups on it. The
 * header is read first, then the pages, then the glyphs and kerning pairs, because a glyph is
 * checked against the page size and page count read before it. A bad header or a lack of pages
 * rejects the font, while a bad glyph or kerning pair is dropped and the rest is kept. Page
 * pictures are not part of parsing: they arrive later through setPageTexture.
 */
#include "platform/text/BitmapFont.hpp"

#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/Utf8.hpp"

#include <cmath>
#include <pugixml.hpp>

namespace mrv {

namespace {

constexpr std::string_view owner = "BitmapFont";

/// A glyph's character: `char` holds it literally, or `code` as a decimal code point.
std::optional<char32_t> charOf(const pugi::xml_node& node) {
    // `code` wins when both attributes are present, even if its value is out of range: 1114112
    // (0x110000) gives no character and `char` is not tried.
    if (auto code = node.attribute("code")) {
        long long v = code.as_llong(-1);
        if (v < 0 || v > 0x10FFFF) return std::nullopt;
        return static_cast<char32_t>(v);
    }
    auto text = decodeUtf8(node.attribute("char").as_string());
    if (text.size() != 1) return std::nullopt;
    return text[0];
}

// A number that is not finite counts as missing, so NaN or infinity cannot reach the layout
// values.
double finite(const pugi::xml_attribute& a, double fallback) {
    double v = a.as_double(fallback);
    return std::isfinite(v) ? v : fallback;
}

} // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view xml, std::string_view source) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        log(owner, "Bitmap font {} is not XML", source);
        return std::nullopt;
    }
    auto root = doc.child("bitmapFont");
    if (!root) {
        log(owner, "Bitmap font {} has no bitmapFont element", source);
        return std::nullopt;
    }
    BitmapFont font;
    font.name_ = root.attribute("name").as_string();
    // Each default builds on the value before it, so the order matters: with size 32 and nothing
    // else, lineHeight and base are 32 too. A missing size becomes 0 and is refused below.
    font.size_ = finite(root.attribute("size"), 0);
    font.lineHeight_ = finite(root.attribute("lineHeight"), font.size_);
    font.base_ = finite(root.attribute("base"), font.lineHeight_);
    font.pageWidth_ = root.attribute("pageWidth").as_int(0);
    font.pageHeight_ = root.attribute("pageHeight").as_int(0);
    if (font.name_.empty() || !(font.size_ > 0) || !(font.lineHeight_ > 0) || font.pageWidth_ <= 0 ||
        font.pageHeight_ <= 0) {
        log(owner, "Bitmap font {} lacks a name, a size, a line height or its page size", source);
        return std::nullopt;
    }
    for (auto page : root.children("page")) {
        font.pageFiles_.emplace_back(page.attribute("file").as_string());
        // One attribute is enough to mark a partial picture; the other then counts as 0. Whole
        // pages get an entry too, which keeps the indices equal to those of pageFiles_.
        const bool laidOut = page.attribute("layoutX") || page.attribute("layoutY");
        font.pageLayouts_.push_back(
            laidOut ? std::optional(std::pair{page.attribute("layoutX").as_int(0), page.attribute("layoutY").as_int(0)})
                    : std::nullopt);
    }
    if (font.pageFiles_.empty()) {
        log(owner, "Bitmap font {} has no page", source);
        return std::nullopt;
    }
    const int pages = static_cast<int>(font.pageFiles_.size());
    for (auto node : root.children("glyph")) {
        auto c = charOf(node);
        BitmapGlyph g;
        g.page = node.attribute("page").as_int(0);
        // A missing position or side becomes -1, which the bounds check below refuses.
        g.x = finite(node.attribute("x"), -1);
        g.y = finite(node.attribute("y"), -1);
        g.width = finite(node.attribute("width"), -1);
        g.height = finite(node.attribute("height"), -1);
        g.offsetX = finite(node.attribute("offsetX"), 0);
        g.offsetY = finite(node.attribute("offsetY"), 0);
        g.advance = finite(node.attribute("advance"), g.width);
        // Touching the edge is allowed: on a page 256 wide, x 240 with width 16 fits and width 17
        // does not. Empty pictures pass, so a space can consist of an advance alone.
        bool inside = g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0 && g.x + g.width <= font.pageWidth_ &&
                      g.y + g.height <= font.pageHeight_ && g.page >= 0 && g.page < pages;
        if (!c || !inside) {
            log(owner, "Bitmap font {}: skipped a glyph outside its page or without a character", source);
            continue;
        }
        // A character listed twice keeps its last glyph.
        font.glyphs_[*c] = g;
    }
    for (auto node : root.children("kerning")) {
        auto a = decodeUtf8(node.attribute("first").as_string());
        auto b = decodeUtf8(node.attribute("second").as_string());
        if (a.size() == 1 && b.size() == 1) font.kerning_[{a[0], b[0]}] = finite(node.attribute("amount"), 0);
    }
    return font;
}

std::optional<std::pair<int, int>> BitmapFont::pageLayout(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pageLayouts_.size()) return std::nullopt;
    return pageLayouts_[static_cast<std::size_t>(page)];
}

const Texture* BitmapFont::pageTexture(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pageTextures_.size()) return nullptr;
    return pageTextures_[static_cast<std::size_t>(page)].get();
}

void BitmapFont::setPageTexture(int page, std::shared_ptr<Texture> texture) {
    if (page < 0 || static_cast<std::size_t>(page) >= pageFiles_.size()) return;
    // The list is empty until the first page is set and then takes its full length at once, so
    // pageTexture checks against this list's own size.
    if (pageTextures_.size() < pageFiles_.size()) pageTextures_.resize(pageFiles_.size());
    pageTextures_[static_cast<std::size_t>(page)] = std::move(texture);
}

// The pointer leads into the font's own map, so it must not outlive the font.
const BitmapGlyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(char32_t left, char32_t right) const {
    auto it = kerning_.find({left, right});
    return it == kerning_.end() ? 0.0 : it->second;
}

} // namespace mrv
