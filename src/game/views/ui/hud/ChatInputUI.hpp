#pragma once
// The HUD's one-line chat entry, spanning the stage at its bottom edge. Enter sends a non-empty line and asks
// to be hidden; losing the focus, also to the back key, asks to be hidden without sending. Every change of
// visibility empties the field, and showing it gives the field the focus. On phones the field lifts itself above the
// soft keyboard, whose height it polls every 400 ms.

#include "platform/controls/LayoutGroup.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class FrameClock;
class TextInput;
class Timer;

class ChatInputUI final : public LayoutGroup {
public:
    static constexpr std::string_view EVENT_HIDE = "ChatInputUI.EVENT_HIDE";
    static constexpr std::string_view EVENT_SEND = "ChatInputUI.EVENT_SEND";
    static constexpr std::size_t MAX_CHARS = 120;
    static constexpr double PAN_INTERVAL_MS = 400;
    static constexpr double BOTTOM_GAP = 5;
    /// While the field has the focus the back key closes it and goes no further: above the round's mediators,
    /// below a popup shown over the field.
    static constexpr int BACK_KEY_PRIORITY = 400;

    /// The soft keyboard's height in device pixels; it may throw when the service fails.
    using KeyboardHeight = std::function<double()>;
    /// The stage's width over the view port's width on the screen, for turning device pixels into points.
    using StageScale = std::function<double()>;

    /// `keyboardHeight` is used only on phones, and none means the phone offers no keyboard measuring.
    explicit ChatInputUI(FrameClock* clock = nullptr, KeyboardHeight keyboardHeight = {}, StageScale scale = {},
                         bool mobile = false);
    ~ChatInputUI() override;

    void setVisible(bool v) override;
    std::string message() const;
    bool softKeyboardSupported() const { return softKeyboardSupported_; }
    TextInput& messageInput() const { return *input_; }
    double inputBottomOffset() const;

    void dispose() override;

private:
    void keyboardSetUp();
    void lift();

    FrameClock* clock_;
    KeyboardHeight keyboardHeight_;
    StageScale scale_;
    std::shared_ptr<TextInput> input_;
    std::shared_ptr<AnchorLayoutData> inputLayoutData_;
    bool softKeyboardSupported_ = true;
    bool hiding_ = false;
    std::unique_ptr<Timer> panUITimer_;
    Listener backKey_;
    Listeners listeners_;
};

} // namespace mrv
