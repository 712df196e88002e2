#pragma once
// What the loading-screen view relies on of the loading screen: a progress bar shown only strictly between
// 0 and 1, a message line beside it, and ASSETS_LOADED, sent once on itself when its own background picture
// has loaded and the screen has been laid out again.

#include "game/views/ui/base/AbstractUIComponent.hpp"

#include <optional>
#include <string>

namespace mrv {

struct PreloaderUIMessage {
    static constexpr MessageType ASSETS_LOADED{"ASSETS_LOADED"};
};

class IPreloaderUI : public AbstractUIComponent {
public:
    /// The loaded fraction, 0 to 1; the bar shows only while it lies strictly between them.
    virtual void setProgress(double value) = 0;
    /// The message line; none shows an empty line.
    virtual void setMessage(const std::optional<std::string>& text) = 0;
};

} // namespace mrv
