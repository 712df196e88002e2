#include "game/views/ui/wizard/WizardUI.hpp"

#include "game/models/user/UserModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/views/AbstractAppView.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cmath>
#include <filesystem>

namespace mrv {

namespace {

constexpr std::uint32_t kDimColor = 0x0057B8;
constexpr double kDimAlpha = 0.75;

} // namespace

WizardUI::WizardUI() = default;
WizardUI::~WizardUI() = default;

void WizardUI::init() {
    AbstractLobbyUIComponent::init();
    LayoutGroup& overlay = layoutGroup();
    overlay.setLayout(std::make_shared<AnchorLayout>());
    // Over the whole lobby layer, which is the stage's size: the layer lays out none of its children.
    overlay.setSizeToStage(true);
    auto dim = std::make_shared<Quad>(2, 2, kDimColor);
    dim->setAlpha(kDimAlpha);
    overlay.setBackgroundSkin(dim);

    // The holes: where a cut-out lies the overlay draws nothing and the live screen shows through.
    cutOuts_ = std::make_shared<Sprite>();
    cutOuts_->setTouchable(false);
    overlay.setMask(cutOuts_, true);
    copies_ = std::make_shared<Sprite>();
    overlay.addChild(copies_);

    character_ = std::make_shared<ImageLoader>();
    character_->setTextureScale(1);
    character_->setTouchable(false);
    std::filesystem::path base = *baseAssetsPath;
    if (base.is_relative()) base = Runtime::appFolder() / base;
    character_->setFile((base / "ui/wizard/wizard-char.png").lexically_normal().string());
    auto characterData = std::make_shared<AnchorLayoutData>();
    characterData->bottom = 0;
    characterData->right = 10;
    character_->setLayoutData(characterData);
    overlay.addChild(character_);

    messageBox_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 10;
    column->crossAlign = Align::Center;
    messageBox_->setLayout(column);
    auto boxData = std::make_shared<AnchorLayoutData>();
    boxData->right = 10;
    boxData->rightAnchor = character_.get();
    boxData->verticalCenter = 10;
    messageBox_->setLayoutData(boxData);
    textGroup_ = std::make_shared<LayoutGroup>();
    textGroup_->setStyleName("Wizard/wizard-message-56-56-2x2.png");
    auto textRow = std::make_shared<HorizontalLayout>();
    textRow->gap = 10;
    textRow->crossAlign = Align::Center;
    textRow->padding = Padding{16, 20, 16, 10};
    textGroup_->setLayout(textRow);
    icon_ = std::make_shared<LayoutGroup>();
    icon_->setTouchable(false);
    message_ = std::make_shared<Label>();
    message_->setStyleName(std::string(LabelStyleName::WIZARD_MESSAGE));
    message_->setWordWrap(true);
    message_->setMaxWidth(360);
    textGroup_->addChild(icon_);
    textGroup_->addChild(message_);
    ok_ = std::make_shared<Button>();
    ok_->setName("wizard.okBtn"); // for the test driver
    ok_->setStyleName(std::string(ButtonStyleName::WIZARD_GREEN));
    messageBox_->addChild(textGroup_);
    messageBox_->addChild(ok_);
    overlay.addChild(messageBox_);
    listeners_.push_back(ok_->on(events::Triggered, [this](Event&) {
        hide();
        dispatchMessage(WizardUIMessage::OK_CLICKED);
    }));

    title_ = std::make_shared<HintUI>();
    title_->init();
    overlay.addChild(title_->canvasPtr());

    copyDelay_ = std::make_unique<DelayedCall>(kCopyDelay, [this] { makeCopies(); });
    key_ = stage().onKeyDown([this](KeyboardEvent& e) { onKey(e); }, kBackKeyPriority);
    clear();
    hide();
}

void WizardUI::dispose() {
    hide();
    key_.reset();
    triggerTouch_.reset();
    listeners_.clear();
    if (title_) title_->dispose();
    copyDelay_.reset();
    AbstractLobbyUIComponent::dispose();
}

DisplayObjectContainer& WizardUI::copies() const { return *copies_; }
DisplayObjectContainer& WizardUI::cutOuts() const { return *cutOuts_; }

std::string WizardUI::text(const std::string& key) const { return localeModel ? localeModel->get(key) : std::string(); }

void WizardUI::onKey(KeyboardEvent& event) {
    // While the tour speaks, the back key belongs to nobody: no popup, card or screen sees it. A popup shown over
    // the tour closes by its own buttons.
    if (!isShown() || event.keyCode() != AbstractAppView::backKeyCode()) return;
    event.stopImmediatePropagation();
}

void WizardUI::clear() {
    triggerTouch_.reset();
    triggerCopy_.reset();
    cutOuts_->removeChildren(true);
    copies_->removeChildren(true);
    place(*icon_, false);
    step_ = nullptr;
    trigger_.reset();
    controls_.clear();
    title_->hide();
    place(*character_, false);
    place(*messageBox_, false);
    place(*ok_, false);
}

WizardUI& WizardUI::showStep(const WizardStepModel& step, DisplayObject* trigger,
                             const std::vector<DisplayObject*>& controls) {
    clear();
    step_ = &step;
    if (trigger) trigger_ = trigger->weak_from_this();
    for (DisplayObject* control : controls)
        if (control) controls_.push_back(control->weak_from_this());
    copyDelay_->rearm(kCopyDelay);
    animationClock().add(*copyDelay_);
    if (const auto& key = step.messageText()) {
        place(*character_, true);
        place(*messageBox_, true);
        const std::string nickname = userModel ? userModel->nickname() : std::string();
        message_->setText(replacePlaceholder(text(*key), "username", nickname));
    }
    if (const auto& key = step.okButtonText()) {
        place(*ok_, true);
        ok_->setLabel(text(*key));
    }
    if (const auto& key = step.titleText()) title_->show(text(*key));
    if (const auto& iconKey = step.messageIconStyleName()) {
        place(*icon_, true);
        const auto path = texturesNames ? texturesNames->get(*iconKey) : std::nullopt;
        icon_->setStyleName(path.value_or(*iconKey));
    }
    show();
    return *this;
}

void WizardUI::makeCopies() {
    if (!step_) return;
    // A screen may have rebuilt its controls since the step was shown: those that left the stage are not lifted.
    for (const auto& held : controls_) {
        const auto control = held.lock();
        if (!control || !control->stage()) continue;
        if (auto copy = copyOf(*control, false, step_->highlightAllComponents())) copies_->addChild(copy);
    }
    if (!trigger_) return;
    const auto trigger = trigger_->lock();
    if (trigger && trigger->stage())
        triggerCopy_ = copyOf(*trigger, step_->highlightComponentWithCircle(),
                              !step_->highlightComponentWithCircle() && step_->highlightComponentWithRect());
    // A trigger that cannot be lifted onto the stage could never be touched, and the dim would hold every control
    // and the back key: the step stays undone and the overlay goes, as for a trigger that is not there.
    const Rect onStage{0, 0, stage().stageWidth(), stage().stageHeight()};
    if (!triggerCopy_ || trigger->bounds(&stage()).intersected(onStage).isEmpty()) {
        triggerCopy_.reset();
        hide();
        return;
    }
    copies_->addChild(triggerCopy_);
    triggerTouch_ = triggerCopy_->on<TouchEvent>(events::Touch, [this](TouchEvent& touch) {
        if (touch.phase() != TouchPhase::Ended) return;
        const auto control = trigger_ ? trigger_->lock() : nullptr;
        hide();
        // A control that its screen has dropped or taken off the stage since its copy was made is not there to
        // press: the step stays undone.
        if (!control || !control->stage()) return;
        // The real control acts as if it had been pressed.
        Event triggered(events::Triggered, true);
        control->dispatch(triggered);
        dispatchMessage(WizardUIMessage::TRIGGER_COMPONENT_CLICKED);
    });
}

std::shared_ptr<DisplayObject> WizardUI::copyOf(DisplayObject& control, bool circle, bool rect) {
    LayoutGroup& overlay = layoutGroup();
    const Rect bounds = control.bounds(&overlay);
    if (bounds.width <= 0 || bounds.height <= 0) return nullptr;
    const double scale = stage().contentScale() > 0 ? stage().contentScale() : 1;
    std::shared_ptr<DisplayObject> copy;
    try {
        auto target = std::make_unique<RenderTexture>(std::floor(bounds.width), std::floor(bounds.height), scale);
        // The control as it stands on screen, moved so that its bounds start at the texture's corner.
        const Matrix place =
            Matrix::chain(control.transformationMatrixTo(&overlay), Matrix::translation(-bounds.x, -bounds.y));
        runtime().painter().drawToTexture(*target, control, place);
        auto image = std::make_shared<Image>(target->texture());
        copy = image;
        textures_.push_back(std::move(target));
    } catch (const std::exception& e) {
        log("WizardUI", "A tour control could not be drawn ({}); a plain box stands in", e.what());
        auto box = std::make_shared<Quad>(std::floor(bounds.width), std::floor(bounds.height), 0xFFFFFF);
        box->setAlpha(0.5);
        copy = box;
    }
    copy->setPosition(bounds.x, bounds.y);
    if (circle) {
        cutOuts_->addChild(
            Mesh::circle(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, kCircleRadius, 0xFFFFFF));
    } else if (rect) {
        auto hole = std::make_shared<Quad>(bounds.width, bounds.height, 0xFFFFFF);
        hole->setPosition(bounds.x, bounds.y);
        cutOuts_->addChild(hole);
    }
    return copy;
}

WizardUI& WizardUI::show() {
    AbstractLobbyUIComponent::show();
    return *this;
}

WizardUI& WizardUI::hide() {
    AbstractLobbyUIComponent::hide();
    if (copyDelay_) copyDelay_->stop();
    // The copies keep their pictures until the next step clears them; the drawn textures go now.
    textures_.clear();
    return *this;
}

} // namespace mrv
