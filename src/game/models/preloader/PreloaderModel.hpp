#pragma once
// The progress and the line of text that the preloader overlay shows while resources load. Every `setProgress`
// is announced, changed or not; 0 and 1 clear the text, so it shows only while a load is under way.

#include "core/mvc/model/Model.hpp"

#include <optional>
#include <string>

namespace mrv {

struct PreloaderModelMessage {
    static constexpr MessageType PROGRESS_CHANGED{"PROGRESS_CHANGED"};
};

class PreloaderModel final : public AbstractModel {
public:
    double progress() const { return progress_; }
    /// Absent until set, and again after progress 0 or 1.
    const std::optional<std::string>& message() const { return message_; }

    PreloaderModel& setProgress(double value) {
        progress_ = value;
        if (value == 0 || value == 1) message_.reset();
        notify(PreloaderModelMessage::PROGRESS_CHANGED);
        return *this;
    }
    /// Sends nothing: the text reaches the overlay with the next progress.
    PreloaderModel& setMessage(std::string text) {
        message_ = std::move(text);
        return *this;
    }

private:
    double progress_ = 0;
    std::optional<std::string> message_;
};

using IPreloaderModel = PreloaderModel;
using IPreloaderModelImmutable = const PreloaderModel;

} // namespace mrv
