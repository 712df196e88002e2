#pragma once
// The guided tour's data: the tour script (`wizard.json`) as records, one step model per scripted step with its
// completion, and the step last shown. The tour overlay draws the current step; the tour commands show steps and
// complete them; the completion of every step is kept in local storage as the model's snapshot.

#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class WizardStep;

struct WizardModelMessage {
    /// A new current step is to be shown.
    static constexpr MessageType STEP_CHANGED{"STEP_CHANGED"};
};

struct WizardStepModelMessage {
    /// A step's completion changed and is to be saved.
    static constexpr MessageType IS_COMPLETE_CHANGED{"IS_COMPLETE_CHANGED"};
};

/// One step object of the script. Absent texts and objects stay empty (`std::nullopt`), absent lists empty and
/// absent flags false.
class WizardStepVo final : public AbstractVo {
public:
    /// Throws "Invalid wizard step name: <name>" when "name" names no step.
    explicit WizardStepVo(Json json);

    std::optional<std::string> titleText, messageText, okButtonText;
    std::optional<std::string> okButtonCommand;
    std::optional<Json> okButtonCommandParams;
    std::optional<std::string> messageIconStyleName;
    std::optional<std::string> touchComponentId, touchComponentCommand;
    std::optional<Json> touchComponentCommandParams;
    bool highlightComponentWithCircle = false;
    bool highlightComponentWithRect = false;
    bool highlightAllComponents = false;
    std::vector<std::string> highlightComponentIdList;
    const WizardStep* wizardStep = nullptr;
};

/// The whole script: {"enabled", "stepList"}.
class WizardVo final : public AbstractVo {
public:
    explicit WizardVo(Json json);

    bool enabled = false;
    std::vector<WizardStepVo> stepList;
};

class WizardStepModel final : public AbstractSnapshotObjectModelImmutable {
public:
    explicit WizardStepModel(WizardStepVo vo);

    const std::optional<std::string>& titleText() const { return vo_.titleText; }
    const std::optional<std::string>& okButtonText() const { return vo_.okButtonText; }
    const std::optional<std::string>& okButtonCommand() const { return vo_.okButtonCommand; }
    const std::optional<Json>& okButtonCommandParams() const { return vo_.okButtonCommandParams; }
    const std::optional<std::string>& messageText() const { return vo_.messageText; }
    const std::optional<std::string>& messageIconStyleName() const { return vo_.messageIconStyleName; }
    bool highlightComponentWithCircle() const { return vo_.highlightComponentWithCircle; }
    bool highlightComponentWithRect() const { return vo_.highlightComponentWithRect; }
    bool highlightAllComponents() const { return vo_.highlightAllComponents; }
    const std::optional<std::string>& touchComponentId() const { return vo_.touchComponentId; }
    const std::optional<std::string>& touchComponentCommand() const { return vo_.touchComponentCommand; }
    const std::optional<Json>& touchComponentCommandParams() const { return vo_.touchComponentCommandParams; }
    const WizardStep& wizardStep() const { return *vo_.wizardStep; }
    const std::vector<std::string>& highlightComponentIdList() const { return vo_.highlightComponentIdList; }
    bool isComplete() const { return isComplete_; }
    /// {"name", "isComplete"}.
    Json snapshot() const override;

    /// Nothing for an unchanged value; a change sends IS_COMPLETE_CHANGED when `save`.
    WizardStepModel& setIsComplete(bool value, bool save = true);
    /// Takes "isComplete" silently.
    WizardStepModel& setSnapshot(const Json& value) override;

private:
    WizardStepVo vo_;
    bool isComplete_ = false;
};

using IWizardStepModel = WizardStepModel;
using IWizardStepModelImmutable = const WizardStepModel;

class WizardModel final : public AbstractSnapshotObjectModelImmutable {
public:
    static constexpr std::string_view SLOT = "lq_wizard_snapshot";

    explicit WizardModel(std::shared_ptr<const WizardVo> vo);

    // Read-only side.
    const WizardStepModel& getStepModelImmutable(const WizardStep& step) const;
    bool enabled() const { return vo_->enabled; }
    const WizardStepModel* currentStepImmutable() const { return current_.get(); }
    const WizardVo& vo() const { return *vo_; }
    /// {"stepList": [every step's snapshot in script order]}.
    Json snapshot() const override;

    // Writable side.
    /// The first step model of that step; throws "Wizard step not found: <name>" when the script has none.
    WizardStepModel& getStepModel(const WizardStep& step);
    /// Makes the named step current and sends STEP_CHANGED, whatever its completion.
    WizardModel& showStep(std::string_view stepName);
    /// Completes the current step, if any; it stays current.
    WizardModel& completeCurrentStep();
    WizardStepModel* currentStep() { return current_.get(); }
    /// Marks the contest-screen steps incomplete without saving, then shows the first of them.
    WizardModel& replayContestScreenSteps();
    /// Null changes nothing; entries whose name the script or the tour does not know are skipped.
    WizardModel& setSnapshot(const Json& value) override;

    void init() override;

private:
    std::shared_ptr<WizardStepModel> findStep(const WizardStep& step) const;

    std::shared_ptr<const WizardVo> vo_;
    std::vector<std::shared_ptr<WizardStepModel>> steps_;
    std::shared_ptr<WizardStepModel> current_;
};

using IWizardModel = WizardModel;
using IWizardModelImmutable = const WizardModel;

} // namespace mrv
