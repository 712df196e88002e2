/*
 * Builds the whole menu once in init and afterwards only switches parts of it: update shows, hides
 * or disables them by the network state, localize rewrites the texts, and the two list methods
 * refill the server pickers. A tap on a mode icon becomes a trigger of the button beside it, so
 * both reach the same listener and leave as the same message. A picker change stores the chosen id
 * before it sends its message, so a receiver can read the id from the screen.
 */
#include "game/views/ui/lobby/MainScreenUI.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/PickerList.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/text/Utf8.hpp"

namespace mrv {

namespace {

// Not looked up by key like the other texts, so it stays the same in each language.
constexpr const char* kOnlineCareerInfo = "MULTI PLAYER";

} // namespace

MenuButtonUI::MenuButtonUI(std::string iconStyle)
    : iconStyle_(std::move(iconStyle)) {
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 12;
    row->crossAlign = Align::Center;
    setLayout(row);
    icon_ = std::make_shared<LayoutGroup>();
    icon_->setStyleName(iconStyle_);
    // A tap counts only when it both began and ended on the icon, so sliding off before the
    // release does nothing. The lambda reads button_ when a touch arrives, which is why it can be
    // registered before the button is made.
    iconTouch_ = icon_->on(events::Touch, [this](Event& event) {
        auto* touch = dynamic_cast<TouchEvent*>(&event);
        if (!touch) return;
        if (touch->phase() == TouchPhase::Began) iconPressed_ = true;
        if (touch->phase() != TouchPhase::Ended) return;
        // The release may hit nothing, so the hit object is tested before contains is asked about
        // it.
        const bool fire = iconPressed_ && enabled_ && touch->hitObject() &&
                          (touch->hitObject() == icon_.get() || icon_->contains(touch->hitObject()));
        // Cleared on each release, fired or not, so that an Ended without its own Began cannot
        // trigger the button.
        iconPressed_ = false;
        if (fire) button_->trigger();
    });
    button_ = std::make_shared<Button>();
    button_->setStyleName(std::string(ButtonStyleName::MAIN_MENU));
    auto buttonData = std::make_shared<LinearLayoutData>();
    buttonData->percentWidth = 100;
    button_->setLayoutData(buttonData);
    info_ = std::make_shared<Label>();
    info_->setStyleName(std::string(LabelStyleName::MAIN_MENU_SUB));
    // The info line sits in the button's icon slot, so the button lays it out together with its
    // label.
    button_->setIcon(info_);
    addChild(icon_);
    addChild(button_);
}

MenuButtonUI& MenuButtonUI::setLabel(const std::string& text) {
    button_->setLabel(toUpperUtf8(text));
    return *this;
}

// Stores the text even while the button is disabled; refreshInfo decides which of the two is on
// screen, so the setters can be called in either state and in any order.
MenuButtonUI& MenuButtonUI::setEnabledInfoLabel(const std::string& text) {
    enabledInfo_ = toUpperUtf8(text);
    refreshInfo();
    return *this;
}

MenuButtonUI& MenuButtonUI::setDisabledInfoLabel(const std::string& text) {
    disabledInfo_ = toUpperUtf8(text);
    refreshInfo();
    return *this;
}

// enabled_ must change before refreshInfo, which picks the text by it. The icon only gets another
// style here; its touch listener checks enabled_ for itself.
void MenuButtonUI::setEnabled(bool enabled) {
    enabled_ = enabled;
    icon_->setStyleName(enabled ? iconStyle_ : std::string("Main/offline-icon.png"));
    button_->setStyleName(std::string(enabled ? ButtonStyleName::MAIN_MENU : ButtonStyleName::MAIN_MENU_DISABLED));
    button_->setEnabled(enabled);
    refreshInfo();
}

// An empty text also takes the label out of the layout, so no blank line keeps its space in the
// button. A mode without a disabled text, such as missions, would simply show no info line when
// disabled.
void MenuButtonUI::refreshInfo() {
    const std::string& text = enabled_ ? enabledInfo_ : disabledInfo_;
    info_->setText(text);
    info_->setVisible(!text.empty());
    info_->setIncludeInLayout(!text.empty());
}

MainScreenUI::MainScreenUI() = default;

void MainScreenUI::init() {
    AbstractLobbyStateUIComponent::init();
    LayoutGroup& area = layoutGroup();

    auto background = std::make_shared<ImageLoader>();
    background->setScaleMode(ImageLoader::ScaleMode::Cover);
    background->setOpaque(true);
    // Both the asset manager and the texture may be absent; the background is then set without a
    // picture.
    if (assetManager) {
        if (auto texture = assetManager->texture("mainBgTexture")) background->setTexture(texture);
    }
    area.setBackgroundSkin(background);

    // The mode buttons, right of centre.
    column_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 10;
    column->crossAlign = Align::Justify;
    column_->setLayout(column);
    // The arguments of anchored run top, right, bottom, left, and an empty one leaves that side
    // free: here the column keeps 28 from the right edge and takes its height position from
    // verticalCenter.
    auto columnData = anchored({}, 28, {}, {});
    columnData->verticalCenter = -10;
    column_->setLayoutData(columnData);
    column_->setExplicitWidth(300);
    area.addChild(column_);
    career_ = std::make_shared<MenuButtonUI>("Main/career-icon.png");
    missions_ = std::make_shared<MenuButtonUI>("Main/missions-icon.png");
    practice_ = std::make_shared<MenuButtonUI>("Main/practice-icon.png");
    // Named for the guided tour and the test driver.
    career_->button().setName("mainScreen.careerBtn");
    missions_->button().setName("mainScreen.missionsBtn");
    practice_->button().setName("mainScreen.practiceBtn");
    // Pairs each mode button with the message it sends. The pointers stay valid after the loop:
    // the buttons are held by members and the messages are static constants.
    for (auto [button, message] : {std::pair{career_.get(), &MainScreenUIMessage::PLAY_CAREER_CLICKED},
                                   std::pair{missions_.get(), &MainScreenUIMessage::PLAY_MISSIONS_CLICKED},
                                   std::pair{practice_.get(), &MainScreenUIMessage::PLAY_ARENA_SP_CLICKED}}) {
        column_->addChild(button->self());
        // The captures copy this round's two pointers, so each listener keeps its own button and
        // message. isEnabled is asked again at the moment of the trigger, so a disabled mode sends
        // nothing however the trigger came about.
        controlListeners_.push_back(
            button->button().on(events::Triggered, [this, button = button, message = message](Event&) {
                if (button->isEnabled()) dispatchMessage(*message);
            }));
    }

    // The no-internet panel and the update bar share the top edge; at most one of them shows.
    noNet_ = std::make_shared<LayoutGroup>();
    noNet_->setStyleName(std::string(LayoutGroupStyleName::NOT_NET_HEADER));
    auto noNetRow = std::make_shared<HorizontalLayout>();
    noNetRow->gap = 8;
    noNetRow->crossAlign = Align::Center;
    noNetRow->mainAlign = Align::Center;
    noNetRow->padding = Padding{6, 18, 6, 18};
    noNet_->setLayout(noNetRow);
    auto noNetData = anchored(10, {}, {}, {});
    noNetData->horizontalCenter = 0;
    noNet_->setLayoutData(noNetData);
    auto noNetIcon = std::make_shared<LayoutGroup>();
    noNetIcon->setStyleName("Main/no-internet-icon-white.png");
    noNet_->addChild(noNetIcon);
    noNetLabel_ = std::make_shared<Label>();
    noNetLabel_->setStyleName(std::string(LabelStyleName::NO_NET_HEADER));
    noNet_->addChild(noNetLabel_);
    area.addChild(noNet_);

    updateBar_ = std::make_shared<LayoutGroup>();
    updateBar_->setStyleName("Main/update-game-bg-46-0-2x74.png");
    updateBar_->setLayout(std::make_shared<AnchorLayout>());
    updateBar_->setLayoutData(anchored(0, 0, {}, 0));
    updateButton_ = std::make_shared<Button>();
    updateButton_->setStyleName(std::string(ButtonStyleName::MAIN_MENU_UPDATE));
    auto updateData = anchored({}, {}, {}, {});
    updateData->horizontalCenter = 0;
    updateData->verticalCenter = 0;
    updateButton_->setLayoutData(updateData);
    updateBar_->addChild(updateButton_);
    area.addChild(updateBar_);
    controlListeners_.push_back(updateButton_->on(
        events::Triggered, [this](Event&) { dispatchMessage(MainScreenUIMessage::UPDATE_GAME_CLICKED); }));

    // The server pickers, top left, only where the configuration asks for them.
    pickers_ = std::make_shared<LayoutGroup>();
    auto pickerRow = std::make_shared<HorizontalLayout>();
    pickerRow->gap = 8;
    pickers_->setLayout(pickerRow);
    pickers_->setLayoutData(anchored(8, {}, {}, 8));
    apiPicker_ = std::make_shared<PickerList>();
    socketPicker_ = std::make_shared<PickerList>();
    for (auto* picker : {&apiPicker_, &socketPicker_}) {
        (*picker)->setExplicitWidth(190);
        // The picker items are only indices into this vector. The label function keeps a pointer
        // to the member, not a copy, so a refill brings new labels without setting the function
        // again. An index past the end, such as 3 when only 2 entries are left, gives an empty
        // label.
        auto* entries = picker == &apiPicker_ ? &apiEntries_ : &socketEntries_;
        (*picker)->labelFunction = [entries](const std::any& item) {
            const std::size_t index = std::any_cast<std::size_t>(item);
            return index < entries->size() ? (*entries)[index].label : std::string();
        };
        pickers_->addChild(*picker);
    }
    controlListeners_.push_back(apiPicker_->on(events::Change, [this](Event&) {
        // Skips the automatic selection of the first entry while updateAPIServerList is about to
        // choose another one.
        if (fillingAPIList_) return;
        pickerChanged(*apiPicker_, apiEntries_, selectedAPIServerId_, MainScreenUIMessage::SELECTED_API_SERVER_CHANGED);
    }));
    controlListeners_.push_back(socketPicker_->on(events::Change, [this](Event&) {
        pickerChanged(*socketPicker_, socketEntries_, selectedSocketServerId_,
                      MainScreenUIMessage::SELECTED_SOCKET_SERVER_CHANGED);
    }));
    // The setting decides the pickers' visibility once, here; update does not touch them. They are
    // built and can be filled even when hidden.
    pickers_->setVisible(*showServers);
    pickers_->setIncludeInLayout(*showServers);
    area.addChild(pickers_);

    // The footer of small round buttons.
    footer_ = std::make_shared<LayoutGroup>();
    footer_->setStyleName("General/gui-overlay-black-2-2-2x2.png");
    auto footerRow = std::make_shared<HorizontalLayout>();
    footerRow->gap = 18;
    footerRow->mainAlign = Align::Center;
    footerRow->crossAlign = Align::Center;
    footerRow->padding = Padding{4, 0, 4, 0};
    footer_->setLayout(footerRow);
    footer_->setLayoutData(anchored({}, 0, 0, 0));
    area.addChild(footer_);
    footerButton(ButtonStyleName::MAIN_MENU_SETTINGS, MainScreenUIMessage::SETTINGS_CLICKED, true)
        ->setName("mainScreen.settingsBtn"); // for the test driver
    footerButton(ButtonStyleName::MAIN_MENU_RATE, MainScreenUIMessage::RATE_CLICKED, true);
    footerButton(ButtonStyleName::MAIN_MENU_SHARE, MainScreenUIMessage::SHARE_CLICKED, PlatformUtils::isMobile());
    footerButton(ButtonStyleName::MAIN_MENU_VK, MainScreenUIMessage::VK_CLICKED, true);
    footerButton(ButtonStyleName::MAIN_MENU_FB, MainScreenUIMessage::FB_CLICKED, true);

    // Comes last because update works on the panel, the bar and the mode buttons built above.
    update();
}

// The listeners capture this, so they go before the base class takes the component down.
void MainScreenUI::dispose() {
    controlListeners_.clear();
    AbstractLobbyStateUIComponent::dispose();
}

// The listener keeps a reference to the message, so pass only one that outlives the screen, such
// as the static constants of MainScreenUIMessage. A button that is not shown is still created and
// added, but takes no room in the row.
std::shared_ptr<Button> MainScreenUI::footerButton(std::string_view style, const MessageType& message, bool shown) {
    auto button = std::make_shared<Button>();
    button->setStyleName(std::string(style));
    button->setVisible(shown);
    button->setIncludeInLayout(shown);
    footer_->addChild(button);
    controlListeners_.push_back(button->on(events::Triggered, [this, &message](Event&) { dispatchMessage(message); }));
    return button;
}

void MainScreenUI::localize() {
    noNetLabel_->setText(text("main_screen_no_net"));
    // Career is the only mode given a disabled text, as it is the only one that update disables.
    career_->setLabel(text("main_screen_career"))
        .setEnabledInfoLabel(kOnlineCareerInfo)
        .setDisabledInfoLabel(text("main_screen_internet"));
    missions_->setLabel(text("main_screen_missions")).setEnabledInfoLabel(text("play_screen_mission_desc_1"));
    practice_->setLabel(text("main_screen_arena_sp")).setEnabledInfoLabel(text("play_screen_mission_desc_1"));
    updateButton_->setLabel(text("main_screen_update"));
}

AbstractUIComponent& MainScreenUI::update() {
    AbstractLobbyStateUIComponent::update();
    // Without a network monitor the menu counts as offline. Offline, career stays visible but
    // disabled and practice appears; online, practice leaves the column. Missions is the same in
    // both states.
    const bool online = networkMonitorModel && networkMonitorModel->online();
    noNet_->setVisible(!online);
    noNet_->setIncludeInLayout(!online);
    career_->setEnabled(online);
    practice_->setVisible(!online);
    practice_->setIncludeInLayout(!online);
    // Requiring online here is what keeps the bar from covering the no-internet panel, which shows
    // only offline.
    const bool updateShown = online && *showUpdateButton;
    updateBar_->setVisible(updateShown);
    updateBar_->setIncludeInLayout(updateShown);
    return *this;
}

// The entries are rebuilt before the picker gets its new items, because a change event looks its
// index up in them. With no model or no list the picker is emptied and the selected id keeps its
// last value.
MainScreenUI& MainScreenUI::updateSocketServerList() {
    socketEntries_.clear();
    if (socketServerDataListModel && socketServerDataListModel->listImmutable()) {
        for (const auto& server : *socketServerDataListModel->listImmutable()) {
            // Disabled servers are listed only when the pickers are switched on by the
            // configuration; otherwise the automatic choice of the first entry must fall on an
            // enabled one.
            if (!*showServers && !server->enabled()) continue;
            // The label reads like "Name : address (12/100)", with the users now and the maximum.
            socketEntries_.push_back({server->id(), server->name() + " : " + server->ip() + " (" +
                                                        std::to_string(server->userCount()) + "/" +
                                                        std::to_string(server->maxUsers()) + ")"});
        }
    }
    std::vector<std::any> items;
    for (std::size_t i = 0; i < socketEntries_.size(); ++i)
        items.emplace_back(i);
    socketPicker_->setDataProvider(std::make_shared<ListCollection>(std::move(items)));
    return *this;
}

// Finds the preferred entry while filling, then selects it after the refill. With types PROD, DEV,
// DEV and priority "DEV", first becomes 1: the refill's own change is skipped and
// setSelectedIndex(1) reports the choice. With "DEV" in front, or none at all, first stays 0 and
// the refill's own change is the report.
MainScreenUI& MainScreenUI::updateAPIServerList() {
    apiEntries_.clear();
    std::size_t first = 0;
    bool devFound = false;
    if (httpModel) {
        for (const auto& entry : httpModel->apiServerBaseURLList()) {
            const std::string type(entry.type() ? entry.type()->name() : std::string_view("UNDEFINED"));
            if (!devFound && *serversPriorityType == "DEV" && type == "DEV") {
                // The size before the push is the index this entry is about to get; devFound keeps
                // later "DEV" entries from replacing it.
                first = apiEntries_.size();
                devFound = true;
            }
            apiEntries_.push_back({entry.id(), type + " : " + entry.url()});
        }
    }
    std::vector<std::any> items;
    for (std::size_t i = 0; i < apiEntries_.size(); ++i)
        items.emplace_back(i);
    // The refill selects the first entry; a preferred "DEV" entry then takes its place, and only that one
    // selection is reported.
    fillingAPIList_ = first != 0;
    apiPicker_->setDataProvider(std::make_shared<ListCollection>(std::move(items)));
    // Must be lowered before the selection below, or that change would be skipped too.
    fillingAPIList_ = false;
    if (first != 0) apiPicker_->setSelectedIndex(static_cast<int>(first));
    return *this;
}

void MainScreenUI::pickerChanged(PickerList& picker, const std::vector<Entry>& entries, int& selectedId,
                                 const MessageType& message) {
    const int index = picker.selectedIndex();
    // An emptied picker has no valid index; the selected id then stays as it was and no message
    // goes out.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
    selectedId = entries[static_cast<std::size_t>(index)].id;
    dispatchMessage(message);
}

} // namespace mrv
