#include "game/app/AbstractGame.hpp"

#include "devkit/timer/Timer.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "platform/runtime/Log.hpp"

#include <fmt/ranges.h>
#include <stdexcept>

namespace mrv {

namespace {
constexpr std::int64_t kRemoteTimeoutMs = 3000;
// A configuration is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxConfigBytes = 1024 * 1024;

// The leading digits of an argument; an argument that does not begin with a digit counts as 0.
int leadingInteger(const std::string& text) {
    int value = 0;
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 100000000) break;
    }
    return value;
}
} // namespace

StartUpArguments StartUpArguments::parse(const std::vector<std::string>& arguments) {
    StartUpArguments a;
    if (arguments.size() > 0) a.presentation = arguments[0];
    if (arguments.size() > 1) a.debug = arguments[1];
    if (arguments.size() > 2) a.mapId = leadingInteger(arguments[2]);
    if (arguments.size() > 3) a.dpi = leadingInteger(arguments[3]);
    return a;
}

AbstractGame::AbstractGame(HttpClient& http, WallTimers& timers)
    : http_(http)
    , timers_(timers) {
    for (auto* f : {&engineFactory_, &uiFactory_, &viewFactory_, &modelFactory_, &contextFactory_}) {
        *f = std::make_shared<AppFactory>();
        (*f)->setSafePool(false);
    }
}

AbstractGame::~AbstractGame() {
    timeout_.reset();
    Timer::setGlobalClock(nullptr);
}

void AbstractGame::start(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        log("AbstractGame", "There are no start up arguments...");
    } else {
        log("AbstractGame", "Start up arguments: {}", fmt::join(arguments, ","));
    }
    arguments_ = StartUpArguments::parse(arguments);
    if (arguments_.presentation) log("AbstractGame", "Is presentation mode: {}", *arguments_.presentation);
    if (arguments_.debug) log("AbstractGame", "Is debug mode: {}", *arguments_.debug);
    if (arguments.size() > 2) log("AbstractGame", "Map ID: {}", arguments_.mapId);
    if (arguments.size() > 3) log("AbstractGame", "DPI: {}", arguments_.dpi);
    loadLocal();
}

void AbstractGame::loadLocal() {
    HttpRequest request;
    request.url = "./" + configName();
    request.maxBytes = kMaxConfigBytes;
    request.onComplete = [this](HttpResponse& r) { onLocal(r); };
    request_ = http_.send(std::move(request));
}

void AbstractGame::fail(const std::string& why) {
    log("AbstractGame", "{}", why);
    failed_ = true;
}

void AbstractGame::onLocal(HttpResponse& response) {
    if (!response.ok()) return fail("Factories config loading Error!");
    auto parsed = parseJson(response.text());
    // A local file that is no JSON object stops the start-up: the error goes, uncaught, to the runtime's report.
    if (!parsed || !parsed->is_object()) throw std::runtime_error("Invalid factories config: ./" + configName());
    localConfig_ = std::move(*parsed);
    if (!PlatformUtils::isInstalledApp()) {
        log("AbstractGame", "Failed to load remote factoriesConfig...using local...");
        return useLocal();
    }
    if (!staticBaseURL_) {
        JsonReader entry(JsonReader(localConfig_).child("modelFactory").at("String$engineStaticBaseURL"));
        if (!entry.has("value"))
            throw std::runtime_error(
                "'String$engineStaticBaseURL' should ne defined in factoriesConfig.json in 'modelFactory' node!");
        staticBaseURL_ = entry.str("value");
    }
    loadRemote();
}

void AbstractGame::loadRemote() {
    std::string url = *staticBaseURL_ + "/static/config/" + PlatformUtils::appVersion() + "/" + configName();
    log("AbstractGame", "Config URL: {}", url);
    log("AbstractGame", "Trying to load latest config from server...");
    waitingForRemote_ = true;
    timeout_ = timers_.after(kRemoteTimeoutMs, [this] { remoteFailed(); });
    HttpRequest request;
    request.url = std::move(url);
    request.maxBytes = kMaxConfigBytes;
    request.onComplete = [this](HttpResponse& r) { onRemote(r); };
    request_ = http_.send(std::move(request));
}

void AbstractGame::onRemote(HttpResponse& response) {
    if (!waitingForRemote_) return;
    // An error page is an answer too: one whose body happens to be a JSON object must not replace the local file.
    const bool errorStatus = response.status != 0 && (response.status < 200 || response.status >= 300);
    if (!response.ok() || errorStatus) {
        log("AbstractGame", "Factories config loading Error!");
        return remoteFailed();
    }
    log("AbstractGame", "Remote factoriesConfig successfully loaded!");
    // A copy that is no JSON object ends its handler; the time-out, still running, then falls back to the local one.
    auto parsed = parseJson(response.text());
    if (!parsed || !parsed->is_object()) return;
    waitingForRemote_ = false;
    timeout_.reset();
    apply(*parsed);
    platformStep();
}

void AbstractGame::remoteFailed() {
    if (!waitingForRemote_) return;
    waitingForRemote_ = false;
    timeout_.reset();
    request_.cancel(); // a late answer is not read
    log("AbstractGame", "Failed to load remote factoriesConfig...using local...");
    useLocal();
}

void AbstractGame::useLocal() {
    apply(localConfig_);
    platformStep();
}

// A class or setting the build lacks raises the factory's error, which stops the start-up.
void AbstractGame::apply(const Json& config) {
    engineFactory_->mapObject<IAppFactory>(uiFactory_, "uiFactory");
    engineFactory_->mapObject<IAppFactory>(viewFactory_, "viewFactory");
    engineFactory_->mapObject<IAppFactory>(modelFactory_, "modelFactory");
    engineFactory_->mapObject<IAppFactory>(contextFactory_, "contextFactory");
    JsonReader nodes(config);
    uiFactory_->appendMappingConfig(nodes.at("uiFactory"));
    viewFactory_->appendMappingConfig(nodes.at("viewFactory"));
    modelFactory_->appendMappingConfig(nodes.at("modelFactory"));
    contextFactory_->appendMappingConfig(nodes.at("contextFactory"));
    engineFactory_->appendMappingConfig(nodes.at("engineFactory"));
    // The start-up arguments win over every configuration file.
    if (arguments_.presentation)
        modelFactory_->mapToValue(typeKey<bool>(), *arguments_.presentation == "true", "isPresentationMode");
    if (arguments_.debug) modelFactory_->mapToValue(typeKey<bool>(), *arguments_.debug == "true", "isDebugMode");
    if (arguments_.mapId != 0)
        modelFactory_->mapToValue(typeKey<IntKind>(), arguments_.mapId, "mapIdFromStartUpArguments");
    if (arguments_.dpi != 0) engineFactory_->mapToValue(typeKey<IntKind>(), arguments_.dpi, "dpiFromStartUpArguments");
}

void AbstractGame::platformStep() {
    if (platformRequested_) {
        log("AbstractGame", "Launching app...");
        timeout_.reset();
        request_.cancel();
        launched_ = true;
        // A factory error while launching stops the start-up: it goes, uncaught, to the runtime's report.
        launch();
        return;
    }
    platformRequested_ = true;
    suffix_ = PlatformUtils::isAndroid() ? "_android"
              : PlatformUtils::isIOS()   ? "_ios"
              : PlatformUtils::isWeb()   ? "_web"
                                         : "_desktop";
    log("AbstractGame", "Loading platform specific config. Current platform is: {}", suffix_);
    loadLocal();
}

} // namespace mrv
