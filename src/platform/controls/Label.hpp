#pragma once
// A control that shows a text: a normal and a disabled format, padding (negative spills out), wrap
// within the width or the maximum width, an ellipsis when a single line does not fit, the text's
// own opacity apart from the background, and a text field that a look may swap for another.

#include "platform/controls/Control.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/text/TextFormat.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace mrv {

class TextField;

/// Makes the text field a control draws its text with.
using TextRendererFactory = std::function<std::shared_ptr<TextField>()>;

/// The factory of the controls whose look gives them none (a plain text field while none is installed).
void setDefaultTextRendererFactory(TextRendererFactory factory);
/// A text field from `factory`, else from the default factory, else a plain one.
std::shared_ptr<TextField> makeTextRenderer(const TextRendererFactory& factory);

/// What a label shares with the text part of a button: format, wrap, ellipsis and renderer.
struct TextStyle {
    TextFormat format;
    std::optional<TextFormat> disabledFormat;
    bool wordWrap = false;
    bool ellipsis = true;
    bool markup = false;
    double textAlpha = 1;
    TextRendererFactory rendererFactory;
};

class Label : public Control {
public:
    Label();
    explicit Label(std::string text);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return style_.format; }
    void setFormat(const TextFormat& f);
    void setDisabledFormat(std::optional<TextFormat> f);
    /// Reads the text as the small markup subset: for the client's own templates only.
    void setMarkup(bool on);
    void setWordWrap(bool on);
    void setEllipsis(bool on);
    /// The text's opacity, apart from the label's and the background's.
    double textAlpha() const { return style_.textAlpha; }
    void setTextAlpha(double a);
    Padding padding() const { return padding_; }
    void setPadding(Padding p);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setTextRendererFactory(TextRendererFactory factory);
    TextStyle& textStyle() { return style_; }

    /// The text field as made now (for tests and measuring).
    TextField& textField();

    std::span<const std::string_view> styleClasses() const override;

protected:
    /// A restyled label starts from full text opacity, so a dimmed look does not stick to the next.
    void resetLook() override { style_.textAlpha = 1; }
    void draw() override;
    bool measuresByPixels() const override { return true; }

private:
    void ensureField();

    std::string text_;
    TextStyle style_;
    Padding padding_;
    std::shared_ptr<TextField> field_;
    double rendererAlpha_ = 1;
    std::shared_ptr<DisplayObject> background_;
    bool fieldStale_ = true;
};

/// Makes (or refreshes) a text field from a style: the part labels and buttons share. The field's
/// opacity is the style's text opacity times `rendererAlpha`, the opacity its factory made it with.
void applyTextStyle(TextField& field, const TextStyle& style, bool enabled, double rendererAlpha = 1);

} // namespace mrv
