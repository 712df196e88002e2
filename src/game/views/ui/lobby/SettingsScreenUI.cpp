/*
 * Builds the settings screen: sound and music buttons, two switches, the account row and a
 * scrolling strip of languages. Taps leave as messages, and the screen does not write to the
 * settings model itself. init() builds the controls once; show() then copies the models into them
 * and picks the account row, so the looks of buttons and switches are set there and not while
 * building. The switches' listeners live apart from the others, because they must be silent
 * whenever code moves a switch. A tap on a language marks it selected before the message goes out,
 * and localeCode() answers from that selection.
 */
#include "game/views/ui/lobby/SettingsScreenUI.hpp"

#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/Utf8.hpp"

#include <algorithm>
#include <cctype>

namespace mrv {

namespace {

// The strip is exactly as high as one language item. The panel above it keeps its bottom margin
// from the same value, so both move together when the item height changes.
constexpr double kStripHeight = LocaleItem::HEIGHT;
constexpr const char* kDivider = "General/equipment-divisor-0-2x2x2.png";

constexpr double kSoundColumnWidth = 150;

std::shared_ptr<LayoutGroup> group(std::shared_ptr<Layout> layout, std::string style = std::string()) {
    auto g = std::make_shared<LayoutGroup>();
    g->setLayout(std::move(layout));
    if (!style.empty()) g->setStyleName(std::move(style));
    return g;
}

std::shared_ptr<VerticalLayout> column(double gap, Align cross = Align::Center) {
    auto c = std::make_shared<VerticalLayout>();
    c->gap = gap;
    c->crossAlign = cross;
    return c;
}

} // namespace

// ---- A language of the strip ----

LocaleItem::LocaleItem(std::string code, std::string text, std::optional<std::string> iconStyle)
    : code_(std::move(code)) {
    // The children are added from back to front: dividers, icon, name, mask, and the button last,
    // on top of them all. Without an icon style the icon group stays without a look and the item
    // shows just its name.
    setLayout(std::make_shared<AnchorLayout>());
    setSize(WIDTH, HEIGHT);

    auto left = std::make_shared<LayoutGroup>();
    left->setStyleName(kDivider);
    left->setLayoutData(anchored(0, {}, 0, 0));
    left->setTouchable(false);
    addChild(left);
    // Each item draws its own left divider, so the left divider of the next item closes this one.
    // The right divider is needed only where no item follows, and therefore starts hidden.
    rightDivider_ = std::make_shared<LayoutGroup>();
    rightDivider_->setStyleName(kDivider);
    rightDivider_->setLayoutData(anchored(0, 0, 0, {}));
    rightDivider_->setTouchable(false);
    rightDivider_->setVisible(false);
    addChild(rightDivider_);

    auto icon = std::make_shared<LayoutGroup>();
    if (iconStyle) icon->setStyleName(*iconStyle);
    auto iconData = std::make_shared<AnchorLayoutData>();
    iconData->horizontalCenter = 0;
    // Moved off the middle to leave room for the name, which sits 6 above the bottom edge.
    iconData->verticalCenter = -10;
    icon->setLayoutData(iconData);
    icon->setTouchable(false);
    addChild(icon);

    auto name = label(LabelStyleName::LOCALE);
    name->setText(std::move(text));
    auto nameData = std::make_shared<AnchorLayoutData>();
    nameData->horizontalCenter = 0;
    nameData->bottom = 6;
    name->setLayoutData(nameData);
    name->setTouchable(false);
    addChild(name);

    // As large as the item and never shown itself: it serves as the shape that selectItem() hands
    // to the strip background.
    mask_ = std::make_shared<Quad>(WIDTH, HEIGHT);
    mask_->setVisible(false);
    mask_->setTouchable(false);
    addChild(mask_);

    button_ = std::make_shared<Button>();
    // A skin with zero alpha: the button is unseen but spans the whole item. Since the other
    // children take no touches, every tap on the item lands here.
    button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    button_->setLayoutData(anchored(0, 0, 0, 0));
    button_->setName("settings.locale." + code_); // for the test driver
    addChild(button_);
    // The item passes the tap on as its own event, so the screen listens to the item and need not
    // know about the inner button.
    listeners_.push_back(button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); }));
}

void LocaleItem::setSelected(bool selected) {
    selected_ = selected;
    // The chosen language takes no touches: choosing it again would change nothing.
    button_->setTouchable(!selected);
}

void LocaleItem::showRightDivider(bool shown) { rightDivider_->setVisible(shown); }

bool LocaleItem::rightDividerShown() const { return rightDivider_->visible(); }

// ---- The screen ----

SettingsScreenUI::SettingsScreenUI() = default;

SettingsScreenUI::~SettingsScreenUI() = default;

// Creates the button and both labels into the caller's members and returns the column, which the
// caller must still add to a parent. The listener keeps a reference to the message, so pass one
// that outlives the screen, such as the static constants used in init(); a temporary would dangle.
// The button has no style until setSfx() or setSoundEffects() gives it one.
std::shared_ptr<LayoutGroup> SettingsScreenUI::soundColumn(std::shared_ptr<Button>& button,
                                                           std::shared_ptr<Label>& name, std::shared_ptr<Label>& state,
                                                           const MessageType& message) {
    auto col = group(column(2));
    // As wide as the button's touch area (its look's minimum touch width): the two buttons' touches never overlap,
    // which made a tap on the sound button's icon reach the music button lying after it.
    col->setWidth(kSoundColumnWidth);
    button = std::make_shared<Button>();
    col->addChild(button);
    name = label(LabelStyleName::SETTINGS_LABEL_TEXT);
    col->addChild(name);
    state = label(LabelStyleName::SETTINGS_BUTTON_STATE);
    col->addChild(state);
    listeners_.push_back(button->on(events::Triggered, [this, &message](Event&) { dispatchMessage(message); }));
    return col;
}

// Fills the caller's members like soundColumn(), but attaches no listener: listenToSwitches() does
// that once show() has set the positions. Thumb and track get their styles here, while the style
// of the switch itself depends on its state and comes later.
std::shared_ptr<LayoutGroup> SettingsScreenUI::switchRow(std::shared_ptr<ToggleSwitch>& toggle,
                                                         std::shared_ptr<Label>& name) {
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 12;
    row->crossAlign = Align::Center;
    row->mainAlign = Align::End;
    auto g = group(row);
    name = label(LabelStyleName::SETTINGS_LABEL_TEXT);
    g->addChild(name);
    toggle = std::make_shared<ToggleSwitch>();
    toggle->setThumbStyleName(std::string(ButtonStyleName::TOGGLE_SWITCH_STYLE));
    toggle->setTrackStyleName(std::string(ButtonStyleName::TOGGLE_SWITCH_STYLE));
    g->addChild(toggle);
    return g;
}

// The base goes first, because content() is used right after it. The language listener comes last,
// when the strip it works on exists.
void SettingsScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    LayoutGroup& area = content();

    auto panel = group(std::make_shared<AnchorLayout>(), "General/gui-overlay-white-2-2-2x2.png");
    panel->setLayoutData(anchored(10, 10, kStripHeight + 10, 10));
    area.addChild(panel);

    auto soundRow = std::make_shared<HorizontalLayout>();
    // With no gap the second column begins where the first ends, 150 further on, so the fixed
    // column width alone keeps the two buttons apart.
    soundRow->gap = 0;
    soundRow->crossAlign = Align::Center;
    auto sounds = group(soundRow);
    auto soundsData = anchored({}, {}, {}, 24);
    soundsData->verticalCenter = 0;
    sounds->setLayoutData(soundsData);
    sounds->addChild(soundColumn(sfx_, sfxLabel_, sfxState_, SettingsScreenUIMessage::TOGGLE_SFX));
    // The music column works through the effects setting: its button sends TOGGLE_SOUND_EFFECTS,
    // and its style and state label come from settingsModel->effects().
    sounds->addChild(soundColumn(music_, musicLabel_, musicState_, SettingsScreenUIMessage::TOGGLE_SOUND_EFFECTS));
    panel->addChild(sounds);

    auto right = group(column(8, Align::End));
    auto rightData = anchored({}, 24, {}, {});
    rightData->verticalCenter = 0;
    right->setLayoutData(rightData);
    right->addChild(switchRow(controls_, controlsLabel_));
    auto divider = group(std::make_shared<AnchorLayout>(), "Settings/settings-divisor-2-0-2x2.png");
    auto dividerData = std::make_shared<LinearLayoutData>();
    dividerData->percentWidth = 100;
    divider->setLayoutData(dividerData);
    divider->setExplicitHeight(2);
    right->addChild(divider);
    right->addChild(switchRow(crouch_, crouchLabel_));

    // The game-services account, one of two forms.
    auto accountRow = [](double gap) {
        auto row = std::make_shared<HorizontalLayout>();
        row->gap = gap;
        row->crossAlign = Align::Center;
        return group(row);
    };
    // Makes a fresh pair of icons at each call, since a display object can have only one parent
    // and both account forms show the same two.
    auto icons = [&](LayoutGroup& into) {
        for (const char* icon : {"Settings/gp-services-icon.png", "Settings/profile-icon.png"}) {
            auto g = std::make_shared<LayoutGroup>();
            g->setStyleName(icon);
            into.addChild(g);
        }
    };
    signedIn_ = accountRow(8);
    icons(*signedIn_);
    auto who = group(column(0, Align::Start));
    nickname_ = label(LabelStyleName::SETTINGS_LABEL_NICK);
    profileId_ = label(LabelStyleName::SETTINGS_PROFILE_ID);
    who->addChild(nickname_);
    who->addChild(profileId_);
    signedIn_->addChild(who);
    signOut_ = std::make_shared<Button>();
    signOut_->setStyleName(std::string(ButtonStyleName::SETTINGS_SIGN_OUT));
    signedIn_->addChild(signOut_);
    listeners_.push_back(
        signOut_->on(events::Triggered, [this](Event&) { dispatchMessage(SettingsScreenUIMessage::SIGN_OUT); }));
    right->addChild(signedIn_);

    signInArea_ = accountRow(8);
    icons(*signInArea_);
    notSignedIn_ = label(LabelStyleName::SETTINGS_LABEL_TEXT);
    notSignedIn_->setWordWrap(true);
    // Wrapping needs a width to break at; the fixed 170 also keeps a long translation from pushing
    // the sign-in button away.
    notSignedIn_->setExplicitWidth(170);
    signInArea_->addChild(notSignedIn_);
    signIn_ = std::make_shared<Button>();
    signIn_->setStyleName(std::string(ButtonStyleName::SETTINGS_SIGN_IN));
    signInArea_->addChild(signIn_);
    listeners_.push_back(
        signIn_->on(events::Triggered, [this](Event&) { dispatchMessage(SettingsScreenUIMessage::SIGN_IN); }));
    right->addChild(signInArea_);
    // Both forms start switched off. show() decides which of them appears, if any.
    place(*signedIn_, false);
    place(*signInArea_, false);
    panel->addChild(right);

    buildStrip();
    if (localeModel)
        localeModel->addMessageListener(LocaleModelMessage::LOCALE_CHANGED, this, &SettingsScreenUI::languageChanged);
}

// Background and scroller are two siblings with the same anchors and height. The background is
// added first, so it lies behind, and it stays in place while the items scroll over it. Without a
// locale model the strip is built empty.
void SettingsScreenUI::buildStrip() {
    LayoutGroup& area = content();
    stripBackground_ = group(std::make_shared<AnchorLayout>(), "General/gui-overlay-dark-2-2-2x2.png");
    stripBackground_->setLayoutData(anchored({}, 0, 0, 0));
    stripBackground_->setExplicitHeight(kStripHeight);
    stripBackground_->setTouchable(false);
    area.addChild(stripBackground_);

    strip_ = std::make_shared<ScrollContainer>();
    strip_->setVerticalScrollPolicy(ScrollPolicy::Off);
    strip_->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    strip_->setLayout(std::make_shared<HorizontalLayout>());
    strip_->setLayoutData(anchored({}, 0, 0, 0));
    strip_->setExplicitHeight(kStripHeight);
    area.addChild(strip_);

    // The items' names are read once, in the language of this moment.
    const std::vector<std::string> codes = localeModel ? localeModel->localeCodes() : std::vector<std::string>{};
    for (const std::string& code : codes) {
        std::optional<std::string> icon;
        // The code builds both lookup keys: "en" gives the texture name "SETTINGS_LANG_EN_ICON"
        // and the text key "locale_en". A new language needs both entries. Without texturesNames
        // the item simply gets no icon.
        if (texturesNames) icon = texturesNames->get("SETTINGS_LANG_" + toUpperUtf8(code) + "_ICON");
        auto item = std::make_shared<LocaleItem>(code, text("locale_" + code), icon);
        // The listener holds a plain pointer, which stays valid because items_ shares ownership of
        // the item.
        LocaleItem* raw = item.get();
        listeners_.push_back(item->on(events::Triggered, [this, raw](Event&) {
            // Selected first, so that whoever handles the message already reads the new code from
            // localeCode().
            selectItem(*raw);
            dispatchMessage(SettingsScreenUIMessage::CHANGE_LOCALE);
        }));
        strip_->addItem(item);
        items_.push_back(std::move(item));
    }
    // Only the last item has no neighbour to draw its right edge. The check matters because back()
    // on an empty vector is undefined.
    if (!items_.empty()) items_.back()->showRightDivider(true);
}

// Undoes init() and show(): the locale listener is removed with the same message and method it was
// added with, then the control listeners go, and the selection is forgotten before the base
// disposes of the rest.
void SettingsScreenUI::dispose() {
    if (localeModel)
        localeModel->removeMessageListener(LocaleModelMessage::LOCALE_CHANGED, this,
                                           &SettingsScreenUI::languageChanged);
    switchListeners_.clear();
    listeners_.clear();
    selected_ = nullptr;
    AbstractLobbyScreenUIComponent::dispose();
}

AbstractUIComponent& SettingsScreenUI::show() {
    AbstractLobbyScreenUIComponent::show();
    // settingsModel and appModel must be present when the screen is shown. The game services, user
    // and locale models may be missing and are checked before use.
    const SettingsModel& s = *settingsModel;
    setSfx(s.sfx());
    setSoundEffects(s.effects());
    setAlternativeControls(s.alternativeControls());
    setCrouchWithJoystick(s.crouchWithJoystick());
    // The switches take the settings before anyone listens, so showing sends nothing.
    switchListeners_.clear();
    // setSelected() moves the switch, whereas the setters above change only its style. Both are
    // needed for position and look to agree.
    controls_->setSelected(s.alternativeControls());
    crouch_->setSelected(s.crouchWithJoystick());
    listenToSwitches();

    const bool loggedIn = appModel->isLoggedInToSocket();
    const bool failed = gameServicesModel && gameServicesModel->signInFailed();
    // Logged in with no failed sign-in shows the account; logged in with a failed one shows the
    // sign-in row; not logged in shows neither. Without a game services model nothing counts as
    // failed, so a logged-in player gets the account row.
    place(*signedIn_, loggedIn && !failed);
    place(*signInArea_, loggedIn && failed);
    nickname_->setText(userModel ? userModel->nickname() : std::string());

    selectCurrentLocale();
    // The chosen language comes first, as far as the strip scrolls.
    if (selected_) {
        // Laid out first, so the strip knows how far it scrolls.
        layoutGroup().validate();
        strip_->validate();
        const auto at = std::find_if(items_.begin(), items_.end(), [&](const auto& i) { return i.get() == selected_; });
        // The item's index times its width is its left edge: the fourth item, index 3, starts at 3
        // * WIDTH. The clamp stops at the end of the strip, so the last languages come into view
        // without reaching the left edge.
        const double position = static_cast<double>(at - items_.begin()) * LocaleItem::WIDTH;
        strip_->setHorizontalScrollPosition(std::clamp(position, 0.0, strip_->maxHorizontalScrollPosition()));
    }
    update();
    return *this;
}

// Drops the switch listeners, so a switch changed while the screen is hidden sends nothing. The
// next show() attaches them again.
AbstractUIComponent& SettingsScreenUI::hide() {
    switchListeners_.clear();
    return AbstractLobbyScreenUIComponent::hide();
}

// Appends without clearing, so callers empty switchListeners_ first; otherwise one change would
// send its message twice.
void SettingsScreenUI::listenToSwitches() {
    switchListeners_.push_back(controls_->on(events::Change, [this](Event&) { controlsChanged(); }));
    switchListeners_.push_back(
        crouch_->on(events::Change, [this](Event&) { dispatchMessage(SettingsScreenUIMessage::TOGGLE_CROUCH); }));
}

// The controls message goes out first, so while it is handled the crouch switch still has its old
// position. With both switches on, the crouch switch is then turned off with its listeners
// detached; with crouch already off, only the refresh follows.
void SettingsScreenUI::controlsChanged() {
    dispatchMessage(SettingsScreenUIMessage::TOGGLE_CONTROLS);
    if (controls_->isSelected() && crouch_->isSelected()) {
        // Aim assist has no crouch on the stick: the crouch switch goes off without a message of its own, and
        // the settings follow.
        switchListeners_.clear();
        crouch_->setSelected(false);
        listenToSwitches();
        setCrouchWithJoystick(false);
    }
    update();
}

// Changes only the button's look. The word under it does not come from the argument: localize()
// reads it from settingsModel, so the model must already hold the new value when the texts are
// set.
SettingsScreenUI& SettingsScreenUI::setSfx(bool on) {
    sfx_->setStyleName(std::string(on ? ButtonStyleName::SETTINGS_SFX_ON : ButtonStyleName::SETTINGS_SFX_OFF));
    update();
    return *this;
}

SettingsScreenUI& SettingsScreenUI::setSoundEffects(bool on) {
    music_->setStyleName(std::string(on ? ButtonStyleName::SETTINGS_MUSIC_ON : ButtonStyleName::SETTINGS_MUSIC_OFF));
    update();
    return *this;
}

// Sets the style alone and leaves the position of the switch as it is, so calling it sends no
// change event.
SettingsScreenUI& SettingsScreenUI::setAlternativeControls(bool on) {
    controls_->setStyleName(
        std::string(on ? ToggleSwitchStyleName::SETTINGS_SWITCH_ON : ToggleSwitchStyleName::SETTINGS_SWITCH_OFF));
    update();
    return *this;
}

// Unlike its sisters it does not refresh the screen; show() and controlsChanged() both call
// update() afterwards.
SettingsScreenUI& SettingsScreenUI::setCrouchWithJoystick(bool on) {
    crouch_->setStyleName(
        std::string(on ? ToggleSwitchStyleName::SETTINGS_SWITCH_ON : ToggleSwitchStyleName::SETTINGS_SWITCH_OFF));
    return *this;
}

// Returns a reference, so the case without a selection needs a string that outlives the call,
// hence the static one.
const std::string& SettingsScreenUI::localeCode() const {
    static const std::string none;
    return selected_ ? selected_->code() : none;
}

// Clears every item before marking one, so exactly one language is selected at a time and the
// previous one takes touches again. It sends no message; the tap listener does that itself.
void SettingsScreenUI::selectItem(LocaleItem& item) {
    for (auto& each : items_)
        each->setSelected(false);
    item.setSelected(true);
    selected_ = &item;
    // The dark strip is cut away under the chosen language.
    stripBackground_->setMask(item.maskObj(), true);
}

// When no item carries the current code, the earlier selection and its cut-out stay as they are.
void SettingsScreenUI::selectCurrentLocale() {
    if (!localeModel) return;
    const std::string& current = localeModel->currentLocaleCode();
    for (auto& item : items_)
        if (item->code() == current) selectItem(*item);
}

void SettingsScreenUI::languageChanged() {
    // The base has already set the texts anew when shown.
    selectCurrentLocale();
}

void SettingsScreenUI::localize() {
    titleLabel->setText(text("settings_screen_title"));
    sfxLabel_->setText(text("settings_sound_label"));
    musicLabel_->setText(text("settings_music_label"));
    // The state words follow the model and not the buttons' styles. They need translating as well,
    // so they are set here with the fixed texts.
    sfxState_->setText(text(settingsModel->sfx() ? "label_on" : "label_off"));
    musicState_->setText(text(settingsModel->effects() ? "label_on" : "label_off"));
    controlsLabel_->setText(text("settings_controls_label"));
    crouchLabel_->setText(text("settings_crouch_label"));
    signOut_->setLabel(text("settings_sign_out"));
    signIn_->setLabel(text("settings_sign_in"));
    notSignedIn_->setText(text("settings_not_signed_in"));
    // The id line needs a current profile; without one the label keeps the text it had. For a
    // profile with id 42, "42" takes the place of the "id" placeholder in the translated text.
    if (userModel)
        if (const ProfileModel* profile = userModel->currentProfileImmutable())
            profileId_->setText(replacePlaceholder(text("settings_profile_id"), "id", std::to_string(profile->id())));
}

} // namespace mrv
