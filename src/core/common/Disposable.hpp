#pragma once
// Base of framework objects whose end of use (`dispose`) is separate from their destruction: a disposed object
// may still be referenced, but disposing it again is a programming error.

#include "core/factory/Injectable.hpp"

namespace mrv {

class AbstractDisposable : public Injectable {
public:
    bool isDisposed() const { return disposed_; }
    /// Releases the object's state. Overrides release their own state first and call the base last.
    virtual void dispose();

private:
    bool disposed_ = false;
};

using IDisposable = AbstractDisposable;
using IDisposableImmutable = const AbstractDisposable;

} // namespace mrv
