#pragma once
// A control that holds one display object of any kind (an animated clip, a picture) and scales it to its own
// size: stretched on both axes, or uniformly by height and centred. It does not measure itself; its owner or
// its layout gives it a size. Every invalidation rescales the object at once.

#include "platform/controls/Control.hpp"

#include <memory>

namespace mrv {

class DisplayObjectControl : public Control {
public:
    /// Disposes the object held before; remembers the new object's size as it is now.
    void setDisplayObject(std::shared_ptr<DisplayObject> object);
    const std::shared_ptr<DisplayObject>& displayObject() const { return displayObject_; }
    bool keepAspectRatio() const { return keepAspectRatio_; }
    /// Takes effect at the next invalidation.
    void setKeepAspectRatio(bool keep) { keepAspectRatio_ = keep; }

    void invalidate(std::uint32_t flags = InvalidAll) override;

protected:
    virtual void updateSize();

    std::shared_ptr<DisplayObject> displayObject_;

private:
    bool keepAspectRatio_ = false;
    double objectX_ = 0, objectY_ = 0, objectWidth_ = 0, objectHeight_ = 0;
};

} // namespace mrv
