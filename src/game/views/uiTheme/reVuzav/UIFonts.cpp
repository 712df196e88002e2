/*
 * Supplies the theme's text formats and the factories that make text fields and editors. Formats
 * for vector fonts are built on demand and cached, while the bitmap formats are made once in the
 * constructor and shared with their renderers. Most factories make a new object per call, but the
 * two that take an alpha hand out one prepared object again and again. Constructing the class also
 * replaces the default renderer and editor factories.
 */
#include "game/views/uiTheme/reVuzav/UIFonts.hpp"

#include "game/controlkit/controls/text/SysFontTextFieldTextRenderer.hpp"

#include <fmt/format.h>

namespace mrv {

namespace {

/// A bitmap text that keeps its kind's format and cut rule whatever format its control hands it.
class BitmapFontTextRenderer final : public TextField {
public:
    BitmapFontTextRenderer(std::shared_ptr<const TextFormat> format, bool truncates)
        : format_(std::move(format))
        , truncates_(truncates) {}

    // Puts the fixed format back if the control has set another one. The comparison avoids setting
    // a format that is already in place.
    void styled(bool) override {
        if (format() != *format_) setFormat(*format_);
        setEllipsis(truncates_);
    }

private:
    std::shared_ptr<const TextFormat> format_;
    bool truncates_;
};

std::shared_ptr<const TextFormat> bitmapFormat(std::string_view font, double authoredSize) {
    auto format = std::make_shared<TextFormat>();
    format->font = std::string(font);
    // Authored sizes are halved here as in getFont, so 24 is drawn at 12 and 90 at 45.
    format->size = authoredSize / 2;
    return format;
}

std::string_view alignName(HAlign a) { return a == HAlign::Left ? "left" : a == HAlign::Right ? "right" : "center"; }
std::string_view alignName(VAlign a) { return a == VAlign::Top ? "top" : a == VAlign::Bottom ? "bottom" : "center"; }

} // namespace

UIFonts::UIFonts()
    : inGame_(bitmapFormat("ingame_text-export", 24))
    , killStreak_(bitmapFormat("ingame_text-export", 36))
    , matchPoint_(bitmapFormat("ingame_text-export", 36))
    , missionIndex_(bitmapFormat("missions_number_font-export", 90))
    , hpRed_(bitmapFormat("Bitmap-red-36-export", 80))
    , hpGreen_(bitmapFormat("Bitmap-green-export", 80))
    , flyingCoins_(bitmapFormat("ingame-coins-36-export", 80))
    , flyingExp_(bitmapFormat("ingame-exp-36-export", 80)) {
    setDefaultTextRendererFactory(embedTextRendererFactory());
    setDefaultTextEditorFactory(platformTextEditorFactory());
}

const TextFormat& UIFonts::getFont(std::string_view family, double authoredSize, std::uint32_t color, HAlign horizontal,
                                   VAlign vertical) const {
    // The key holds every argument that shapes the format, so two requests share an object only if
    // all five agree. The size goes in as authored, before halving.
    std::string key =
        fmt::format("{}_{}_{}_{}_{}", family, authoredSize, color, alignName(horizontal), alignName(vertical));
    auto it = formats_.find(key);
    if (it != formats_.end()) return it->second;
    TextFormat format;
    format.font = std::string(family);
    format.size = authoredSize / 2;
    format.color = color;
    format.horizontalAlign = horizontal;
    format.verticalAlign = vertical;
    // Map nodes stay where they are when others are added, so references returned earlier remain
    // valid as long as this object lives.
    return formats_.emplace(std::move(key), std::move(format)).first->second;
}

TextRendererFactory UIFonts::embedTextRendererFactory() {
    return [] { return std::make_shared<SysFontTextFieldTextRenderer>(); };
}

TextRendererFactory UIFonts::getEmbedTextRendererWithAlpha(double alpha) {
    auto field = std::make_shared<SysFontTextFieldTextRenderer>();
    field->setAlpha(alpha);
    // The lambda holds the field by shared pointer, so the field lives at least as long as the
    // factory. Two controls given this factory would share one field.
    return [field]() -> std::shared_ptr<TextField> { return field; };
}

TextRendererFactory UIFonts::systemTextRendererFactory() {
    return [] {
        auto field = std::make_shared<TextField>();
        field->setMarkup(true);
        return field;
    };
}

TextEditorFactory UIFonts::embedTextEditorFactory() {
    return [] { return std::make_shared<TextEditor>(); };
}

TextEditorFactory UIFonts::systemTextEditorFactory() {
    return [] {
        auto editor = std::make_shared<TextEditor>();
        // The one difference from the editors of embedTextEditorFactory, which leave this setting
        // at its default.
        editor->setEmbedFonts(false);
        return editor;
    };
}

TextEditorFactory UIFonts::getEmbedTextEditorWithAlpha(double alpha) {
    auto editor = std::make_shared<TextEditor>();
    editor->setAlpha(alpha);
    return [editor] { return editor; };
}

TextRendererFactory UIFonts::bitmapFactory(const SharedFormat& format, bool truncates) {
    // Captures the shared pointer by value, though it arrives by reference. The factory and its
    // renderers thus keep the format alive after the UIFonts object is gone.
    return [format, truncates] { return std::make_shared<BitmapFontTextRenderer>(format, truncates); };
}

} // namespace mrv
