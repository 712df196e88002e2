#pragma once
// A one-line text field the player types into, over the platform's text input: a prompt while
// empty, a limit in characters (120 by default), a caret that the arrow, Home and End keys move,
// focus events and `enter`. The text and the prompt sit in the padded box as their formats align them.
// While it has focus it takes the keys it types (letters, digits, space, editing keys, Enter)
// before anyone else on the stage hears them, and the releases of the presses it took; other keys
// (Escape, function keys) pass, and so does the release of a key pressed before it had the focus.
// A listener that must hear keys whatever has the focus listens above `FOCUSED_KEY_PRIORITY`.

#include "platform/controls/Control.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/text/TextField.hpp"

#include <vector>

namespace mrv {

class Quad;
class KeyboardEvent;

/// The field a text input draws its typed text in. With embedding off it draws in device fonts: a format that
/// names an embedded face is drawn in the system's device font instead.
class TextEditor : public TextField {
public:
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool on) { embedFonts_ = on; }
    void styled(bool stylesChanged) override;

private:
    bool embedFonts_ = true;
};

/// Makes the editor a text input draws its typed text in.
using TextEditorFactory = std::function<std::shared_ptr<TextEditor>()>;

/// The factory of the inputs whose look gives them none (a stage-drawn editor while none is installed).
void setDefaultTextEditorFactory(TextEditorFactory factory);
/// An editor from `factory`, else from the default factory, else a stage-drawn one.
std::shared_ptr<TextEditor> makeTextEditor(const TextEditorFactory& factory);
/// The platform's own text-input editor. The window system draws no edit field over the stage here: it hands
/// over typed and composed text only (and raises a phone's soft keyboard), so the editor is drawn on the stage.
TextEditorFactory platformTextEditorFactory();

class TextInput : public Control {
public:
    /// The priority of a focused input's stage key listeners, above every other.
    static constexpr int FOCUSED_KEY_PRIORITY = 1'000'000;

    TextInput();
    ~TextInput() override;

    const std::string& text() const { return text_; }
    /// Cut to the limit (in characters).
    void setText(std::string text);
    void setPrompt(std::string prompt);
    std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t n);
    TextStyle& textStyle() { return textStyle_; }
    /// The text's look; its renderer factory makes the prompt's field, anew with every call.
    void setTextStyle(TextStyle style);
    /// Makes the typed text's editor anew (the default editor when empty).
    void setTextEditorFactory(TextEditorFactory factory);
    /// The editor as made now (for tests and measuring).
    TextEditor& textEditor() { return *field_; }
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
    bool measuresByPixels() const override { return true; }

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
    void renewFields();

    TextEditorFactory editorFactory_;
    std::shared_ptr<TextEditor> field_;
    std::shared_ptr<TextField> promptField_;
    double editorAlpha_ = 1, promptAlpha_ = 1;
    bool editorStale_ = true, promptStale_ = true;
    std::shared_ptr<Quad> caret_;
    std::size_t caret_index_ = 0;
    bool focused_ = false;
    // The key codes whose presses it took while focused, until their releases.
    std::vector<int> taken_;
    Listeners listeners_;
    Listeners focusListeners_;
};

} // namespace mrv
