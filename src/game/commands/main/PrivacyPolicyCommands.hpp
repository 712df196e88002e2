#pragma once
// The consent gate between the settings load and the first lobby start.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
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

/// Shows the consent alert: accepting closes it and stores the consent; the policy button opens the page and
/// leaves the alert up. There is no close button, so accepting is the only way on.
class ShowPrivacyPolicyAlertCommand final : public AbstractAppCommand {
public:
    void execute() override {
        AlertVoBuilder b;
        b.title = localeModel->get("gdpr_title");
        b.text = localeModel->get("gdpr_text");
        b.okLabel = localeModel->get("gdpr_accept");
        b.okCommand = classKey<AcceptPrivacyPolicyCommand>();
        b.cancelLabel = localeModel->get("gdpr_policy");
        b.cancelCommand = classKey<OpenPrivacyPolicyCommand>();
        b.closeOnCancel = false;
        b.hideCloseButton = true;
        b.type = &AlertType::INFO;
        b.commandMapper = commandMapper.get();
        commandMapper->executeCommand(classKey<ShowAlertCommand>(), ShowAlertCommand::data(b.build()));
    }

private:
    Autowired<ILocaleModelImmutable> localeModel{this};
    Autowired<ICommandMapper> commandMapper{this};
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
