#pragma once
// The development kit's wrappers of what an animation bundle shows: any display object, an image with its texture,
// and a live text field made from a placeholder image. Wrappers are message dispatchers, so views listen to them
// like to any other object.

#include "core/mvc/message/MessageDispatcher.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class DisplayObject;
class Texture;
class TextField;

class BundleDisplayObject : public MessageDispatcher {
public:
    explicit BundleDisplayObject(std::shared_ptr<DisplayObject> assets)
        : assets_(std::move(assets)) {}

    /// The wrapped display object.
    DisplayObject& canvas() const { return *assets_; }
    const std::shared_ptr<DisplayObject>& canvasPtr() const { return assets_; }
    void setTouchable(bool on);
    /// Removes the wrapped object from its parent and disposes it.
    void dispose() override;

protected:
    void setAssets(std::shared_ptr<DisplayObject> assets) { assets_ = std::move(assets); }

private:
    std::shared_ptr<DisplayObject> assets_;
};

class BundleImage final : public BundleDisplayObject {
public:
    BundleImage(std::shared_ptr<DisplayObject> image, std::shared_ptr<Texture> texture)
        : BundleDisplayObject(std::move(image))
        , texture_(std::move(texture)) {}
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
};

/// A text field made from a placeholder image whose name carries its settings. The placeholder stays in the movie,
/// hidden; the field is added above it in the same parent.
class BundleTextField final : public BundleDisplayObject {
public:
    explicit BundleTextField(std::shared_ptr<DisplayObject> placeholder);
    ~BundleTextField() override;

    /// The last text set (none before the first), whatever the field shows.
    const std::optional<std::string>& text() const { return text_; }
    /// Shows a text; an embedded font that lacks one of its glyphs gives way to the system font.
    void setText(const std::string& text);
    TextField& textField() const { return *field_; }
    const std::string& name() const { return name_; }
    void hideInitialAssets();
    void dispose() override;

private:
    std::string configuredFont_;
    std::optional<std::string> text_;
    std::shared_ptr<TextField> field_;
    std::string name_;
    std::shared_ptr<DisplayObject> initialAssets_;
};

using IBundleDisplayObject = BundleDisplayObject;
using IBundleImage = BundleImage;
using IBundleTextField = BundleTextField;

} // namespace mrv
