/*
 * Runs a guided tour from a JSON script and keeps track of which steps are done. `WizardVo` parses
 * the script, and `WizardModel::init` makes one step model for each entry, in script order.
 * Showing a step makes it current and sends a message; completing it sets its flag. Snapshots
 * store the flags by step name, and `setSnapshot` matches them back to the models, so `init` has
 * to run first.
 */
#include "game/models/wizard/WizardModel.hpp"

#include "game/enums/WizardStep.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// A missing key and a value of another type both give an empty optional, so callers can tell "not
// set" from an empty text.
std::optional<std::string> text(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<Json> object(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return std::nullopt;
    return *it;
}

} // namespace

WizardStepVo::WizardStepVo(Json json)
    : AbstractVo(std::move(json)) {
    // The parameter `json` has been moved from and hides the member function of the same name,
    // hence the explicit `this->`.
    const Json& j = this->json();
    JsonReader in = reader();
    titleText = text(j, "titleText");
    messageText = text(j, "messageText");
    okButtonText = text(j, "okButtonText");
    okButtonCommand = text(j, "okButtonCommand");
    okButtonCommandParams = object(j, "okButtonCommandParams");
    messageIconStyleName = text(j, "messageIconStyleName");
    touchComponentId = text(j, "touchComponentId");
    touchComponentCommand = text(j, "touchComponentCommand");
    touchComponentCommandParams = object(j, "touchComponentCommandParams");
    highlightComponentWithCircle = in.boolean("highlightComponentWithCircle");
    highlightComponentWithRect = in.boolean("highlightComponentWithRect");
    highlightAllComponents = in.boolean("highlightAllComponents");
    const Json& ids = in.at("highlightComponentIdList");
    // Entries that are not strings are dropped.
    if (ids.is_array())
        for (const Json& id : ids)
            if (id.is_string()) highlightComponentIdList.push_back(id.get<std::string>());
    // Kept as a pointer because steps are compared by address, not by name.
    wizardStep = &WizardStep::fromName(in.str("name"));
}

WizardVo::WizardVo(Json json)
    : AbstractVo(std::move(json)) {
    JsonReader in = reader();
    enabled = in.boolean("enabled");
    const Json& list = in.at("stepList");
    if (list.is_array())
        for (const Json& step : list)
            stepList.emplace_back(step);
}

WizardStepModel::WizardStepModel(WizardStepVo vo)
    : vo_(std::move(vo)) {}

Json WizardStepModel::snapshot() const {
    return Json{{"name", std::string(vo_.wizardStep->stepName())}, {"isComplete", isComplete_}};
}

// An unchanged value sends nothing. With `save` false the flag changes without a message.
WizardStepModel& WizardStepModel::setIsComplete(bool value, bool save) {
    if (value == isComplete_) return *this;
    isComplete_ = value;
    if (save) dispatchMessage(WizardStepModelMessage::IS_COMPLETE_CHANGED, {}, true);
    return *this;
}

// Sets the flag directly, so restoring progress does not send a change message.
WizardStepModel& WizardStepModel::setSnapshot(const Json& value) {
    isComplete_ = JsonReader(value).boolean("isComplete");
    return *this;
}

WizardModel::WizardModel(std::shared_ptr<const WizardVo> vo)
    : vo_(std::move(vo)) {
    // Checked here because `init` dereferences the script without a test.
    if (!vo_) throw std::invalid_argument("The guided tour needs its script");
}

void WizardModel::init() {
    AbstractSnapshotObjectModelImmutable::init();
    // A repeated call keeps the existing models and their progress instead of adding every step
    // twice.
    if (!steps_.empty()) return;
    for (const WizardStepVo& step : vo_->stepList) {
        auto model = std::make_shared<WizardStepModel>(step);
        steps_.push_back(model);
        addModel(model);
    }
}

// Throws rather than returning null, which lets the two getters below dereference the result at
// once.
std::shared_ptr<WizardStepModel> WizardModel::findStep(const WizardStep& step) const {
    for (const auto& model : steps_)
        if (&model->wizardStep() == &step) return model;
    throw std::out_of_range("Wizard step not found: " + std::string(step.stepName()));
}

const WizardStepModel& WizardModel::getStepModelImmutable(const WizardStep& step) const { return *findStep(step); }

// The reference outlives the temporary pointer because `steps_` also owns the model.
WizardStepModel& WizardModel::getStepModel(const WizardStep& step) { return *findStep(step); }

WizardModel& WizardModel::showStep(std::string_view stepName) {
    // An unknown step throws before `current_` is assigned, so the previous step stays current.
    // The assignment precedes the message, so listeners see the new step.
    current_ = findStep(WizardStep::fromName(stepName));
    dispatchMessage(WizardModelMessage::STEP_CHANGED, {}, true);
    return *this;
}

WizardModel& WizardModel::completeCurrentStep() {
    // Held while its message runs: a listener may show the next step.
    if (std::shared_ptr<WizardStepModel> step = current_) step->setIsComplete(true);
    return *this;
}

WizardModel& WizardModel::replayContestScreenSteps() {
    // The flags are cleared without messages, and listeners get a single step change from
    // `showStep`. Without the clearing, completing a step again would be an unchanged value and
    // send nothing.
    for (const WizardStep* step : WizardStep::CONTEST_SCREEN_STEP_LIST)
        findStep(*step)->setIsComplete(false, false);
    return showStep(WizardStep::CONTEST_DESC_INFO.stepName());
}

Json WizardModel::snapshot() const {
    Json list = Json::array();
    for (const auto& step : steps_)
        list.push_back(step->snapshot());
    return Json{{"stepList", std::move(list)}};
}

// Steps that the snapshot does not mention keep their flags. A value that is not an object, or has
// no step array, changes nothing.
WizardModel& WizardModel::setSnapshot(const Json& value) {
    if (!value.is_object()) return *this;
    const Json& list = JsonReader(value).at("stepList");
    if (!list.is_array()) return *this;
    for (const Json& entry : list) {
        // A stored name that this tour no longer has (an older or newer script) is skipped, so that one stale
        // entry cannot keep the lobby from starting.
        const std::string name = JsonReader(entry).str("name");
        const WizardStep* step = WizardStep::find(name);
        std::shared_ptr<WizardStepModel> model;
        if (step)
            for (const auto& m : steps_)
                if (&m->wizardStep() == step) {
                    model = m;
                    break;
                }
        // Covers both cases: a name that matches no step at all, and a known step that this script
        // does not use.
        if (!model) {
            log("WizardModel", "Stored tour progress names an unknown step '{}'; skipped.", name);
            continue;
        }
        model->setSnapshot(entry);
    }
    return *this;
}

} // namespace mrv
