/*
 * Stores looks by class and style name and applies the one that fits a control. The current theme
 * is a plain pointer that owns nothing, so whoever sets it must keep the theme alive while it is
 * current.
 */
#include "platform/controls/Theme.hpp"

#include "platform/controls/Control.hpp"

namespace mrv {

namespace {
Theme* currentTheme = nullptr;
}

const Look* StyleProvider::lookFor(std::string_view styleName) const {
    if (auto it = looks_.find(styleName); it != looks_.end()) return &it->second;
    return default_ ? &default_ : nullptr;
}

StyleProvider& Theme::provider(std::string_view styleClass) {
    auto it = providers_.find(styleClass);
    if (it == providers_.end()) it = providers_.emplace(std::string(styleClass), StyleProvider{}).first;
    return it->second;
}

bool Theme::apply(Control& control) const {
    // The look named for the style, in the nearest class that has one; else the nearest default.
    const std::string& name = control.styleName();
    const Look* fallback = nullptr;
    for (std::string_view cls : control.styleClasses()) {
        auto it = providers_.find(cls);
        if (it == providers_.end()) continue;
        if (!name.empty() && it->second.has(name)) {
            (*it->second.lookFor(name))(control);
            return true;
        }
        // Only the first default met is kept, and the walk goes on: a base class that has the
        // named look wins over a nearer class's default.
        if (!fallback) fallback = it->second.lookFor({});
    }
    if (!fallback) return false;
    (*fallback)(control);
    return true;
}

Theme* Theme::current() { return currentTheme; }
void Theme::setCurrent(Theme* theme) { currentTheme = theme; }

} // namespace mrv
