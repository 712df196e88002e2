#pragma once
// The full-screen black layer that screen changes pass through: it turns opaque with an ease-in curve or clears
// with an ease-out curve over the given time, on one reused tween, then sends the message it was given. A fade
// started while another runs takes the tween over, so the first one never reports.

#include "game/views/ui/fade/IFadeUI.hpp"

#include <memory>

namespace mrv {

class FrameClock;
class LayoutGroup;
class Tween;

class FadeUI final : public IFadeUI {
public:
    FadeUI();
    ~FadeUI() override;

    void fadeIn(double seconds = 0.3, const MessageType* message = nullptr) override;
    void fadeOut(double seconds = 0.2, const MessageType* message = nullptr) override;
    void reset() override;
    DisplayObject& assets() const override;
    void dispose() override;

    /// The frame clock the fades run on.
    Autowired<FrameClock> clock{this, orElse()};

private:
    /// The fades' clock, else the UI clock; none before either is set, and then a fade ends at once.
    FrameClock* animationClock() const;
    void fadeInComplete(const MessageType* message);
    void fadeOutComplete(const MessageType* message);

    std::shared_ptr<LayoutGroup> layer_;
    std::unique_ptr<Tween> tween_;
};

} // namespace mrv
