#pragma once
// The road from the program's start to the engine: the five root factories are made, the start-up arguments
// read, the factory configuration loaded (the local main file, a newer copy from the static-content server if
// one answers within 3 s, then the same for the platform file) and appended to the factories; then the engine
// is created from the engine factory.

#include "core/factory/AppFactory.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/WallTimers.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// The start-up arguments: presentation mode, debug mode, a map id to open, a screen density.
struct StartUpArguments {
    std::optional<std::string> presentation;
    std::optional<std::string> debug;
    int mapId = 0;
    int dpi = 0;

    static StartUpArguments parse(const std::vector<std::string>& arguments);
};

class AbstractGame {
public:
    /// The HTTP client and the timers are the runtime's; both outlive the game. The 3 s wait for a remote copy
    /// runs on the runtime's timers, not on the frame clock, so a slow first frame does not stretch it.
    AbstractGame(HttpClient& http, WallTimers& timers);
    virtual ~AbstractGame();

    /// Starts loading the configuration with these arguments (the runtime's invoke event).
    void start(const std::vector<std::string>& arguments);
    /// Set when the start-up stopped (a missing or invalid local configuration file): nothing further happens and
    /// the window stays empty.
    bool failed() const { return failed_; }
    bool launched() const { return launched_; }

    AppFactory& engineFactory() const { return *engineFactory_; }
    AppFactory& uiFactory() const { return *uiFactory_; }
    AppFactory& viewFactory() const { return *viewFactory_; }
    AppFactory& modelFactory() const { return *modelFactory_; }
    AppFactory& contextFactory() const { return *contextFactory_; }

protected:
    /// The last step: the configuration is in every factory; create the engine.
    virtual void launch() = 0;

private:
    void loadLocal();
    void onLocal(HttpResponse& response);
    void loadRemote();
    void onRemote(HttpResponse& response);
    void remoteFailed();
    void useLocal();
    void apply(const Json& config);
    void platformStep();
    void fail(const std::string& why);
    std::string configName() const { return "factoriesConfig" + suffix_ + ".json"; }

    HttpClient& http_;
    WallTimers& timers_;
    WallTimers::Handle timeout_;
    std::shared_ptr<AppFactory> engineFactory_, uiFactory_, viewFactory_, modelFactory_, contextFactory_;
    StartUpArguments arguments_;
    HttpHandle request_;
    Json localConfig_;
    std::string suffix_;
    std::optional<std::string> staticBaseURL_;
    bool platformRequested_ = false;
    bool waitingForRemote_ = false;
    bool failed_ = false;
    bool launched_ = false;
};

} // namespace mrv
