#pragma once

#include <string>
#include <string_view>

namespace mrv {

/// The caller prefix of debug output. C++ has no stack trace text to read the class from, so the
/// caller names itself, as it does for `log`.
class TraceUtils {
public:
    /// "[owner]: " in a debug build, "" in a release build.
    static std::string traceCallerClassName(std::string_view owner);
};

} // namespace mrv
