#pragma once
// What the fade views rely on of the full-screen fade that covers every change of application state: a black
// layer that turns opaque (fadeIn) or transparent (fadeOut) over some seconds and then sends the message given,
// on itself and without bubbling. A time of 0 or less fades nothing and sends the message at once; `reset`
// stops a running fade without its message and leaves the layer transparent and hidden.

#include "core/mvc/message/MessageDispatcher.hpp"

namespace mrv {

class DisplayObject;

class IFadeUI : public MessageDispatcher {
public:
    virtual void fadeIn(double seconds = 0.3, const MessageType* message = nullptr) = 0;
    virtual void fadeOut(double seconds = 0.2, const MessageType* message = nullptr) = 0;
    virtual void reset() = 0;
    /// The fade layer, which the caller adds to its container once.
    virtual DisplayObject& assets() const = 0;
};

} // namespace mrv
