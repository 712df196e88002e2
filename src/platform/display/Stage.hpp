#pragma once
// The root of what is shown. It turns pointer input into touch events on the objects hit, sends
// stage-wide key events by priority, and knows its size in points and the pixels per point.

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"

#include <functional>
#include <map>
#include <memory>

namespace mrv {

class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    /// Device pixels per stage point.
    double contentScale() const { return contentScale_; }
    /// Changes the size and sends a ResizeEvent to the stage's listeners; a new content scale reaches every object
    /// below the stage first (`contentScaleChanged`).
    void resize(double width, double height, double contentScale);
    /// The background colour, 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }

    /// Pointer input in stage coordinates. Began hit-tests and holds the target until Ended;
    /// Hover hit-tests each time and tells the previous target when the pointer left it.
    void touch(int touchId, TouchPhase phase, Point position);
    /// Ends every touch in progress on its target (e.g. when the window loses focus).
    void cancelTouches();

    /// A wheel turn over `position`: sent to the object there, bubbling.
    void wheel(Point position, double dx, double dy);
    /// Typed text: a TextInputEvent to the stage's listeners.
    void textInput(std::string text);

    /// Stage-wide keys. Higher priorities hear first; stopImmediatePropagation stops at once.
    [[nodiscard]] Listener onKeyDown(std::function<void(KeyboardEvent&)> handler, int priority = 0) const;
    [[nodiscard]] Listener onKeyUp(std::function<void(KeyboardEvent&)> handler, int priority = 0) const;
    void keyDown(int keyCode, bool shift = false, bool ctrl = false, bool alt = false, bool repeat = false);
    void keyUp(int keyCode, bool shift = false, bool ctrl = false, bool alt = false);

    /// The object below a stage point, or null when only the stage is there.
    DisplayObject* hitTestStage(Point position);

private:
    struct Held {
        std::weak_ptr<DisplayObject> target;
        Point last;
    };
    void send(DisplayObject& target, TouchEvent& e);
    double width_, height_;
    double contentScale_ = 1.0;
    std::uint32_t color_ = 0x000000;
    std::map<int, Held> touches_;
    std::weak_ptr<DisplayObject> hovered_;
    EventDispatcher keys_;
};

} // namespace mrv
