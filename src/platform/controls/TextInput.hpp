#pragma once
// A one-line text field the player types into, over the platform's text input: a prompt while
// empty, a limit in characters (120 by default), a caret that the arrow, Home and End keys move,
// focus events and `enter`.
// While it has focus it takes the keys it types (letters, digits, space, editing keys, Enter)
// before anyone else on the stage hears them; other keys (Escape, function keys) pass.

#include "platform/controls/Control.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

class TextField;
class Quad;
class KeyboardEvent;

class TextInput : public Control {
public:
    TextInput();
    ~TextInput() override;

    const std::string& text() const { return text_; }
    /// Cut to the limit (in characters).
    void setText(std::string text);
    void setPrompt(std::string prompt);
    std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t n);
    TextStyle& textStyle() { return textStyle_; }
    void setTextStyle(TextStyle style);
    /// The prompt's look; the text's when not set.
    void setPromptFormat(std::optional<TextFormat> f);
    /// Reads the prompt (the client's own text) as markup; off by default.
    void setPromptMarkup(bool on);
    void setPadding(Padding p);
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    /// The caret, in characters from the start.
    std::size_t caret() const { return caret_index_; }
    void setCaret(std::size_t index);

    bool hasFocus() const { return focused_; }
    void setFocus(bool on);
    /// The input that has the focus, if any.
    static TextInput* focused();

    DisplayObject* hitTest(Point local) override;
    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void onKey(KeyboardEvent& e);
    void insert(std::string_view utf8);

    std::string text_;
    std::string prompt_;
    std::size_t maxChars_ = 120;
    TextStyle textStyle_;
    std::optional<TextFormat> promptFormat_;
    bool promptMarkup_ = false;
    Padding padding_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<TextField> promptField_;
    std::shared_ptr<Quad> caret_;
    std::size_t caret_index_ = 0;
    bool focused_ = false;
    Listeners listeners_;
    Listeners focusListeners_;
};

} // namespace mrv
