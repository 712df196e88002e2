#pragma once
// The text field every control draws with unless its look names another: the authored embedded font, or
// the platform's system font for the whole text when the embedded font lacks a glyph of it. The choice is
// made again whenever the control's styles change, not when only its text does.

#include "platform/text/TextField.hpp"

#include <optional>
#include <string>

namespace mrv {

class SysFontTextFieldTextRenderer : public TextField {
public:
    void styled(bool stylesChanged) override;

    /// The authored font, remembered the first time the field turned to the system font.
    const std::optional<std::string>& originFont() const { return originFont_; }
    /// Whether it draws in the embedded font now (off: the system font).
    bool embedFonts() const { return embedFonts_; }

private:
    std::optional<std::string> originFont_;
    bool embedFonts_ = true;
};

} // namespace mrv
