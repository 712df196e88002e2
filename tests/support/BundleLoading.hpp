#pragma once
// A clip bundle unpacks off the event thread and reports on a later frame: tests load one and step their own clock
// or frames until it has reported.

#include "devkit/assets/bundles/TimelineClipBundle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace mrv::test {

/// Loads `bytes` into `bundle`, then runs `step` until the bundle reports it loaded, at most `steps` times.
/// Returns how many times it reported: 1 when all went well.
inline int loadBundleStepping(IClipBundle& bundle, std::span<const std::uint8_t> bytes,
                              const std::function<void()>& step, int steps = 100) {
    auto loaded = std::make_shared<int>(0);
    const ListenerToken token =
        bundle.addMessageListener(ClipBundleMessage::BUNDLE_LOADED, [loaded](IMessage&) { ++*loaded; });
    bundle.loadBundle(bytes);
    for (int i = 0; i < steps && *loaded == 0; ++i)
        step();
    bundle.removeMessageListener(token);
    return *loaded;
}

} // namespace mrv::test
