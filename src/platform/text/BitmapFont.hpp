#pragma once
// A bitmap font: coloured glyph pictures cut from one or more PNG pages, described by an XML file of
// our own schema (docs/formats.md). The glyphs keep their own colours and scale to any size; they are
// placed at fractional positions, never snapped to pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mrv {

class Texture;

struct BitmapGlyph {
    int page = 0;
    double x = 0, y = 0, width = 0, height = 0; ///< the picture on its page, in page pixels
    double offsetX = 0, offsetY = 0;            ///< from the pen and the line top to the picture
    double advance = 0;
};

class BitmapFont {
public:
    /// Reads the XML description; nullopt (with a log line naming `source`) when it is not one.
    static std::optional<BitmapFont> parse(std::string_view xml, std::string_view source);

    const std::string& name() const { return name_; }
    /// The size the glyphs were drawn at, in page pixels; a text of size S scales them by S / size.
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double base() const { return base_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    /// Picture files of the pages, relative to the description's folder.
    const std::vector<std::string>& pageFiles() const { return pageFiles_; }
    /// Where a page's picture starts on the page of `pageWidth` x `pageHeight` pixels that its glyphs are laid out
    /// as, for a picture that holds some rows of it ("layoutX"/"layoutY" of the page); nullopt for a whole page.
    std::optional<std::pair<int, int>> pageLayout(int page) const;

    /// The picture of a page, set once its file is loaded; null until then (nothing is drawn).
    const Texture* pageTexture(int page) const;
    void setPageTexture(int page, std::shared_ptr<Texture> texture);

    const BitmapGlyph* glyph(char32_t c) const;
    double kerning(char32_t left, char32_t right) const;

private:
    std::string name_;
    double size_ = 1;
    double lineHeight_ = 1;
    double base_ = 1;
    int pageWidth_ = 1;
    int pageHeight_ = 1;
    std::vector<std::string> pageFiles_;
    std::vector<std::optional<std::pair<int, int>>> pageLayouts_;
    std::vector<std::shared_ptr<Texture>> pageTextures_;
    std::map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kerning_;
};

} // namespace mrv
