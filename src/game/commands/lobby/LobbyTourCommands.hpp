#pragma once
// The guided tour's commands: restoring the stored completion when the lobby starts, storing it on every
// change, showing a requested step, and finishing the current step on OK or on its trigger, followed by the
// step's own command (which, for a chained message step, shows the next step).

#include "devkit/save/SaveModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/wizard/WizardModel.hpp"

#include <string>

namespace mrv {

class LoadWizardSnapshotCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IWizardModel> wizardModel{this, orElse()};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

class SaveWizardSnapshotCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IWizardModel> wizardModel{this, orElse()};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

/// Shows the step `stepName` unless it is complete.
class ShowWizardStepCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "show_wizard_step";
    static constexpr std::string_view DESCRIPTION = "Shows guided tour step. Params: stepName";
    void execute() override;

private:
    Autowired<IWizardModel> wizardModel{this, orElse()};
    Autowired<std::string> stepName{this, "stepName"};
};

/// Base of the two ways to finish the current step: it is completed (and saved), then its command runs.
class AbstractWizardFinishStepCommand : public AbstractAppCommand {
public:
    void execute() override;

protected:
    /// The step's follow-up command alias and its data.
    virtual const std::optional<std::string>& followUp(const WizardStepModel& step) const = 0;
    virtual const std::optional<Json>& followUpParams(const WizardStepModel& step) const = 0;

private:
    Autowired<IWizardModel> wizardModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

class WizardOKCommand final : public AbstractWizardFinishStepCommand {
protected:
    const std::optional<std::string>& followUp(const WizardStepModel& step) const override {
        return step.okButtonCommand();
    }
    const std::optional<Json>& followUpParams(const WizardStepModel& step) const override {
        return step.okButtonCommandParams();
    }
};

class WizardTriggerCommand final : public AbstractWizardFinishStepCommand {
protected:
    const std::optional<std::string>& followUp(const WizardStepModel& step) const override {
        return step.touchComponentCommand();
    }
    const std::optional<Json>& followUpParams(const WizardStepModel& step) const override {
        return step.touchComponentCommandParams();
    }
};

} // namespace mrv
