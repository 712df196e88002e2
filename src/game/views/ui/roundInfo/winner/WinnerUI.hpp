#pragma once
// The winner banner of a finished round that is no mission: a cup, a title and the winner's nick or team. It
// is a modal pop-up centred on the stage; it waits transparent for half a second, fades in, fades out from the
// third second and reports `SHOW_TIMER_COMPLETE` once it has left the pop-up layer.

#include "game/views/ui/base/AbstractUIComponent.hpp"

#include <memory>

namespace mrv {

class DelayedCall;
class Label;
class Tween;
class WorldRoomModel;

struct WinnerUIMessage {
    static constexpr MessageType SHOW_TIMER_COMPLETE{"SHOW_TIMER_COMPLETE"};
};

class WinnerUI final : public AbstractGameUIComponent {
public:
    WinnerUI();
    ~WinnerUI() override;
    void init() override;
    void dispose() override;
    /// Starts the banner again from the beginning.
    AbstractUIComponent& show() override;
    /// Ends the cycle without its message and takes the banner off the pop-up layer.
    AbstractUIComponent& hide() override;
    /// True while the banner is on the pop-up layer.
    bool isShown() const override;

    const Label& titleLabel() const { return *title_; }
    const Label& textLabel() const { return *text_; }

protected:
    void localize() override;

private:
    void delayedCallComplete();
    void disappearComplete();

    Autowired<const WorldRoomModel> worldRoomModel{this};

    std::shared_ptr<Label> title_, text_;
    std::unique_ptr<DelayedCall> hideDelayedCall_;
    std::unique_ptr<Tween> appearTween_;
};
using IWinnerUI = WinnerUI;

} // namespace mrv
