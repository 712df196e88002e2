#include "game/commands/main/FailureCommands.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "platform/data/Digest.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void HandleSocketDisconnectCommand::execute() {
    // Quietly: "account id specified" would start a registration on the connection being torn down.
    if (userModel) userModel->clearAccountId();
    clearLoginState(*appModel);
}

void HandlePrepareForMaintenanceCommand::execute() {
    // The push reaches the table as a socket answer with no data of its own: its body is the one just read.
    Json body = *response;
    if (body.is_null() && latestResponse && latestResponse->json()) body = *latestResponse->json();
    JsonReader r(body);
    std::string result = r.str("result");
    // An announcement carries no result; "OK" is treated the same. Only "ERROR" is ignored.
    if (result == "ERROR") return;
    std::int32_t seconds = toInt32(r.num("delaySeconds", 0));
    // A count-down from nothing would never end: no band for it.
    if (seconds <= 0) {
        log("HandlePrepareForMaintenanceCommand", "Maintenance announced without a delay; ignored.");
        return;
    }
    appModel->setSocketServerRestartInSec(seconds);
}

Json supportReportJson(const SupportReport& report) {
    std::string hash = sha1Hex(std::string_view(report.stackTrace));
    logd("ReportUnhandledErrorCommand", "Exception hash: {}", hash);
    std::string os = PlatformUtils::isDesktop()   ? "Desktop"
                     : PlatformUtils::isAndroid() ? "Android"
                     : PlatformUtils::isIOS()     ? "iOS"
                                                  : "undefined";
    std::string version = PlatformUtils::appVersion();
    return Json{{"userId", report.userId},
                {"bugType", 5},
                {"description", report.stackTrace},
                {"clientVersion", version.empty() ? std::string("undefined") : version},
                {"profileId", report.profileId},
                {"mod", report.modId},
                {"hash", hash},
                {"os", os}};
}

void ReportUnhandledErrorCommand::execute() {
    SupportReport report;
    report.userId = userModel->id();
    report.stackTrace = *stackTrace;
    if (const ProfileModel* profile = userModel->currentProfileImmutable()) report.profileId = profile->id();
    if (const Mod* mod = appModel->selectedMod()) report.modId = mod->id();
    httpModel->sendRequest2(HTTPService::SUPPORT.url(), supportReportJson(report));
}

} // namespace mrv
