#pragma once
// Touch, key and resize events. The key codes are the game's own, whatever the platform sends.

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <string>

namespace mrv {

class DisplayObject;

/// The game's key codes.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48; ///< digits 48..57
inline constexpr int A = 65;      ///< letters 65..90
inline constexpr int D = 68;
inline constexpr int E = 69;
inline constexpr int R = 82;
inline constexpr int S = 83;
inline constexpr int V = 86;
inline constexpr int W = 87;
inline constexpr int X = 88;
inline constexpr int C = 67;
inline constexpr int Z = 90;
inline constexpr int F1 = 112;    ///< F1..F12 are 112..123
inline constexpr int Back = 1016; ///< the phone's back key
} // namespace keys

enum class TouchPhase {
    Hover, ///< a pointer moving without a button; `over()` is false when it left the target
    Began,
    Moved,
    Ended,
};

/// One pointer's touch. Bubbles from the target up; the target of a touch is fixed when it
/// begins and kept until it ends, wherever the pointer goes.
class TouchEvent : public Event {
public:
    TouchEvent(int touchId, TouchPhase phase, Point global, bool over = true)
        : Event(events::Touch, true)
        , touchId_(touchId)
        , phase_(phase)
        , global_(global)
        , over_(over) {}

    int touchId() const { return touchId_; }
    TouchPhase phase() const { return phase_; }
    /// In stage coordinates.
    Point globalPosition() const { return global_; }
    /// In `space`'s coordinates.
    Point location(const DisplayObject& space) const;
    /// For Hover: false when the pointer has left the previous target.
    bool over() const { return over_; }
    /// The object first hit.
    DisplayObject* hitObject() const { return hit_; }
    void setHitObject(DisplayObject* o) { hit_ = o; }

private:
    int touchId_;
    TouchPhase phase_;
    Point global_;
    bool over_;
    DisplayObject* hit_ = nullptr;
};

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string_view type, int keyCode, bool shift = false, bool ctrl = false, bool alt = false,
                  bool repeat = false)
        : Event(type)
        , keyCode_(keyCode)
        , shift_(shift)
        , ctrl_(ctrl)
        , alt_(alt)
        , repeat_(repeat) {}
    int keyCode() const { return keyCode_; }
    bool shift() const { return shift_; }
    bool ctrl() const { return ctrl_; }
    bool alt() const { return alt_; }
    /// A key-down sent again because the key is held (the system's auto-repeat).
    bool isRepeat() const { return repeat_; }

private:
    int keyCode_;
    bool shift_, ctrl_, alt_, repeat_;
};

class ResizeEvent : public Event {
public:
    ResizeEvent(double width, double height)
        : Event(events::Resize)
        , width_(width)
        , height_(height) {}
    double width() const { return width_; }
    double height() const { return height_; }

private:
    double width_, height_;
};

/// A mouse wheel turned over an object; bubbles like a touch. Positive dy scrolls content up
/// (the wheel turned toward the user).
class WheelEvent : public Event {
public:
    WheelEvent(Point global, double dx, double dy)
        : Event(events::Wheel, true)
        , global_(global)
        , dx_(dx)
        , dy_(dy) {}
    Point globalPosition() const { return global_; }
    double dx() const { return dx_; }
    double dy() const { return dy_; }

private:
    Point global_;
    double dx_, dy_;
};

/// Text typed while text input is on, as UTF-8; sent to the stage's listeners.
class TextInputEvent : public Event {
public:
    explicit TextInputEvent(std::string text)
        : Event(events::TextInput)
        , text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Sent by the frame clock once per frame.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime)
        : Event(events::EnterFrame)
        , passedTime_(passedTime) {}
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

} // namespace mrv
