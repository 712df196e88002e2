#pragma once
// Hears the application's log for a long run (the soak, the screen tour): every line goes on to stderr, the last
// lines are kept, and each uncaught error the application reports is counted and handed to `onUncaught`.
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mrv::test {

class LogWatch {
public:
    explicit LogWatch(std::function<void(const std::string&)> onUncaught = {})
        : onUncaught_(std::move(onUncaught)) {
        setLogSink([this](std::string_view owner, std::string_view text) {
            if (text.find("Uncaught error") != std::string_view::npos) {
                ++uncaught;
                if (onUncaught_) onUncaught_(std::string(text.substr(0, text.find('\n'))));
            }
            lines.emplace_back(text);
            if (lines.size() > 200) lines.erase(lines.begin(), lines.begin() + 100);
            std::fprintf(stderr, "%.*s%s%.*s\n", int(owner.size()), owner.data(), owner.empty() ? "" : ": ",
                         int(text.size()), text.data());
        });
    }
    ~LogWatch() { resetLogSink(); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    bool saw(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    int uncaught = 0;
    std::vector<std::string> lines;

private:
    std::function<void(const std::string&)> onUncaught_;
};

} // namespace mrv::test
