/*
 * Edits one line of text that is drawn on the stage: a touch gives the focus, SDL delivers typed
 * characters through the stage, and key presses move the caret or erase. Setters mark the control
 * invalid, and draw later renews the fields, styles and measures them, then places text, prompt
 * and caret. Typing and erasing both go through setText and then setCaret, in that order, because
 * setText moves the caret to the end. A file-wide pointer names the focused input; taking the
 * focus makes the previous holder give it up first.
 */
#include "platform/controls/TextInput.hpp"

#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/FontLibrary.hpp"
#include "platform/text/Markup.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Utf8.hpp"

#include <SDL.h>

#include <algorithm>

namespace mrv {

namespace {

TextInput* focusedInput = nullptr;

/// Keys that produce or edit text: a focused input keeps them from the rest of the stage.
bool typesText(int code) {
    // Both ends of each range count. Up, Down and Tab are listed although onKey changes nothing
    // for them, so a focused input still keeps them from other listeners.
    return (code >= keys::Digit0 && code <= keys::Digit0 + 9) || (code >= keys::A && code <= keys::Z) ||
           code == keys::Space || code == keys::Backspace || code == keys::Delete || code == keys::Left ||
           code == keys::Right || code == keys::Up || code == keys::Down || code == keys::Home || code == keys::End ||
           code == keys::Enter || code == keys::Tab || (code >= 186 && code <= 222) || (code >= 96 && code <= 111);
}

void platformTextInput(bool on) {
    // Without SDL's video subsystem there is no text input to switch, so focus can change without
    // a window.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

TextEditorFactory& defaultEditorFactory() {
    // A function-local static is built on first use, so a factory can be installed even while
    // other static objects are still being constructed.
    static TextEditorFactory factory;
    return factory;
}

} // namespace

void TextEditor::styled(bool stylesChanged) {
    (void)stylesChanged;
    // The format is replaced only when embedding is off and its font is registered with the
    // engine; a format that already names some other font stays untouched.
    if (embedFonts_ || !TextEngine::shared().fonts().isRegistered(format().font)) return;
    TextFormat f = format();
    f.font = std::string(FontLibrary::systemFontName);
    setFormat(f);
}

void setDefaultTextEditorFactory(TextEditorFactory factory) { defaultEditorFactory() = std::move(factory); }

std::shared_ptr<TextEditor> makeTextEditor(const TextEditorFactory& factory) {
    // A factory that returns null counts as none at all: the default factory gets its turn, and a
    // plain TextEditor is the last resort, so the result is never null.
    std::shared_ptr<TextEditor> editor = factory ? factory() : nullptr;
    if (!editor && defaultEditorFactory()) editor = defaultEditorFactory()();
    return editor ? editor : std::make_shared<TextEditor>();
}

TextEditorFactory platformTextEditorFactory() {
    return [] { return std::make_shared<TextEditor>(); };
}

TextInput::TextInput()
    : field_(std::make_shared<TextEditor>())
    , promptField_(std::make_shared<TextField>())
    , caret_(std::make_shared<Quad>(1, 10, 0xFFFFFF)) {
    // The children take no touches, because hitTest answers for the whole box with the input
    // itself.
    field_->setTouchable(false);
    promptField_->setTouchable(false);
    caret_->setTouchable(false);
    caret_->setVisible(false);
    addChild(field_);
    addChild(promptField_);
    addChild(caret_);
}

TextInput::~TextInput() {
    // The static pointer does not own the input, so it must be cleared here or focused() would
    // return a destroyed object.
    if (focusedInput == this) focusedInput = nullptr;
}

std::span<const std::string_view> TextInput::styleClasses() const {
    static constexpr std::string_view classes[] = {"TextInput", "Control"};
    return classes;
}

TextInput* TextInput::focused() { return focusedInput; }

void TextInput::initialize() {
    listeners_ += on<TouchEvent>(events::Touch, [this](TouchEvent& e) {
        if (e.phase() == TouchPhase::Ended && enabled()) setFocus(true);
    });
    listeners_ += on(events::RemovedFromStage, [this](Event&) { setFocus(false); });
}

void TextInput::setText(std::string text) {
    // Outside text may hold line breaks; one line keeps none.
    std::replace(text.begin(), text.end(), '\n', ' ');
    // Each character is replaced singly, so a "\r\n" pair becomes two spaces and the length stays
    // the same.
    std::replace(text.begin(), text.end(), '\r', ' ');
    if (utf8Length(text) > maxChars_) text = utf8Prefix(text, maxChars_);
    // Setting the same text leaves the caret where it is and sends no Change event. The comparison
    // comes after the cut, so text that differs only beyond the limit counts as unchanged.
    if (text == text_) return;
    text_ = std::move(text);
    caret_index_ = utf8Length(text_);
    invalidate(InvalidData);
    dispatch(events::Change);
}

void TextInput::setCaret(std::size_t index) {
    index = std::min(index, utf8Length(text_));
    if (index == caret_index_) return;
    caret_index_ = index;
    invalidate(InvalidState);
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate(InvalidData);
}

void TextInput::setMaxChars(std::size_t n) {
    maxChars_ = n;
    // Running the present text through setText applies the new limit: longer text is cut and
    // Change is sent, shorter text stays as it is.
    setText(text_);
}

void TextInput::setTextStyle(TextStyle style) {
    textStyle_ = std::move(style);
    // The style carries the renderer factory of the prompt's field, so that field has to be made
    // again; the editor has its own factory and is kept.
    promptStale_ = true;
    invalidate(InvalidStyles);
}

void TextInput::setTextEditorFactory(TextEditorFactory factory) {
    editorFactory_ = std::move(factory);
    editorStale_ = true;
    invalidate(InvalidStyles);
}

// Swaps in new fields where a factory changed. Each one takes the child index of the field it
// replaces, which keeps the caret drawn above both. The alpha it was made with is stored before
// any styling, for draw to pass to applyTextStyle.
void TextInput::renewFields() {
    auto replace = [this](std::shared_ptr<TextField> old, std::shared_ptr<TextField> made) {
        made->setTouchable(false);
        // A factory may hand back the field already in use; it then stays in place.
        if (made == old) return;
        const int index = childIndex(old.get());
        removeChild(old.get());
        addChildAt(made, index < 0 ? numChildren() : index);
    };
    if (editorStale_) {
        auto editor = makeTextEditor(editorFactory_);
        editorAlpha_ = editor->alpha();
        replace(field_, editor);
        field_ = std::move(editor);
        editorStale_ = false;
    }
    if (promptStale_) {
        auto prompt = makeTextRenderer(textStyle_.rendererFactory);
        promptAlpha_ = prompt->alpha();
        replace(promptField_, prompt);
        promptField_ = std::move(prompt);
        promptStale_ = false;
    }
}

void TextInput::setPromptFormat(std::optional<TextFormat> f) {
    promptFormat_ = std::move(f);
    invalidate(InvalidStyles);
}

void TextInput::setPromptMarkup(bool on) {
    promptMarkup_ = on;
    invalidate(InvalidStyles);
}

void TextInput::setPadding(Padding p) {
    padding_ = p;
    invalidate(InvalidLayout);
}

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) removeChild(background_.get());
    background_ = std::move(skin);
    if (background_) addChildAt(background_, 0);
    invalidate(InvalidSkin);
}

void TextInput::setFocus(bool on) {
    if (on && (!enabled() || isDisposed())) return;
    if (on == focused_) return;
    // Taking the focus from another input dispatches its FocusOut, and a listener there may
    // destroy this one. The weak pointer shows that before any member is touched again.
    auto self = weak_from_this();
    if (on) {
        // The other input lets go before this one starts, so its call that stops platform text
        // input cannot undo the start below.
        if (focusedInput && focusedInput != this) focusedInput->setFocus(false);
        if (self.expired()) return;
        focused_ = true;
        focusedInput = this;
        if (Stage* s = stage()) {
            focusListeners_ += s->onKeyDown([this](KeyboardEvent& e) { onKey(e); }, FOCUSED_KEY_PRIORITY);
            focusListeners_ += s->onKeyUp(
                [this](KeyboardEvent& e) {
                    // Only the release of a press that onKey took is held back; any other release
                    // passes on to the stage's listeners.
                    const auto it = std::find(taken_.begin(), taken_.end(), e.keyCode());
                    if (it == taken_.end()) return;
                    taken_.erase(it);
                    e.stopImmediatePropagation();
                },
                FOCUSED_KEY_PRIORITY);
            focusListeners_ +=
                s->on<TextInputEvent>(events::TextInput, [this](TextInputEvent& e) { insert(e.text()); });
            // A touch anywhere else takes the focus away.
            focusListeners_ += s->on<TouchEvent>(events::Touch, [this](TouchEvent& e) {
                if (e.phase() != TouchPhase::Began) return;
                auto* hit = e.hitObject();
                if (!hit || !contains(hit)) setFocus(false);
            });
        }
        platformTextInput(true);
        invalidate(InvalidState);
        dispatch(events::FocusIn);
    } else {
        focused_ = false;
        // Text input is switched off only by the input that the shared pointer still names.
        if (focusedInput == this) {
            focusedInput = nullptr;
            platformTextInput(false);
        }
        focusListeners_.clear();
        taken_.clear();
        invalidate(InvalidState);
        dispatch(events::FocusOut);
    }
}

void TextInput::insert(std::string_view utf8) {
    if (!focused_) return;
    // Only as many characters as the limit leaves room for; line breaks become spaces.
    std::u32string add = decodeUtf8(utf8);
    // Control characters other than line breaks are dropped, so pasting "a", tab, "b", newline,
    // "c" gives "ab c".
    std::erase_if(add, [](char32_t c) { return c < 0x20 && c != U'\n' && c != U'\r'; });
    for (char32_t& c : add)
        if (c == U'\n' || c == U'\r') c = U' ';
    std::u32string all = decodeUtf8(text_);
    // The subtraction is guarded because the sizes are unsigned. With a limit of 120 and 118
    // characters present, five typed characters are cut to two.
    std::size_t room = maxChars_ > all.size() ? maxChars_ - all.size() : 0;
    if (add.size() > room) add.resize(room);
    if (add.empty()) return;
    std::size_t at = std::min(caret_index_, all.size());
    all.insert(at, add);
    setText(encodeUtf8(all));
    // setText has put the caret at the end, so it is moved back behind the inserted part: "abcd"
    // with the caret at 1 and "XY" typed gives "aXYbcd" and caret 3.
    setCaret(at + add.size());
}

void TextInput::onKey(KeyboardEvent& e) {
    if (!focused_ || !typesText(e.keyCode())) return;
    e.stopImmediatePropagation();
    // A held key may repeat its press, so the code is stored once and a single release clears it.
    if (std::find(taken_.begin(), taken_.end(), e.keyCode()) == taken_.end()) taken_.push_back(e.keyCode());
    std::u32string all = decodeUtf8(text_);
    // Text is decoded to one element per character, so the caret index addresses whole characters
    // and not bytes.
    const std::size_t at = std::min(caret_index_, all.size());
    switch (e.keyCode()) {
    case keys::Backspace:
        if (at > 0) {
            all.erase(at - 1, 1);
            setText(encodeUtf8(all));
            setCaret(at - 1);
        }
        break;
    case keys::Delete:
        if (at < all.size()) {
            all.erase(at, 1);
            setText(encodeUtf8(all));
            setCaret(at);
        }
        break;
    case keys::Left:
        setCaret(at > 0 ? at - 1 : 0);
        break;
    case keys::Right:
        // Stepping past the end is harmless, since setCaret limits the index to the text's length.
        setCaret(at + 1);
        break;
    case keys::Home:
        setCaret(0);
        break;
    case keys::End:
        setCaret(all.size());
        break;
    case keys::Enter:
        dispatch(events::Enter);
        break;
    default:
        break; // characters arrive as text input, not as keys
    }
}

DisplayObject* TextInput::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

void TextInput::draw() {
    // Read before renewFields, which clears both stale flags; afterwards a newly made field would
    // no longer count as restyled.
    const bool restyled = editorStale_ || promptStale_ || drawing(InvalidStyles | InvalidState);
    renewFields();
    applyTextStyle(*field_, textStyle_, enabled(), editorAlpha_);
    TextStyle promptStyle = textStyle_;
    if (promptFormat_) promptStyle.format = *promptFormat_;
    promptStyle.markup = promptMarkup_;
    applyTextStyle(*promptField_, promptStyle, enabled(), promptAlpha_);
    field_->setMarkup(false); // typed text is always literal
    field_->setWordWrap(false);
    field_->setEllipsis(false);
    field_->setText(text_);
    field_->styled(restyled);
    promptField_->setText(prompt_);
    promptField_->styled(restyled);
    promptField_->setVisible(text_.empty() && !prompt_.empty());

    const double padX = padding_.left + padding_.right, padY = padding_.top + padding_.bottom;
    // The box is cleared so that the text's own height is measured; the inner height is set
    // further down, once the control's size is known.
    field_->setBoxSize(std::nullopt, std::nullopt);
    double lineH = std::max(field_->textHeight(), promptField_->textHeight());
    // With no height from either field, the line height is estimated from the font size: 20 gives
    // 24.
    if (lineH <= 0) lineH = textStyle_.format.size * 1.2;
    double w = std::max(promptField_->textWidth(), 100.0) + padX, h = lineH + padY;
    if (background_) {
        Point bg = naturalSize(*background_);
        w = std::max(w, bg.x);
        h = std::max(h, bg.y);
    }
    // The measured size is saved before actualWidth and actualHeight are read for the inner box.
    saveMeasurements(w, h);
    const double innerW = std::max(0.0, actualWidth() - padX), innerH = std::max(0.0, actualHeight() - padY);
    if (background_) {
        resizeObject(*background_, actualWidth(), actualHeight());
        background_->setPosition(0, 0);
    }
    // The text sits in the padded box as its format aligns it; a text too long for the box starts at its left
    // edge and shifts left as far as the caret needs to stay in view.
    const TextFormat& format = field_->format();
    double textW = field_->textWidth();
    double caretX = textW;
    // At the end of the text the caret stands at the text's width; elsewhere the part before it is
    // laid out alone to find its width.
    if (caret_index_ < utf8Length(text_)) {
        auto& engine = TextEngine::shared();
        TextBox box;
        box.ellipsis = false;
        box.pixelsPerPoint = stage() ? stage()->contentScale() : 1.5;
        caretX = engine.layout(plainRuns(utf8Prefix(text_, caret_index_), format), format, box).textWidth;
    }
    const double lead = std::max(0.0, innerW - textW - 2) * alignFactor(format.horizontalAlign);
    // Two points are reserved for the caret. With innerW 100, text 150 wide and the caret at its
    // end, lead is 0 and shift is 52, which puts the caret at 99 in the box. With text 40 wide and
    // an align factor of 0.5, lead is 29 and shift is -29, so the text starts 29 in.
    double shift = std::max(0.0, caretX + 2 - innerW) - lead;
    field_->setBoxSize(std::nullopt, innerH);
    field_->setPosition(padding_.left - shift, padding_.top);
    promptField_->setBoxSize(innerW, innerH);
    promptField_->setPosition(padding_.left, padding_.top);
    double caretH = std::min(innerH, lineH);
    caret_->setSize(1, caretH);
    caret_->setColor(textStyle_.format.color);
    caret_->setPosition(padding_.left + caretX - shift + 1,
                        padding_.top + (innerH - caretH) * alignFactor(format.verticalAlign));
    caret_->setVisible(focused_);
    // The field draws only within the box.
    if (!mask()) setMask(std::make_shared<Quad>(1, 1));
    if (auto* m = dynamic_cast<Quad*>(mask().get())) m->setSize(actualWidth(), actualHeight());
}

void TextInput::dispose() {
    // Focus goes first, so the stage listeners are removed and FocusOut is sent before the base
    // class disposes the control.
    setFocus(false);
    listeners_.clear();
    Control::dispose();
}

} // namespace mrv
