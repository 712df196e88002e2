#pragma once
// A label that shows a number. When the number changes it can first show the signed change for five seconds
// and then the new number; the money amounts of the lobby frame are value labels.

#include "platform/controls/Label.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class DelayedCall;
class FrameClock;

class ValueLabel : public Label {
public:
    /// `clock`: the shared animation clock the change display waits on (the UI clock when null).
    explicit ValueLabel(FrameClock* clock = nullptr);
    ~ValueLabel() override;

    /// Shows `value`, or first its difference from the last value for five seconds when `showDiff`.
    void setValue(double value, bool showDiff = true);
    std::optional<double> value() const { return value_; }

    /// A number as the label writes it: whole numbers without a fraction, others with the shortest one.
    static std::string format(double value);

    void dispose() override;

private:
    FrameClock* clock_;
    std::optional<double> value_;
    std::unique_ptr<DelayedCall> delayedCall_;
};

} // namespace mrv
