/*
 * Keeps the guided tour's progress in the local save and moves the tour from step to step. Loading
 * and saving use the same slot, so a stored snapshot is what the next load restores. Without a
 * tour model these commands do nothing.
 */
#include "game/commands/lobby/LobbyTourCommands.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/enums/WizardStep.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void LoadWizardSnapshotCommand::execute() {
    if (!wizardModel || !localSaveModel) return;
    IWizardModel* wizard = wizardModel.get();
    ISaveModel* save = localSaveModel.get();
    // Captures the two models rather than this, so the callback does not depend on the command's
    // injected fields when it runs.
    save->load(std::string(WizardModel::SLOT), [wizard, save] {
        // A copy: restoring runs listeners, which may use the save model again.
        const Json snapshot = save->snapshot();
        wizard->setSnapshot(snapshot);
    });
}

void SaveWizardSnapshotCommand::execute() {
    if (!wizardModel || !localSaveModel) return;
    localSaveModel->save(std::string(WizardModel::SLOT), wizardModel->snapshot());
}

void ShowWizardStepCommand::execute() {
    if (!wizardModel) return;
    const std::string name = *stepName;
    if (wizardModel->getStepModel(WizardStep::fromName(name)).isComplete()) return;
    wizardModel->showStep(name);
}

void AbstractWizardFinishStepCommand::execute() {
    if (!wizardModel) return;
    IWizardModel* wizard = wizardModel.get();
    ICommandMapper* mapper = commandMapper.get();
    wizard->completeCurrentStep();
    // Read after completion, so the model must still report the finished step as current here; its
    // follow-up comes from that step.
    const WizardStepModel* step = wizard->currentStepImmutable();
    if (!step) return;
    // Alias and parameters are copied out of the step, because the command run below may move the
    // tour on.
    const std::optional<std::string> alias = followUp(*step);
    if (!alias) return;
    const std::optional<Json> params = followUpParams(*step);
    const TypeKey command = ClassRegistry::instance().byAlias(*alias);
    mapper->executeCommand(command, params ? Value(*params) : Value());
}

} // namespace mrv
