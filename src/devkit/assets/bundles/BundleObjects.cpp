/*
 * Builds live text fields from placeholder images and takes wrapped display objects off the stage
 * when their wrappers are disposed. The text field's constructor reads its settings from the
 * placeholder's name, copies the placeholder's geometry to a new field and makes that field the
 * wrapped object. From then on canvas() and the base class's dispose() act on the field, while the
 * hidden placeholder is kept and removed separately.
 */
#include "devkit/assets/bundles/BundleObjects.hpp"

#include "devkit/utils/FontUtils.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/TextField.hpp"
#include "platform/timeline/TimelinePlaceholders.hpp"

namespace mrv {

void BundleDisplayObject::setTouchable(bool on) { assets_->setTouchable(on); }

void BundleDisplayObject::dispose() {
    if (assets_ && assets_->parent()) assets_->removeFromParent(true);
    MessageDispatcher::dispose();
}

BundleTextField::BundleTextField(std::shared_ptr<DisplayObject> placeholder)
    : BundleDisplayObject(placeholder)
    , initialAssets_(std::move(placeholder)) {
    const TextFieldSettings settings = parseTextFieldPlaceholder(initialAssets_->name());
    name_ = settings.name.value_or("");
    configuredFont_ = settings.font;
    TextFormat format;
    format.font = settings.font;
    format.size = settings.size;
    format.color = settings.color;
    format.bold = settings.bold();
    format.horizontalAlign = parseHAlign(settings.align);
    format.verticalAlign = VAlign::Center;
    field_ = std::make_shared<TextField>(settings.text, format);
    // Bounds in the parent's coordinates include the placeholder's own scale, which the new field
    // does not copy.
    const Rect box = initialAssets_->boundsInParent();
    field_->setBoxSize(box.width, box.height);
    field_->setWordWrap(!settings.autoSize);
    // An auto-sized field gives up the fixed width just set, but keeps the box's height.
    if (settings.autoSize) field_->setBoxWidth(std::nullopt);
    field_->setPosition(initialAssets_->x(), initialAssets_->y());
    field_->setPivot(initialAssets_->pivotX(), initialAssets_->pivotY());
    field_->setTouchable(initialAssets_->touchable());
    field_->setName(name_);
    if (settings.glow)
        field_->setFilter(
            std::make_shared<GlowFilter>(settings.glow->color, settings.glow->alpha, settings.glow->blur));
    if (DisplayObjectContainer* parent = initialAssets_->parent()) parent->addChild(field_);
    initialAssets_->setTouchable(false);
    hideInitialAssets();
    setAssets(field_);
}

BundleTextField::~BundleTextField() = default;

void BundleTextField::setText(const std::string& text) {
    // text_ is empty before the first call, so that call goes through even for an empty string.
    if (text_ && *text_ == text) return;
    TextFormat format = field_->format();
    // Starts from the configured font, not the field's current one. After a text that needed the
    // system font, the next text whose glyphs are embedded gets the configured font back.
    format.font = configuredFont_;
    text_ = text;
    // An embedded font that lacks a glyph of the text gives way to the system's.
    if (FontUtils::getFontByName(configuredFont_) && !TextEngine::shared().fonts().hasGlyphs(configuredFont_, text))
        format.font = PlatformUtils::systemFontName();
    field_->setFormat(format);
    field_->setText(text);
}

// Must not be called after dispose(), which releases the placeholder.
void BundleTextField::hideInitialAssets() { initialAssets_->setVisible(false); }

void BundleTextField::dispose() {
    // The placeholder needs its own removal, since the base class now knows only the live field.
    if (initialAssets_ && initialAssets_->parent()) initialAssets_->removeFromParent(true);
    initialAssets_.reset();
    BundleDisplayObject::dispose();
}

} // namespace mrv
