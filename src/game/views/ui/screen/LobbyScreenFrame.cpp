/*
 * Builds the frame the lobby screens share and keeps its top bar in step with the models. init
 * creates content area, bar and buttons, calling virtual hooks for the title on the way, and turns
 * button events into messages. update refreshes the money and decides on the chat button, whose
 * visibility in turn decides what the title is anchored to. The tabbed frame extends the same
 * title hooks with a row of tabs, of which selectTitleButton marks one and brings it to the front.
 * The chat button's dot blinks through two fades that start each other.
 */
#include "game/views/ui/screen/LobbyScreenFrame.hpp"

#include "game/controlkit/controls/ValueLabel.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"

#include <stdexcept>

namespace mrv {

namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr double kSubHeaderHeight = 30;

std::shared_ptr<AnchorLayoutData> anchors() { return std::make_shared<AnchorLayoutData>(); }

std::shared_ptr<LayoutGroup> anchoredGroup() {
    auto group = std::make_shared<LayoutGroup>();
    group->setLayout(std::make_shared<AnchorLayout>());
    return group;
}

template <typename T>
std::shared_ptr<T> styled(std::string_view style) {
    auto control = std::make_shared<T>();
    control->setStyleName(std::string(style));
    return control;
}

} // namespace

// The chat button.

ChatButtonUI::ChatButtonUI() {
    button_ = styled<Button>("PROFILE_CHAT");
    dot_ = styled<LayoutGroup>("Profile/message-notification.png");
    // The dot is added after the button and lies over it, so it has to let touches through to the
    // button.
    dot_->setTouchable(false);
    dot_->setPosition(20, 20);
    dot_->setVisible(false);
    addChild(button_);
    addChild(dot_);
    // Passed on from the group itself, so the frame can listen to the whole control and need not
    // know the inner button.
    triggered_ = button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); });
}

ChatButtonUI::~ChatButtonUI() {
    // The tween's completion handler captures this, so the clock must let go of it before the
    // object is gone.
    if (tween_ && uiClock()) uiClock()->remove(*tween_);
}

void ChatButtonUI::setNotification(bool on) {
    // Made before the off branch as well, because that branch dereferences the tween even if the
    // dot was never turned on.
    if (!tween_) tween_ = std::make_unique<Tween>(dot_, kBlinkSeconds);
    FrameClock* clock = uiClock();
    if (!on) {
        dot_->setVisible(false);
        if (clock) clock->remove(*tween_);
        return;
    }
    dot_->setVisible(true);
    if (!clock) {
        // Nothing to blink with: the dot stays lit.
        dot_->setAlpha(1);
        return;
    }
    fadeIn();
}

// One blink takes 1.5 s: 0.5 s fading in, 0.5 s fully lit, 0.5 s fading out. Both halves reuse one
// tween, each restarting it from the other's completion, so the blink goes on until the tween is
// taken off the clock or there is no clock to add it to.
void ChatButtonUI::fadeIn() {
    dot_->setAlpha(0);
    tween_->reset(dot_, kBlinkSeconds).fadeTo(1).onComplete([this] { fadeOut(); });
    if (FrameClock* clock = uiClock()) clock->add(*tween_);
}

void ChatButtonUI::fadeOut() {
    dot_->setAlpha(1);
    tween_->reset(dot_, kBlinkSeconds).setDelay(kBlinkSeconds).fadeTo(0).onComplete([this] { fadeIn(); });
    if (FrameClock* clock = uiClock()) clock->add(*tween_);
}

// The state component.

void AbstractLobbyStateUIComponent::init() {
    AbstractLobbyUIComponent::init();
    LayoutGroup& group = layoutGroup();
    group.setLayout(std::make_shared<AnchorLayout>());
    auto data = anchors();
    data->top = data->right = data->bottom = data->left = 0;
    group.setLayoutData(std::move(data));
    group.setSizeToStage(true);
}

std::string AbstractLobbyStateUIComponent::text(const std::string& key) const {
    return localeModel ? localeModel->get(key) : std::string();
}

// The framed screen.

AbstractLobbyScreenUIComponent::~AbstractLobbyScreenUIComponent() = default;

// The order matters. The chat button must exist before createTitleGroup anchors the title to it,
// titleGroup must be set before createTitleGroupItems adds to it, and silver comes before gold,
// which is anchored to it. Overrides of the two title hooks run in the middle of this method: the
// back and chat buttons are there, the money controls are still null.
void AbstractLobbyScreenUIComponent::init() {
    AbstractLobbyStateUIComponent::init();
    LayoutGroup& canvas = layoutGroup();

    background_ = std::make_shared<ImageLoader>();
    background_->setScaleMode(ImageLoader::ScaleMode::Cover);
    background_->setOpaque(true);
    if (assetManager) {
        if (auto texture = assetManager->texture("guiBgTexture")) background_->setTexture(texture);
    }
    canvas.setBackgroundSkin(background_);

    // Added before the top bar and so drawn beneath it; a screen that adds children later still
    // stays under the bar as long as it adds them here and not to the canvas.
    content_ = anchoredGroup();
    content_->setLayoutData(anchored(kTopBarHeight, 0, 0, 0));
    canvas.addChild(content_);

    backBtn = styled<Button>("GUI_SCREEN_BACK");
    auto backData = anchors();
    backData->left = 0;
    backData->top = 5;
    backBtn->setLayoutData(backData);
    chatBtn = std::make_shared<ChatButtonUI>();
    chatBtLayoutData = anchors();
    chatBtLayoutData->left = 5;
    chatBtLayoutData->top = 7;
    chatBtn->setLayoutData(chatBtLayoutData);

    topGroup = anchoredGroup();
    auto topData = anchors();
    topData->left = 0;
    topData->top = 0;
    topData->right = 0;
    topGroup->setLayoutData(topData);

    titleGroup = createTitleGroup();
    createTitleGroupItems();

    // Builds one money group and hands its button and label back through the two references, which
    // are members of the frame. The button comes first because the amount is anchored 5 px to the
    // left of it.
    auto moneyGroup = [](std::string_view style, std::shared_ptr<Button>& add, std::shared_ptr<ValueLabel>& amount) {
        auto group = anchoredGroup();
        group->setStyleName(std::string(style));
        add = styled<Button>("GUI_SCREEN_ADD_MONEY");
        auto addData = anchors();
        addData->right = 4;
        addData->verticalCenter = 0;
        add->setLayoutData(addData);
        amount = styled<ValueLabel>("GUI_SCREEN_MONEY_AMOUNT");
        auto amountData = anchors();
        amountData->right = 5;
        amountData->rightAnchor = add.get();
        amountData->verticalCenter = -2;
        amount->setLayoutData(amountData);
        group->addChild(add);
        group->addChild(amount);
        return group;
    };
    silverGroup = moneyGroup("GUI_SCREEN_SILVER", addSilverBtn, silverAmountLabel);
    auto silverData = anchors();
    silverData->top = 5;
    silverData->right = 0;
    silverGroup->setLayoutData(silverData);
    goldGroup = moneyGroup("GUI_SCREEN_GOLD", addGoldBtn, goldAmountLabel);
    auto goldData = anchors();
    goldData->top = 5;
    goldData->right = 5;
    // Gold sits to the left of silver, with 5 px between them.
    goldData->rightAnchor = silverGroup.get();
    goldGroup->setLayoutData(goldData);

    // Named for the test driver.
    addSilverBtn->setName("screen.addSilverBtn");
    addGoldBtn->setName("screen.addGoldBtn");
    topGroup->addChild(silverGroup);
    topGroup->addChild(goldGroup);
    topGroup->addChild(backBtn);
    topGroup->addChild(chatBtn);
    topGroup->addChild(titleGroup);
    canvas.addChild(topGroup);

    buttons_ +=
        backBtn->on(events::Triggered, [this](Event&) { dispatchMessage(LobbyUIComponentMessage::BACK_CLICKED); });
    buttons_ +=
        chatBtn->on(events::Triggered, [this](Event&) { dispatchMessage(LobbyUIComponentMessage::CHAT_CLICKED); });
    buttons_ += addSilverBtn->on(events::Triggered,
                                 [this](Event&) { dispatchMessage(LobbyUIComponentMessage::ADD_SILVER_CLICKED); });
    buttons_ += addGoldBtn->on(events::Triggered,
                               [this](Event&) { dispatchMessage(LobbyUIComponentMessage::ADD_GOLD_CLICKED); });
}

std::shared_ptr<LayoutGroup> AbstractLobbyScreenUIComponent::createTitleGroup() {
    auto group = anchoredGroup();
    // Kept as a member because showChatButton edits the same object later. It changes only the
    // left side, so a vertical offset set by an override survives.
    titleGroupLayoutData = anchors();
    titleGroupLayoutData->left = 5;
    titleGroupLayoutData->leftAnchor = chatBtn.get();
    titleGroupLayoutData->verticalCenter = 2;
    group->setLayoutData(titleGroupLayoutData);
    return group;
}

void AbstractLobbyScreenUIComponent::createTitleGroupItems() {
    titleIcon = std::make_shared<LayoutGroup>();
    if (auto style = getIconStyleName()) titleIcon->setStyleName(*style);
    auto iconData = anchors();
    iconData->verticalCenter = 0;
    iconData->left = 0;
    titleIcon->setLayoutData(iconData);
    titleLabel = styled<Label>("GUI_SCREEN_TITLE");
    auto labelData = anchors();
    labelData->left = 5;
    labelData->leftAnchor = titleIcon.get();
    labelData->verticalCenter = 0;
    titleLabel->setLayoutData(labelData);
    titleGroup->addChild(titleIcon);
    titleGroup->addChild(titleLabel);
}

std::shared_ptr<Label> AbstractLobbyScreenUIComponent::addSubHeader(std::string_view stripStyle,
                                                                    std::string_view labelStyle) {
    auto strip = anchoredGroup();
    strip->setStyleName(std::string(stripStyle));
    // The bottom is left open, so the explicit height decides how tall the strip is.
    strip->setLayoutData(anchored(0, 0, {}, 0));
    strip->setExplicitHeight(kSubHeaderHeight);
    auto label = styled<Label>(labelStyle);
    auto centred = anchors();
    centred->horizontalCenter = 0;
    centred->verticalCenter = 0;
    label->setLayoutData(centred);
    strip->addChild(label);
    content_->addChild(strip);
    return label;
}

std::shared_ptr<ScrollContainer> AbstractLobbyScreenUIComponent::addScrollingCardRow(double bottom, double gap) {
    auto row = std::make_shared<ScrollContainer>();
    row->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    row->setVerticalScrollPolicy(ScrollPolicy::Off);
    row->setCenterShortContent(true);
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = gap;
    layout->crossAlign = Align::Center;
    // The first and last cards keep clear of the screen's edges.
    layout->padding = Padding{0, 16, 0, 16};
    row->setLayout(layout);
    // The top is 30 + 10 = 40 px, which leaves 10 px under the sub-header. The content itself
    // starts at 44, so the row begins 84 px below the top of the canvas. The offset is fixed and
    // does not depend on addSubHeader having been called.
    row->setLayoutData(anchored(kSubHeaderHeight + 10, 0, bottom, 0));
    content_->addChild(row);
    return row;
}

std::optional<std::string> AbstractLobbyScreenUIComponent::getIconStyleName() const {
    // Called through createTitleGroupItems during init, so a screen that lacks its own override
    // fails as soon as it is built. A screen that wants no icon style returns an empty optional
    // instead.
    throw std::logic_error("override");
}

AbstractLobbyScreenUIComponent& AbstractLobbyScreenUIComponent::update() {
    if (!isShown()) return *this;
    AbstractLobbyStateUIComponent::update();
    updateMoney();
    // No mod may be selected, which hides the chat button. Otherwise it takes both an online mod
    // and a socket login.
    const Mod* mod = appModel->selectedMod();
    showChatButton(mod && mod->isOnline() && appModel->isLoggedInToSocket());
    return *this;
}

AbstractLobbyScreenUIComponent& AbstractLobbyScreenUIComponent::updateMoney() {
    silverAmountLabel->setValue(userModel->silver(), false);
    goldAmountLabel->setValue(userModel->gold(), false);
    const Mod* mod = appModel->selectedMod();
    // The amounts above are set even while the groups are hidden, so they are current when the
    // groups appear. That takes a career mod and loaded personal data; until then a player sees no
    // amount instead of a wrong one.
    const bool money = mod && mod->isCareer() && userModel->personalDataPopulated();
    place(*silverGroup, money);
    place(*goldGroup, money);
    return *this;
}

// Needs the controls from init. It lasts: update and updateMoney place the whole groups, not the
// add buttons, so nothing in the frame brings these back.
void AbstractLobbyScreenUIComponent::hideAddMoneyButtons() {
    for (const auto& [add, amount] :
         {std::pair{addSilverBtn, silverAmountLabel}, std::pair{addGoldBtn, goldAmountLabel}}) {
        place(*add, false);
        // The amount takes the button's place at the group's right end.
        auto data = anchors();
        // The new data has no rightAnchor, so the amount is measured from the group's edge and no
        // longer from the hidden button.
        data->right = 10;
        data->verticalCenter = -2;
        amount->setLayoutData(data);
    }
}

void AbstractLobbyScreenUIComponent::setChatNotification(bool on) { chatBtn->setNotification(on); }

// Back button, chat button and title form a chain from left to right, each 5 px from its nearest
// visible neighbour; a null anchor means the bar's own edge. With chat hidden and back visible the
// title follows the back button; with both hidden it starts 5 px from the left edge. The back
// button's visibility is read here, so after changing it a screen has to get this method run
// again.
void AbstractLobbyScreenUIComponent::showChatButton(bool show) {
    place(*chatBtn, show);
    const bool back = backBtn->visible();
    chatBtLayoutData->left = 5;
    chatBtLayoutData->leftAnchor = back ? static_cast<DisplayObject*>(backBtn.get()) : nullptr;
    titleGroupLayoutData->left = 5;
    if (show)
        titleGroupLayoutData->leftAnchor = chatBtn.get();
    else
        titleGroupLayoutData->leftAnchor = back ? static_cast<DisplayObject*>(backBtn.get()) : nullptr;
    // Both objects were edited in place, so they are handed over again and the bar is invalidated
    // to get the new anchors laid out.
    chatBtn->setLayoutData(chatBtLayoutData);
    titleGroup->setLayoutData(titleGroupLayoutData);
    topGroup->invalidate();
}

// The tabbed frame.

std::shared_ptr<LayoutGroup> AbstractTitleLobbyScreenUIComponent::createTitleGroup() {
    auto group = AbstractLobbyScreenUIComponent::createTitleGroup();
    // The base call has just created this data, so it can be adjusted only afterwards; tabs sit at
    // 1 where the plain title uses 2.
    titleGroupLayoutData->verticalCenter = 1;
    group->setLayoutData(titleGroupLayoutData);
    return group;
}

void AbstractTitleLobbyScreenUIComponent::createTitleGroupItems() {
    AbstractLobbyScreenUIComponent::createTitleGroupItems();
    // The row starts empty. A subclass that adds tabs in its own override must call this one
    // first, or the group is still null.
    titleButtonsGroup = anchoredGroup();
    titleButtonsLayoutData_ = anchors();
    titleButtonsLayoutData_->top = 1;
    titleButtonsLayoutData_->left = 6;
    titleButtonsGroup->setLayoutData(titleButtonsLayoutData_);
    titleGroup->addChild(titleButtonsGroup);
}

std::shared_ptr<ToggleButton> AbstractTitleLobbyScreenUIComponent::createTitleBtn() {
    auto tab = styled<ToggleButton>("WEAPONS_TITLE");
    // A tap must not flip the tab by itself, or tapping the selected tab would leave none
    // selected; selection goes through selectTitleButton.
    tab->setToggle(false);
    auto data = anchors();
    if (titleButtons_.empty()) {
        data->left = 0;
    } else {
        // Neighbouring tabs overlap by 15 px: the left edge sits 15 px inside the previous tab's right edge.
        data->left = -15;
        data->leftAnchor = titleButtons_.back().get();
    }
    data->verticalCenter = 0;
    tab->setLayoutData(data);
    // titleButtons_ owns the tab, so the handler needs no shared pointer of its own.
    ToggleButton* raw = tab.get();
    tabs_ += tab->on(events::Triggered, [this, raw](Event&) { titleBtnClicked(*raw); });
    // This list keeps the order of creation, which the child order loses once a tab is brought to
    // the front. The next tab anchors to the last entry here, so the row keeps its places
    // whichever tab is selected.
    titleButtons_.push_back(tab);
    return tab;
}

// The hook for a tap. An override that still wants the tab marked has to call selectTitleButton
// itself. Calling that method directly skips the hook, so a screen can mark its opening tab
// without running its tap handling.
void AbstractTitleLobbyScreenUIComponent::titleBtnClicked(ToggleButton& tab) { selectTitleButton(tab); }

void AbstractTitleLobbyScreenUIComponent::selectTitleButton(ToggleButton& tab) {
    for (const auto& t : titleButtons_)
        t->setSelected(false);
    tab.setSelected(true);
    // Does not own the tab, and stays null until the first selection.
    selectedTitleButton = &tab;
    // Drawn over the tabs it overlaps.
    if (DisplayObjectContainer* parent = tab.parent()) parent->setChildIndex(&tab, parent->numChildren() - 1);
}

// Reads the tab's state once, so it has to be called again after the selection or the icon
// changes; selectTitleButton does not do it. A selected tab with an icon gets 10 px above and
// below and 15 at the sides, an unselected one without an icon 5 and 25.
void AbstractTitleLobbyScreenUIComponent::validateTitleButtonPadding(ToggleButton& tab) {
    const bool selected = tab.isSelected();
    const bool icon = tab.currentIcon() != nullptr;
    const double vertical = selected ? 10 : 5;
    const double horizontal = icon ? (selected ? 15 : 10) : (selected ? 30 : 25);
    tab.setPadding(Padding{vertical, horizontal, vertical, horizontal});
}

} // namespace mrv
