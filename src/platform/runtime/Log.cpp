#include "platform/runtime/Log.hpp"

#include <cstdio>
#include <cstdlib>

namespace mrv {

namespace {

bool ownerShown() {
    static const bool shown = [] {
        if (std::getenv("MRV_LOG_OWNER")) return true;
        // A debugger shows as a non-zero TracerPid.
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f)) {
                int pid = 0;
                if (std::sscanf(line, "TracerPid: %d", &pid) == 1) {
                    std::fclose(f);
                    return pid != 0;
                }
            }
            std::fclose(f);
        }
        return false;
    }();
    return shown;
}

void defaultSink(std::string_view owner, std::string_view text) {
    if (ownerShown() && !owner.empty())
        std::fprintf(stderr, "[%.*s]: %.*s\n", int(owner.size()), owner.data(), int(text.size()), text.data());
    else
        std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
}

LogSink& sink() {
    static LogSink s = defaultSink;
    return s;
}

} // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }
void resetLogSink() { sink() = defaultSink; }
void logLine(std::string_view owner, std::string_view text) { sink()(owner, text); }

} // namespace mrv
