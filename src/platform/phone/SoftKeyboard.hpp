#pragma once
// The phone's soft keyboard as the system measures it, for fields that must stay above it.

namespace mrv {

class SoftKeyboardPlatform {
public:
    virtual ~SoftKeyboardPlatform() = default;
    virtual bool supported() const = 0;
    /// The height the keyboard covers at the bottom of the screen, in device pixels; 0 while it is closed.
    virtual double height() const = 0;
};

class UnavailableSoftKeyboard final : public SoftKeyboardPlatform {
public:
    bool supported() const override { return false; }
    double height() const override { return 0; }
};

} // namespace mrv
