#include "platform/text/BitmapFontLoader.hpp"

#include "platform/data/SafePath.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/BitmapFont.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace mrv {

namespace {

constexpr std::string_view owner = "BitmapFont";

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

std::shared_ptr<BitmapFont> loadBitmapFont(const std::string& xmlPath) {
    auto xml = readFile(xmlPath);
    if (!xml) {
        log(owner, "Cannot read the bitmap font {}", xmlPath);
        return nullptr;
    }
    auto parsed = BitmapFont::parse(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()), xmlPath);
    if (!parsed) return nullptr;
    auto font = std::make_shared<BitmapFont>(std::move(*parsed));
    const auto folder = std::filesystem::path(xmlPath).parent_path();
    for (std::size_t i = 0; i < font->pageFiles().size(); ++i) {
        // Page names stay inside the font's folder.
        const std::string& name = font->pageFiles()[i];
        auto pagePath = pathBelow(folder.empty() ? std::filesystem::path(".") : folder, name);
        if (!pagePath) {
            log(owner, "Bitmap font {}: page {} lies outside its folder", xmlPath, name);
            return nullptr;
        }
        auto bytes = readFile(*pagePath);
        std::string error;
        auto pixels = bytes ? decodeImage(*bytes, &error) : std::nullopt;
        if (!pixels) {
            log(owner, "Bitmap font {}: cannot load page {} {}", xmlPath, name, error);
            return nullptr;
        }
        if (pixels->width != font->pageWidth() || pixels->height != font->pageHeight()) {
            log(owner, "Bitmap font {}: page {} is {}x{}, not {}x{}", xmlPath, name, pixels->width, pixels->height,
                font->pageWidth(), font->pageHeight());
            return nullptr;
        }
        font->setPageTexture(static_cast<int>(i), Texture::fromPixels(std::move(*pixels), 1.0));
    }
    return font;
}

} // namespace mrv
