#pragma once
// The consent gate between the settings load and the first lobby start.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

class AcceptPrivacyPolicyCommand final : public AbstractAppCommand {
public:
    void execute() override { settingsModel->setPrivacyPolicyAccepted(true); }

private:
    Autowired<ISettingsModel> settingsModel{this};
};

/// Opens the policy page in the browser. Only http and https addresses are opened, and no shell is involved.
class OpenPrivacyPolicyCommand final : public AbstractAppCommand {
public:
    void execute() override {
        if (!Runtime::isOpenableUrl(*privacyPolicyURL)) {
            log("OpenPrivacyPolicyCommand", "Not an http(s) address, not opened: {}", *privacyPolicyURL);
            return;
        }
        if (stage) stage->openUrl(*privacyPolicyURL);
    }

private:
    Autowired<std::string> privacyPolicyURL{this, "privacyPolicyURL"};
    Autowired<Runtime> stage{this, "nativeStage", orElse()};
};

/// Allows when no consent is asked for or it was given.
class PrivacyPolicyAcceptedGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return !appModel->gdprEnabled() || settingsModel->privacyPolicyAccepted(); }

private:
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<ISettingsModelImmutable> settingsModel{this};
};

} // namespace mrv
