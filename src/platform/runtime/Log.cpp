/*
 * Sends each line through one replaceable sink, which is the stderr printer until a test or the
 * application sets another.
 */
#include "platform/runtime/Log.hpp"

#include <cstdio>

namespace mrv {

namespace {

void defaultSink(std::string_view owner, std::string_view text) {
#ifdef MRV_DEBUG_LOG
    // A debug build names the class that wrote the line.
    if (!owner.empty()) {
        std::fprintf(stderr, "[mrv::%.*s]: %.*s\n", int(owner.size()), owner.data(), int(text.size()), text.data());
        return;
    }
#else
    (void)owner;
#endif
    std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
}

// A function-local static, so that a line logged while other globals are being built still finds a
// sink.
LogSink& sink() {
    static LogSink s = defaultSink;
    return s;
}

} // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }
void resetLogSink() { sink() = defaultSink; }
void logLine(std::string_view owner, std::string_view text) { sink()(owner, text); }

} // namespace mrv
