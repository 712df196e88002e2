#pragma once
// The look at the newest configuration before an online mode is chosen: the static-content server's copy says
// whether the API server is under maintenance and whether this version must be updated, and only then is the
// chosen step run, unless the guards it was handed refuse it.

#include "core/factory/TypeKey.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "platform/net/HttpClient.hpp"

#include <string>

namespace mrv {

class Runtime;

/// Fetches the configuration, passes its two flags on, then runs `nextCommand` (a registered class name) with
/// `modId`, unless one of `oppositeGuardList` (registered guard names) answers yes. The app stays locked while
/// the fetch runs; a fetch that fails, times out or brings no usable configuration changes no flag.
class LoadServerConfigCommand final : public AbstractCommunicatorCommand {
public:
    /// How long the fetch may take before the step runs without it.
    static constexpr std::int64_t TIMEOUT_MS = 10000;
    /// A configuration is a few kilobytes.
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    void execute() override;

private:
    void loaded(HttpResponse& response);
    /// Applies the flags of a fetched configuration; false when it is not one.
    bool apply(const std::string& text);
    void proceed();

    Autowired<std::string> engineStaticBaseURL{this, "engineStaticBaseURL"};
    Autowired<std::string> nextCommand{this, "nextCommand"};
    Autowired<Json> oppositeGuardList{this, "oppositeGuardList", orElse(Json::array())};
    Autowired<int> modId{this, "modId"};
    Autowired<HttpClient> http{this};
    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};

    // The latest run's step, kept for the answer: the instance is shared and injected again by later runs.
    TypeKey next_ = nullptr;
    TypeList refusing_;
    int modId_ = 0;
    HttpHandle request_;
};

} // namespace mrv
