#pragma once
// What the app does when something goes wrong outside the normal answers: a test error, the login state cleared
// on a disconnection, maintenance count-downs, and the record of an error report to the support service.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/data/Json.hpp"

#include <stdexcept>
#include <string>

namespace mrv {

/// Fails with "Test exception", which takes the uncaught-error road.
class DebugThrowUnhandledErrorCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "error_throw";
    static constexpr std::string_view DESCRIPTION = "Throw test exception. Params: none";
    void execute() override { throw std::runtime_error("Test exception"); }
};

/// Clears the login state of a closed connection: the account id, the contest and mode choices and both login
/// flags. (The special offers are reset by the offer list's own disconnection row.)
class HandleSocketDisconnectCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<UserModel> userModel{this, orElse()};
};

/// The application model's part of a disconnection.
inline void clearLoginState(AppModel& app) {
    app.setIsCreatingContest(false);
    app.clearSelectedMod();
    app.setIsLoggedInToSocket(false);
    app.setIsLoggedInToAPI(false);
}

/// The server's maintenance announcement: the restart count-down starts from its whole seconds.
class HandlePrepareForMaintenanceCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    /// The announcement's JSON body, when a caller hands it over.
    Autowired<Json> response{this, "response", orElse(Json())};
    /// Otherwise the body as the table's first row read it from the socket.
    Autowired<ILatestJSONResponseModel> latestResponse{this, orElse()};
};

class HandleMaintenanceCanceledCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->cancelSocketServerRestart(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// What an error report tells the support service.
struct SupportReport {
    std::int64_t userId = 0;
    std::string stackTrace;
    std::int64_t profileId = 0;
    std::int32_t modId = 0;
};

/// The support request's object: bug type 5, the client version, the platform and the stack trace's SHA-1.
Json supportReportJson(const SupportReport& report);

/// Sends the support service the report of an uncaught error, for the player's current profile and mode. The
/// communicator drops it while another request waits for its answer.
class ReportUnhandledErrorCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "error_report";
    static constexpr std::string_view DESCRIPTION = "Report error to server. Params: stackTrace";
    void execute() override;

private:
    Autowired<std::string> stackTrace{this, "stackTrace", orElse(std::string())};
    Autowired<IUserModel> userModel{this};
};

} // namespace mrv

#include "devkit/save/SaveModel.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

/// Forgets the saved career user; the last account id stays.
class DebugClearUserModelCacheCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "clear_user";
    static constexpr std::string_view DESCRIPTION = "Clear saved career user cache. Params: none;";
    void execute() override {
        ISaveModel& store = *saveModel;
        store.save("lq_user", nullptr);
        store.save("lq_alt_reg", nullptr);
    }

private:
    Autowired<ISaveModel> saveModel{this, "localSaveModel"};
};

/// Empties the slots the client keeps, the current player's offers among them, and closes the app.
class DebugClearAllCacheCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "clear_cache";
    static constexpr std::string_view DESCRIPTION = "Clear all game cache and shut down. Params: none";
    void execute() override {
        ISaveModel& store = *saveModel;
        for (const char* slot : {"lq_settings_snapshot", "lq_video_limit_snapshot", "lq_wizard_snapshot"})
            store.save(slot, nullptr);
        if (userModel) store.save(specialOfferSlot(userModel->id()), nullptr);
        for (const char* slot : {"lq_user", "lq_account", "lq_alt_reg"})
            store.save(slot, nullptr);
        if (stage) stage->quit(0);
    }

private:
    Autowired<ISaveModel> saveModel{this, "localSaveModel"};
    Autowired<IUserModel> userModel{this, orElse()};
    Autowired<Runtime> stage{this, "nativeStage", orElse()};
};

} // namespace mrv
