#pragma once
// The two conventions that animation bundles use to hand things to code: a child image whose name
// starts with "@" and contains "@tf" stands for a live text field and carries its settings in its
// name; a child named "pivot" marks its movie's pivot.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class TimelineMovie;

struct TextFieldGlow {
    std::uint32_t color = 0;
    double alpha = 0.0;
    double blur = 0.0;
    double strength = 0.0; // the glow filter's fourth parameter
};

/// The settings of a text field placeholder, with the defaults a bare placeholder gets.
struct TextFieldSettings {
    std::optional<std::string> name;
    int size = 12;
    std::uint32_t color = 0;
    std::string font = "Arial";
    std::string align = "left";
    std::string style = "regular";
    std::string text = "text";
    bool autoSize = false;
    std::optional<TextFieldGlow> glow;

    bool bold() const { return style == "bold"; }
};

/// True for the name of a text field placeholder: it starts with "@" and contains "@tf".
bool isTextFieldPlaceholder(std::string_view childName);

/// Reads a placeholder's settings from its name: "@tf|{json}" (keys n, s, c, fn, a, st, t, au, g) or
/// the colon form "@tf:name:#size#colour#font#align#style#text#autosize". Never throws; what cannot
/// be read keeps its default.
TextFieldSettings parseTextFieldPlaceholder(std::string_view childName);

/// A decimal integer, or a hexadecimal one after "0x"; anything else is 0.
std::int64_t parsePlaceholderInteger(std::string_view text);

/// Applies a child named "pivot": the movie's pivot becomes that child's position and the child is
/// removed and disposed. Returns whether there was one.
bool takePivotLayer(TimelineMovie& movie);

} // namespace mrv
