/*
 * Shows one text field, padded, over an optional background skin. The setters only store values
 * and invalidate; the work happens in draw, which obtains the field, styles it, measures it, saves
 * the label's size and then fits field and background to that size. The field is created on first
 * need, by draw or by textField, and replaced after the renderer factory changes.
 */
#include "platform/controls/Label.hpp"

#include "platform/text/TextField.hpp"

#include <algorithm>

namespace mrv {

namespace {
TextRendererFactory& defaultRendererFactory() {
    static TextRendererFactory factory;
    return factory;
}
} // namespace

void setDefaultTextRendererFactory(TextRendererFactory factory) { defaultRendererFactory() = std::move(factory); }

// Tries the given factory, then the default one, then a plain TextField; a factory that returns
// null falls through to the next choice, so the result is never null.
std::shared_ptr<TextField> makeTextRenderer(const TextRendererFactory& factory) {
    std::shared_ptr<TextField> field = factory ? factory() : nullptr;
    if (!field && defaultRendererFactory()) field = defaultRendererFactory()();
    return field ? field : std::make_shared<TextField>();
}

void applyTextStyle(TextField& field, const TextStyle& style, bool enabled, double rendererAlpha) {
    field.setFormat(!enabled && style.disabledFormat ? *style.disabledFormat : style.format);
    field.setWordWrap(style.wordWrap);
    field.setEllipsis(style.ellipsis);
    field.setMarkup(style.markup);
    field.setAlpha(style.textAlpha * rendererAlpha);
    field.setTouchable(false);
}

Label::Label() = default;
Label::Label(std::string text)
    : text_(std::move(text)) {}
Label::~Label() = default;

std::span<const std::string_view> Label::styleClasses() const {
    static constexpr std::string_view classes[] = {"Label", "Control"};
    return classes;
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate(InvalidData);
}

void Label::setFormat(const TextFormat& f) {
    style_.format = f;
    invalidate(InvalidStyles);
}

void Label::setDisabledFormat(std::optional<TextFormat> f) {
    style_.disabledFormat = std::move(f);
    invalidate(InvalidStyles);
}

void Label::setMarkup(bool on) {
    style_.markup = on;
    invalidate(InvalidStyles);
}

void Label::setWordWrap(bool on) {
    style_.wordWrap = on;
    invalidate(InvalidStyles);
}

void Label::setEllipsis(bool on) {
    style_.ellipsis = on;
    invalidate(InvalidStyles);
}

void Label::setTextAlpha(double a) {
    style_.textAlpha = std::clamp(a, 0.0, 1.0);
    invalidate(InvalidStyles);
}

void Label::setPadding(Padding p) {
    padding_ = p;
    invalidate(InvalidLayout);
}

void Label::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) removeChild(background_.get());
    background_ = std::move(skin);
    // Index 0 puts the skin behind the text field, which is added at the end.
    if (background_) addChildAt(background_, 0);
    invalidate(InvalidSkin);
}

void Label::setTextRendererFactory(TextRendererFactory factory) {
    style_.rendererFactory = std::move(factory);
    fieldStale_ = true;
    invalidate(InvalidStyles);
}

void Label::ensureField() {
    if (field_ && !fieldStale_) return;
    // A factory may hand out one field on every call: the field it gives again is kept, not disposed.
    auto made = makeTextRenderer(style_.rendererFactory);
    if (field_) removeChild(field_.get(), made != field_);
    field_ = std::move(made);
    rendererAlpha_ = field_->alpha();
    fieldStale_ = false;
    addChild(field_);
}

TextField& Label::textField() {
    ensureField();
    return *field_;
}

void Label::draw() {
    // Read before ensureField, which fills field_ and clears the stale flag.
    const bool newField = !field_ || fieldStale_;
    ensureField();
    // Passes the alpha noted when the field was obtained, not its current one: with a text alpha
    // of 0.5, repeated draws would otherwise give 0.5, then 0.25.
    applyTextStyle(*field_, style_, enabled(), rendererAlpha_);
    field_->setText(text_);
    field_->styled(newField || drawing(InvalidStyles | InvalidState));
    const double padX = padding_.left + padding_.right;
    const double padY = padding_.top + padding_.bottom;
    std::optional<double> limit;
    // An explicit width of 200 with 10 of padding on both sides leaves 180 for the text; a maximum
    // still at its 1e9 default sets no limit.
    if (explicitWidth())
        limit = *explicitWidth() - padX;
    else if (maxWidth() < 1e9)
        limit = maxWidth() - padX;
    // Padding wider than the label would make the limit negative.
    if (limit) *limit = std::max(0.0, *limit);
    // Measure with the width open (up to the limit), then give the text the whole inner box so
    // that alignment works within the label's final size.
    field_->setBoxSize(explicitWidth() ? limit : std::nullopt, std::nullopt);
    // Without an explicit width the limit is only a ceiling, so short text keeps the label narrow.
    field_->setMaxWidth(explicitWidth() ? std::nullopt : limit);
    double w = field_->boxedWidth() + padX;
    double h = field_->boxedHeight() + padY;
    if (background_) {
        Point bg = naturalSize(*background_);
        w = std::max(w, bg.x);
        h = std::max(h, bg.y);
    }
    // Must come before actualWidth and actualHeight are read below, as it clamps the measured size
    // and stores it there.
    saveMeasurements(w, h);
    field_->setMaxWidth(std::nullopt);
    field_->setBoxSize(std::max(0.0, actualWidth() - padX), std::max(0.0, actualHeight() - padY));
    field_->setPosition(padding_.left, padding_.top);
    if (background_) {
        resizeObject(*background_, actualWidth(), actualHeight());
        background_->setPosition(0, 0);
    }
}

} // namespace mrv
