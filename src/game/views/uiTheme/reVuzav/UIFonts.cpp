#include "game/views/uiTheme/reVuzav/UIFonts.hpp"

#include "game/controlkit/controls/text/SysFontTextFieldTextRenderer.hpp"

#include <fmt/format.h>

namespace mrv {

UIFonts::UIFonts() { setDefaultTextRendererFactory(embedTextRendererFactory()); }

const TextFormat& UIFonts::getFont(std::string_view family, double authoredSize, std::uint32_t color, HAlign horizontal,
                                   VAlign vertical) const {
    std::string key = fmt::format("{}_{}_{}_{}_{}", family, authoredSize, color, static_cast<int>(horizontal),
                                  static_cast<int>(vertical));
    auto it = formats_.find(key);
    if (it != formats_.end()) return it->second;
    TextFormat format;
    format.font = std::string(family);
    format.size = authoredSize / 2;
    format.color = color;
    format.horizontalAlign = horizontal;
    format.verticalAlign = vertical;
    return formats_.emplace(std::move(key), std::move(format)).first->second;
}

TextRendererFactory UIFonts::embedTextRendererFactory() {
    return [] { return std::make_shared<SysFontTextFieldTextRenderer>(); };
}

TextRendererFactory UIFonts::getEmbedTextRendererWithAlpha(double alpha) {
    return [alpha] {
        auto field = std::make_shared<SysFontTextFieldTextRenderer>();
        field->setAlpha(alpha);
        return field;
    };
}

TextRendererFactory UIFonts::systemTextRendererFactory() {
    return [] {
        auto field = std::make_shared<TextField>();
        field->setMarkup(true);
        return field;
    };
}

} // namespace mrv
