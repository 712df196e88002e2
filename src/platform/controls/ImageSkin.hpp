#pragma once
// A control's skin that shows another texture in some of the control's states (a greyed picture while disabled,
// say) and its own texture in the others. The button it skins tells it the state each time it draws.

#include "platform/controls/Button.hpp"
#include "platform/display/SlicedImage.hpp"

#include <map>
#include <memory>
#include <optional>

namespace mrv {

class ImageSkin : public NineSliceImage {
public:
    /// Without a grid the texture scales as a whole.
    explicit ImageSkin(std::shared_ptr<Texture> texture, std::optional<Rect> grid = std::nullopt);

    /// The texture of that state, scaled as a whole; the skin's own texture serves every state without one.
    void setTextureForState(ButtonState state, std::shared_ptr<Texture> texture);
    void showState(ButtonState state);
    ButtonState shownState() const { return state_; }

private:
    std::shared_ptr<Texture> normal_;
    Rect normalGrid_;
    std::map<ButtonState, std::shared_ptr<Texture>> textures_;
    ButtonState state_ = ButtonState::Up;
};

} // namespace mrv
