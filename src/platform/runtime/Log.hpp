#pragma once
// The game's one log. `log` prints "[mrv::Owner]: text" in a debug build and the bare text otherwise. The
// channel logs (debug, network, chat, commands) are empty in release builds.

#include <fmt/format.h>
#include <functional>
#include <string_view>

namespace mrv {

/// Where log lines go; tests replace it to read them.
using LogSink = std::function<void(std::string_view owner, std::string_view text)>;
void setLogSink(LogSink sink);
void resetLogSink();

void logLine(std::string_view owner, std::string_view text);

template <typename... A>
void log(std::string_view owner, fmt::format_string<A...> f, A&&... a) {
    logLine(owner, fmt::format(f, std::forward<A>(a)...));
}

#ifdef MRV_DEBUG_LOG
template <typename... A>
void logd(std::string_view owner, fmt::format_string<A...> f, A&&... a) {
    logLine(owner, fmt::format(f, std::forward<A>(a)...));
}
#define MRV_CHANNEL_LOG(name)                                                                                          \
    template <typename... A>                                                                                           \
    void name(std::string_view owner, fmt::format_string<A...> f, A&&... a) {                                          \
        logLine(owner, fmt::format(f, std::forward<A>(a)...));                                                         \
    }
#else
template <typename... A>
void logd(std::string_view, fmt::format_string<A...>, A&&...) {}
#define MRV_CHANNEL_LOG(name)                                                                                          \
    template <typename... A>                                                                                           \
    void name(std::string_view, fmt::format_string<A...>, A&&...) {}
#endif
MRV_CHANNEL_LOG(lognet)
MRV_CHANNEL_LOG(logch)
MRV_CHANNEL_LOG(logcmd)
#undef MRV_CHANNEL_LOG

} // namespace mrv
