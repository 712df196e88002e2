#pragma once
// Looks of controls by class and style name. A theme holds one style provider per control class;
// a control takes the provider of its own class, or of the nearest base class that has one, and
// gets the look registered for its style name there, else that provider's default look. A look is
// applied when the control is first validated and again whenever its style name changes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class Control;

using Look = std::function<void(Control&)>;

class StyleProvider {
public:
    void setDefault(Look look) { default_ = std::move(look); }
    void set(std::string styleName, Look look) { looks_[std::move(styleName)] = std::move(look); }
    bool has(std::string_view styleName) const { return looks_.contains(styleName); }
    /// The look for the name, the default one, or null.
    const Look* lookFor(std::string_view styleName) const;

private:
    Look default_;
    std::map<std::string, Look, std::less<>> looks_;
};

class Theme {
public:
    /// The provider of a control class (as `Control::styleClasses` names it), created on first use.
    StyleProvider& provider(std::string_view styleClass);
    /// Applies the look the control's class chain and style name select; false when none does.
    bool apply(Control& control) const;

    /// The theme that styles controls; none by default (controls then keep their own looks).
    static Theme* current();
    static void setCurrent(Theme* theme);

private:
    std::map<std::string, StyleProvider, std::less<>> providers_;
};

} // namespace mrv
