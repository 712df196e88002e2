#pragma once
// The switch between the score grid and the round summary at a round's end: a label naming the panel shown
// between two arrows; either arrow asks for the other panel.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <vector>

namespace mrv {

class Button;
class DelayedCall;
class Label;

struct GridAndSummaryToggleUIMessage {
    static constexpr MessageType SHOW_GRID{"SHOW_GRID"};
    static constexpr MessageType SHOW_SUMMARY{"SHOW_SUMMARY"};
};

class GridAndSummaryToggleUI final : public AbstractGameUIComponent {
public:
    static constexpr double SHOW_DELAY_SECONDS = 8;

    GridAndSummaryToggleUI();
    ~GridAndSummaryToggleUI() override;
    void init() override;
    void dispose() override;
    /// Names the summary and shows itself 8 s later.
    void showWithDelay();
    AbstractUIComponent& hide() override;

    bool currentStateIsGrid() const { return currentStateIsGrid_; }
    const Label& label() const { return *label_; }
    Button& leftButton() const { return *left_; }
    Button& rightButton() const { return *right_; }

protected:
    void localize() override;

private:
    void toggle();

    bool currentStateIsGrid_ = true;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Button> left_, right_;
    std::unique_ptr<DelayedCall> showDelayedCall_;
    std::vector<Listener> listeners_;
};
using IGridAndSummaryToggleUI = GridAndSummaryToggleUI;

} // namespace mrv
