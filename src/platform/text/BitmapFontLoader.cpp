/*
 * Builds a bitmap font together with its page pictures, or gives null. loadBitmapFont reads the
 * description and passes makeBitmapFont a callback that loads pages from the same folder.
 * makeBitmapFont parses the description, asks the callback for the pages in order, checks each
 * picture against the declared page size and attaches it. The first page that cannot be loaded or
 * does not fit ends the work.
 */
#include "platform/text/BitmapFontLoader.hpp"

#include "platform/data/FileBytes.hpp"
#include "platform/data/SafePath.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/BitmapFont.hpp"

#include <filesystem>

namespace mrv {

namespace {

constexpr std::string_view owner = "BitmapFont";

} // namespace

std::shared_ptr<BitmapFont> makeBitmapFont(std::string_view xml, const std::string& source,
                                           const BitmapFontPages& pages) {
    auto parsed = BitmapFont::parse(xml, source);
    if (!parsed) return nullptr;
    auto font = std::make_shared<BitmapFont>(std::move(*parsed));
    for (std::size_t i = 0; i < font->pageFiles().size(); ++i) {
        const std::string& name = font->pageFiles()[i];
        std::string error;
        auto texture = pages(name, &error);
        if (!texture) {
            log(owner, "Bitmap font {}: cannot load page {} {}", source, name, error);
            return nullptr;
        }
        const TextureBase& base = texture->base();
        const int w = base.pixelWidth(), h = base.pixelHeight();
        // A picture of some rows of the page is drawn as the whole page would be (see Texture::laidOutPage): its
        // sides must be powers of two, and it must lie on the page.
        const auto layout = font->pageLayout(static_cast<int>(i));
        // A power of two has a single bit set, which side & (side - 1) clears: 64 & 63 is 0, while
        // 96 & 95 is 64. Zero would pass the bit test, hence side > 0.
        const auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
        if (layout) {
            const auto [x, y] = *layout;
            if (!powerOfTwo(w) || !powerOfTwo(h) || x < 0 || y < 0 || x >= font->pageWidth() ||
                y >= font->pageHeight()) {
                log(owner, "Bitmap font {}: page {} of {}x{} cannot be drawn as ({}, {}) of a {}x{} page", source, name,
                    w, h, x, y, font->pageWidth(), font->pageHeight());
                return nullptr;
            }
            texture = Texture::laidOutPage(texture, font->pageWidth(), font->pageHeight(), x, y);
        } else if (w != font->pageWidth() || h != font->pageHeight()) {
            // Glyph rectangles are in page pixels, so a whole picture of another size, say 512x512
            // for a declared 1024x1024 page, would put them over the wrong pixels.
            log(owner, "Bitmap font {}: page {} is {}x{}, not {}x{}", source, name, w, h, font->pageWidth(),
                font->pageHeight());
            return nullptr;
        }
        font->setPageTexture(static_cast<int>(i), std::move(texture));
    }
    return font;
}

std::shared_ptr<BitmapFont> loadBitmapFont(const std::string& xmlPath) {
    auto xml = readFileBytes(xmlPath);
    if (!xml) {
        log(owner, "Cannot read the bitmap font {}", xmlPath);
        return nullptr;
    }
    const auto folder = std::filesystem::path(xmlPath).parent_path();
    // Borrowing `folder` by reference works because makeBitmapFont calls this before it returns
    // and does not keep it. A bare file name has an empty parent path, which becomes ".".
    const BitmapFontPages pages = [&](const std::string& name, std::string* error) -> std::shared_ptr<Texture> {
        // Page names stay inside the font's folder.
        auto pagePath = pathBelow(folder.empty() ? std::filesystem::path(".") : folder, name);
        if (!pagePath) {
            *error = "(it lies outside its folder)";
            return nullptr;
        }
        auto bytes = readFileBytes(*pagePath);
        // When the file cannot be read, decodeImage is not called and `error` stays empty, so the
        // log names just the page.
        auto pixels = bytes ? decodeImage(*bytes, error) : std::nullopt;
        if (!pixels) return nullptr;
        return Texture::fromPixels(std::move(*pixels), 1.0);
    };
    return makeBitmapFont(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()), xmlPath, pages);
}

} // namespace mrv
