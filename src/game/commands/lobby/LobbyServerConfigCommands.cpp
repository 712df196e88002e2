#include "game/commands/lobby/LobbyServerConfigCommands.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

namespace {

constexpr std::string_view kOwner = "LoadServerConfigCommand";

/// A class the configuration check may run, by its registered name; unknown names run nothing.
TypeKey registered(const std::string& name) {
    TypeKey key = ClassRegistry::instance().findByName(name);
    if (!key) log(kOwner, "No class is registered as {}", name);
    return key;
}

} // namespace

void LoadServerConfigCommand::execute() {
    // Everything the answer needs is copied now: later runs inject this instance again.
    next_ = registered(*nextCommand);
    refusing_.clear();
    for (const Json& guard : *oppositeGuardList)
        if (guard.is_string())
            if (TypeKey key = registered(guard.get<std::string>())) refusing_.push_back(key);
    modId_ = *modId;

    commandMapper->execute<LockAppCommand>();
    HttpRequest request;
    request.url = *engineStaticBaseURL + "/static/config/" + PlatformUtils::appVersion() +
                  "/factoriesConfig.json?r=" + std::to_string(nativeStage ? nativeStage->clock().sinceStartMs() : 0);
    request.timeoutMs = TIMEOUT_MS;
    request.maxBytes = MAX_BYTES;
    request.onComplete = [this](HttpResponse& response) { loaded(response); };
    request_ = http->send(std::move(request));
}

void LoadServerConfigCommand::loaded(HttpResponse& response) {
    // Files (the offline address ".") have no status; an error page of the server is no configuration.
    if (!response.succeeded())
        log(kOwner, "The newest configuration could not be fetched: {}", response.failure());
    else if (!apply(response.text()))
        log(kOwner, "The fetched configuration holds no maintenance and update flags; none is changed");
    proceed();
}

bool LoadServerConfigCommand::apply(const std::string& text) {
    auto parsed = parseJson(text);
    if (!parsed || !parsed->is_object()) return false;
    JsonReader models = JsonReader(*parsed).child("modelFactory");
    JsonReader maintenance = models.child("Boolean$serverUnderMaintenance");
    JsonReader update = models.child("Boolean$forceUpdate");
    auto flag = [](const JsonReader& entry) -> std::optional<bool> {
        if (!entry.isObject() || !entry.has("value") || !entry.at("value").is_boolean()) return std::nullopt;
        return entry.at("value").get<bool>();
    };
    const std::optional<bool> underMaintenance = flag(maintenance);
    const std::optional<bool> mustUpdate = flag(update);
    if (!underMaintenance || !mustUpdate) return false;
    httpModel->updateServerUnderMaintenanceFlag(*underMaintenance);
    socket->updateServerUnderMaintenanceFlag(*underMaintenance);
    // Only raised: nothing lowers the flag while the app runs.
    if (!appModel->forceUpdate() && *mustUpdate) appModel->updateForceUpdateFlag(true);
    return true;
}

void LoadServerConfigCommand::proceed() {
    // The answer's own handle is done with; copies keep the step safe from a run that starts inside it.
    const TypeKey next = next_;
    const TypeList refusing = refusing_;
    const int mod = modId_;
    commandMapper->execute<UnLockAppCommand>();
    if (next) commandMapper->executeCommand(next, Json{{"modId", mod}}, nullptr, &refusing);
}

} // namespace mrv
