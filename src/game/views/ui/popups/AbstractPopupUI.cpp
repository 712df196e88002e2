/*
 * Runs the life of a modal popup: init builds the panel once, show puts it on the pop-up layer
 * invisibly, and a delayed call then reveals it with a scale-in. hide undoes all of this at
 * whatever stage it is, and close is hide followed by the CLOSE message. The close button, the
 * bottom buttons and, by default, the back key all end in close. A list shared by all popups
 * records which are on the layer, for anyOpen. init must run before show, because the delay and
 * the tween are created there.
 */
#include "game/views/ui/popups/AbstractPopupUI.hpp"

#include "game/views/AbstractAppView.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace mrv {

namespace {

constexpr std::uint32_t kCoverColor = 0x0057B8;
constexpr double kCoverAlpha = 0.5;

/// The popups on the pop-up layer now, shown or pending, in the order they came.
std::vector<AbstractPopupUI*>& openPopups() {
    // Holds plain pointers, so a popup has to leave the list before it goes away: hide removes it,
    // and so does the destructor.
    static std::vector<AbstractPopupUI*> popups;
    return popups;
}

std::shared_ptr<DisplayObject> makeCover() {
    auto quad = std::make_shared<Quad>(2, 2, kCoverColor);
    quad->setAlpha(kCoverAlpha);
    return quad;
}

} // namespace

AbstractPopupUI::AbstractPopupUI() = default;
AbstractPopupUI::~AbstractPopupUI() { std::erase(openPopups(), this); }

// The overridable steps (updateStyle, createCloseBtn, createContentGroup) run from here, so an
// override must not use members that a derived init creates after calling this one.
void AbstractPopupUI::init() {
    AbstractLobbyUIComponent::init();
    LayoutGroup& group = layoutGroup();
    group.setLayout(std::make_shared<AnchorLayout>());
    updateStyle();

    bottomButtonsGroup = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 5;
    row->mainAlign = Align::Center;
    row->crossAlign = Align::Center;
    bottomButtonsGroup->setLayout(row);
    auto rowData = std::make_shared<AnchorLayoutData>();
    rowData->left = 10;
    rowData->right = 10;
    rowData->bottom = 20;
    bottomButtonsGroup->setLayoutData(rowData);
    group.addChild(bottomButtonsGroup);

    closeBtn = createCloseBtn();
    closeBtn->setName("popup.closeBtn"); // for the test driver
    closeBtnLayoutData = std::make_shared<AnchorLayoutData>();
    closeBtnLayoutData->top = 15;
    closeBtnLayoutData->right = 4;
    closeBtn->setLayoutData(closeBtnLayoutData);
    closeListener_ = closeBtn->on(events::Triggered, [this](Event&) { close(); });
    group.addChild(closeBtn);

    titleLabel = std::make_shared<Label>();
    titleLabel->setStyleName(std::string(LabelStyleName::POPUP_TITLE));
    auto titleData = std::make_shared<AnchorLayoutData>();
    titleData->top = 20;
    titleData->horizontalCenter = 0;
    titleLabel->setLayoutData(titleData);
    group.addChild(titleLabel);

    contentGroup = createContentGroup();
    auto contentData = std::make_shared<AnchorLayoutData>();
    // These margins keep the content clear of the title above and the button row below. In a panel
    // of 640 by 400 the content gets 580 by 270.
    contentData->top = 60;
    contentData->bottom = 70;
    contentData->left = 30;
    contentData->right = 30;
    contentGroup->setLayoutData(contentData);
    group.addChild(contentGroup);

    appearDelay_ = std::make_unique<DelayedCall>(kAppearDelay, [this] { appear(); });
    appearTween_ = std::make_unique<Tween>(kAppearTime);
    // Has to come after the tween is created, since hide returns at once without one.
    hide();
}

void AbstractPopupUI::dispose() {
    // Must come before the resets below: hide needs the delay and the tween to cancel a pending or
    // running appearance. Once they are gone, further calls of hide do nothing.
    hide();
    buttonListeners_.clear();
    closeListener_.reset();
    labelledButtons_.clear();
    appearDelay_.reset();
    appearTween_.reset();
    AbstractLobbyUIComponent::dispose();
}

void AbstractPopupUI::updateStyle() { layoutGroup().setStyleName(std::string(LayoutGroupStyleName::POPUP)); }

std::shared_ptr<LayoutGroup> AbstractPopupUI::createContentGroup() {
    auto content = std::make_shared<LayoutGroup>();
    content->setLayout(std::make_shared<AnchorLayout>());
    return content;
}

std::shared_ptr<Button> AbstractPopupUI::createCloseBtn() {
    auto button = std::make_shared<Button>();
    button->setStyleName(std::string(ButtonStyleName::POPUP_CLOSE));
    return button;
}

std::string AbstractPopupUI::text(const std::string& key) const {
    return localeModel ? localeModel->get(key) : std::string();
}

AbstractPopupUI& AbstractPopupUI::show() {
    LayoutGroup& group = layoutGroup();
    // Labels are read again before the check below, so even a popup that is already open picks up
    // the current texts. Buttons that no longer exist are skipped.
    for (const auto& entry : labelledButtons_)
        if (auto button = entry.button.lock()) button->setLabel(text(entry.key));
    // Shown again while on the layer (pending or shown): it stays as it is, with one cover.
    PopUpManager& popUps = PopUpManager::shared();
    if (popUps.isPopUp(&group)) return *this;
    popUps.addPopUp(canvasPtr(), true, true, {}, &makeCover);
    appearTween_->stop();
    // The panel is measured and centred at full scale but unseen, so nothing flashes up before the
    // scale-in.
    group.setScale(1);
    group.setVisible(false);
    placePanel();
    appearDelay_->rearm(kAppearDelay);
    animationClock().add(*appearDelay_);
    // The key is listened to from now until hide, though onKey ignores it while the panel is still
    // waiting to appear.
    key_ = stage().onKeyDown([this](KeyboardEvent& e) { onKey(e); }, kBackKeyPriority);
    openPopups().push_back(this);
    return *this;
}

// Placed a second time because the content may have changed during the delay, and before the scale
// drops to 0.75.
void AbstractPopupUI::appear() {
    LayoutGroup& group = layoutGroup();
    placePanel();
    group.setVisible(true);
    group.setScale(kAppearScale);
    appearTween_->reset(canvasPtr(), kAppearTime, Transition::EaseInOutBack)
        .scaleTo(1)
        .onStart([this] { appearTweenStart(); })
        .onComplete([this] { appearTweenComplete(); });
    animationClock().add(*appearTween_);
}

AbstractPopupUI& AbstractPopupUI::hide() {
    if (!appearTween_) return *this; // before `init` or after `dispose`
    LayoutGroup& group = layoutGroup();
    // Stopping the tween halfway would leave the panel at some scale between 0.75 and 1, so full
    // size is restored here.
    group.setScale(1);
    appearTween_->stop();
    appearDelay_->stop();
    PopUpManager& popUps = PopUpManager::shared();
    if (popUps.isPopUp(&group))
        popUps.removePopUp(&group);
    else
        group.removeFromParent();
    key_.reset();
    std::erase(openPopups(), this);
    return *this;
}

bool AbstractPopupUI::anyOpen() { return !openPopups().empty(); }

// The popup is off the layer before the message goes out, so a listener that asks anyOpen no
// longer counts this one and can show another popup right away.
void AbstractPopupUI::close() {
    hide();
    dispatchMessage(PopupUIMessage::CLOSE);
}

void AbstractPopupUI::closeOnBack() { close(); }

void AbstractPopupUI::onKey(KeyboardEvent& event) {
    // Pending (not yet appeared): the key goes on to the screens behind.
    if (!isShown() || event.keyCode() != AbstractAppView::backKeyCode()) return;
    // The key is taken before closeOnBack runs, so it does not reach the screens behind even when
    // an override decides to stay open.
    event.stopImmediatePropagation();
    closeOnBack();
}

std::shared_ptr<Button> AbstractPopupUI::addButton(std::function<void()> triggerFunc,
                                                   std::optional<std::string> labelKey, std::string_view styleName) {
    auto button = std::make_shared<Button>();
    button->setStyleName(std::string(styleName.empty() ? ButtonStyleName::POPUP_BLUE : styleName));
    if (labelKey) {
        button->setLabel(text(*labelKey));
        // Held weakly, so this list does not keep a removed button alive.
        labelledButtons_.push_back({button, *labelKey});
    }
    bottomButtonsGroup->addChild(button);
    buttonListeners_.push_back(button->on(events::Triggered, [this, triggerFunc = std::move(triggerFunc)](Event&) {
        // Copied: the function may dispose this popup's buttons.
        auto func = triggerFunc;
        if (func) func();
        // Runs after the function, so the owner gets CLOSE once the button's own work is done. The
        // popup object itself must therefore outlive that function.
        close();
    }));
    return button;
}

// The icon is made on the first call and needs the title label, so init must have run. Without a
// style it is also taken out of the layout, and it keeps its last style for later.
void AbstractPopupUI::setTitleIconStyleName(const std::optional<std::string>& styleName) {
    if (!titleIcon_) {
        titleIcon_ = std::make_shared<LayoutGroup>();
        titleIcon_->setTouchable(false);
        auto data = std::make_shared<AnchorLayoutData>();
        data->top = 20;
        data->right = 5;
        data->rightAnchor = titleLabel.get();
        titleIcon_->setLayoutData(data);
        layoutGroup().addChild(titleIcon_);
    }
    if (styleName) titleIcon_->setStyleName(*styleName);
    titleIcon_->setVisible(styleName.has_value());
    titleIcon_->setIncludeInLayout(styleName.has_value());
}

void AbstractPopupUI::onStageResize() {
    if (layoutGroup().parent()) placePanel();
}

// Each axis is fixed only when both of its margins are given; otherwise the content decides that
// size. On a stage of 800 by 480 the default margins give 800 - 80 - 80 = 640 by 480 - 40 - 40 =
// 400. A stage smaller than the margins gives 0 rather than a negative size.
void AbstractPopupUI::placePanel() {
    LayoutGroup& group = layoutGroup();
    const auto top = paddingTop(), bottom = paddingBottom(), left = paddingLeft(), right = paddingRight();
    const double width = stage().stageWidth(), height = stage().stageHeight();
    group.setExplicitWidth(left && right ? std::optional(std::max(0.0, width - *left - *right)) : std::nullopt);
    group.setExplicitHeight(top && bottom ? std::optional(std::max(0.0, height - *top - *bottom)) : std::nullopt);
    // The actual size read for the pivot is only current after this validation.
    group.validate();
    // Scaled about its middle, so the scale-in grows from the centre of the stage.
    group.setPivot(group.actualWidth() / 2, group.actualHeight() / 2);
    if (PopUpManager::shared().isPopUp(&group)) PopUpManager::shared().centerPopUp(group);
}

} // namespace mrv
