/*
 * Styles the controls used for choosing: toggle buttons, switches, lists, picker lists, page
 * indicators and list rows. Each initStyleProviders call only registers functions, which set
 * skins, fonts and layouts when a control is handed to them. A picker list is styled in stages:
 * its default gives the inner list a style name, and the list styles hold the matching look.
 * Functions and factories that capture the styles object read its fonts and textures when they
 * run, so it must outlive them.
 */
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PageIndicator.hpp"
#include "platform/controls/PickerList.hpp"
#include "platform/controls/ToggleSwitch.hpp"

namespace mrv {

namespace {

using F = UIFonts;
using T = ToggleButtonStyleName;
using S = ToggleSwitchStyleName;

/// A weapon category tab: its style name is the category's name; its pictures carry the picture word.
struct CategoryTab {
    std::string_view styleName;
    // Inserted unchanged into the picture path, so its spelling and case must match the files;
    // "SMG" is in capitals for that reason.
    std::string_view pictureWord;
};
// clang-format off
constexpr CategoryTab categoryTabs[] = {
    {T::W_CAT_PISTOL,  "pistols"},
    {T::W_CAT_SMG,     "SMG"},
    {T::W_CAT_SHOTGUN, "shotguns"},
    {T::W_CAT_RIFLE,   "rifles"},
    {T::W_CAT_SNIPER,  "sniper"},
    {T::W_CAT_ROCKET,  "explosives"},
    {T::W_CAT_HEAVY,   "heavy"},
};

/// A switch look: the track's picture for the state it shows; the thumb is always the round knob.
struct SwitchLook {
    std::string_view name;
    // Several names may share a picture: both "on" looks use the same track, while the small "off"
    // look has a black one.
    std::string_view track;
};
constexpr SwitchLook switchLooks[] = {
    {S::SETTINGS_SWITCH_ON,        "Settings/toggle-settings-on.png"},
    {S::SETTINGS_SWITCH_OFF,       "Settings/toggle-settings-off.png"},
    {S::SETTINGS_SWITCH_ON_SMALL,  "Settings/toggle-settings-on.png"},
    {S::SETTINGS_SWITCH_OFF_SMALL, "Ingame/Scoreboard/toggle-settings-off-black.png"},
};
// clang-format on

std::string categoryPicture(std::string_view state, std::string_view word) {
    // For example, "white" and "SMG" give "Weapons/Categories/category-white-SMG.png". A new
    // category needs a picture for each of the states white, selected and disabled.
    return "Weapons/Categories/category-" + std::string(state) + "-" + std::string(word) + ".png";
}

// Copies the button's whole text style and replaces only the format, so the other style settings
// survive.
void setFont(Button& b, const TextFormat& f) {
    TextStyle style = b.textStyle();
    style.format = f;
    b.setTextStyle(std::move(style));
}

} // namespace

void StylesToggleButton::initStyleProviders() {
    // No default look: a toggle button whose name has none keeps its own look (and not the plain buttons').
    setDefault([](Control&) {});
    set(T::WEAPONS_TITLE, [this](Control& c) {
        auto& b = static_cast<ToggleButton&>(c);
        b.setScaleWhenDown(0.9);
        b.setIconPosition(IconPosition::Left);
        b.setGap(5);
        b.setHorizontalAlign(Align::Center);
        b.setVerticalAlign(Align::Center);
        setFont(b, fonts.getFont(F::rodchenkoCTT, 32, 0xFFFFFF));
        // Passing std::nullopt with true addresses the selected look without tying it to one
        // button state; the same pair is used for skins and icons below.
        b.setStateFormat(fonts.getFont(F::rodchenkoCTT, 32, 0x0A8FF9), std::nullopt, true);
        b.setSkin(ift.imageFromTexture("Weapons/menu-tabs-bg-28-0-2x56.png"));
        b.setSkin(ift.imageFromTexture("Weapons/menu-tab-selected-34-0-2x68.png"), std::nullopt, true);
    });
    for (const CategoryTab& tab : categoryTabs)
        set(tab.styleName, [&tab, this](Control& c) {
            auto& b = static_cast<ToggleButton&>(c);
            b.setScaleWhenDown(0.9);
            b.setIcon(ift.imageFromTexture(categoryPicture("white", tab.pictureWord)));
            b.setIcon(ift.imageFromTexture(categoryPicture("selected", tab.pictureWord)), std::nullopt, true);
            // Disabled is given as a button state without the selected flag, unlike the icon
            // above.
            b.setIcon(ift.imageFromTexture(categoryPicture("disabled", tab.pictureWord)), ButtonState::Disabled);
        });
    set(T::SMILES, [this](Control& c) {
        auto& b = static_cast<ToggleButton&>(c);
        b.setScaleWhenDown(0.9);
        b.setMinTouchSize(50, 50);
        // The picture named "down" is the base skin, and the other one goes with the selected
        // flag; neither is registered for a particular button state.
        b.setSkin(ift.imageFromTexture("Ingame/Emoji/emoji-dropdown-btn-down.png"));
        b.setSkin(ift.imageFromTexture("Ingame/Emoji/emoji-dropdown-btn.png"), std::nullopt, true);
    });
    set(PickerList::buttonStyleName, [this](Control& c) {
        auto& b = static_cast<ToggleButton&>(c);
        // Same fill arguments as the picker's list background further down, so change both
        // together to keep button and list alike.
        b.setSkin(ImageFromTexture::solid(0x000000, 1, 2, 40));
        setFont(b, fonts.getFont(F::futuraPTMedium, 32, 0xFFFFFF));
    });
}

void StylesToggleSwitch::initStyleProviders() {
    // There is no default here, so a switch with a name outside the table gets nothing from this
    // method. The reference captures rely on the table's static storage.
    for (const SwitchLook& look : switchLooks)
        set(look.name, [&look, this](Control& c) {
            auto& s = static_cast<ToggleSwitch&>(c);
            s.thumb().setLabel("");
            s.track().setLabel("");
            s.thumb().setSkin(ift.imageFromTexture("Settings/toggle-circle.png"));
            // The track is fixed by the style name alone; this provider doesn't swap it when the
            // switch changes state.
            s.track().setSkin(ift.imageFromTexture(look.track));
        });
}

void StylesList::initStyleProviders() {
    set(ListStyleName::WEAPON_INGAME, [this](Control& c) {
        auto& list = static_cast<List&>(c);
        list.setSnapToPages(true);
        list.setHorizontalScrollPolicy(ScrollPolicy::On);
        list.setVerticalScrollPolicy(ScrollPolicy::Off);
        list.setBackgroundSkin(ift.imageFromTexture("Ingame/HUD/gun-bg-48-0-2x96.png"));
        list.setExplicitWidth(200);
        // Each call builds a new renderer. The key lookup handed to it goes through the styles
        // object at the time the renderer asks.
        list.setItemRendererFactory([this] {
            return std::make_shared<InGameWeaponListItemUI>(
                [this](std::string_view key) { return ift.names().get(key); });
        });
    });
    set(ListStyleName::SCORE_DEFAULT, [this](Control& c) {
        auto& list = static_cast<List&>(c);
        // Passes the address of the texture names, not a copy, so they must stay alive as long as
        // the renderers use them.
        list.setItemRendererFactory([this] { return std::make_shared<ScoreGridItemUI>(&ift.names()); });
        auto layout = std::make_shared<VerticalLayout>();
        layout->gap = 2;
        layout->padding = {40, 4, 4, 5};
        list.setLayout(std::move(layout));
        auto data = std::make_shared<AnchorLayoutData>();
        // Zero on all four sides ties the list to its parent's edges.
        data->top = data->right = data->bottom = data->left = 0;
        list.setLayoutData(std::move(data));
    });
    set(ListStyleName::ACHIEVEMENTS, [this](Control& c) {
        auto& list = static_cast<List&>(c);
        auto layout = std::make_shared<VerticalLayout>();
        layout->gap = 20;
        layout->padding = Padding::all(10);
        // The rows span the list.
        layout->crossAlign = Align::Justify;
        list.setLayout(std::move(layout));
        auto data = std::make_shared<AnchorLayoutData>();
        // Leaves 50 free above the list but only 5 on the other three sides.
        data->top = 50;
        data->right = data->bottom = data->left = 5;
        list.setLayoutData(std::move(data));
        list.setBackgroundSkin(ift.imageFromTexture("Achievements/white-bg-scroll-12-12-2x2.png"));
        list.setVerticalScrollPolicy(ScrollPolicy::On);
        // The bar stands beside the rows, shown also while they all fit; only its thumb is drawn.
        auto thumb = ift.imageFromTexture("Achievements/scroll-slider-0-12-32x2.png");
        // Measured before the thumb is moved into the scroll bar settings, since the pointer is
        // empty afterwards. Taking the width from the picture keeps the bar in step with a
        // replaced texture.
        const double width = naturalSize(*thumb).x;
        list.setFixedScrollBar({.thumb = std::move(thumb), .width = width, .alwaysShown = true, .besideContent = true});
    });
    set(pickerListListStyleName, [](Control& c) {
        auto& list = static_cast<List&>(c);
        list.setBackgroundSkin(ImageFromTexture::solid(0x000000, 1, 2, 40));
        list.setVerticalScrollPolicy(ScrollPolicy::Auto);
        auto layout = std::make_shared<VerticalLayout>();
        layout->gap = 5;
        layout->crossAlign = Align::Justify;
        list.setLayout(std::move(layout));
        list.setVirtualLayout(true);
        // Caps the height at five rows: with eight entries, the other three are reached by
        // scrolling.
        list.setMaxRowCount(5);
    });
}

void StylesPickerList::initStyleProviders() {
    // Hands the inner list the name under which StylesList registers the picker look. Both sides
    // must use the same constant, or the list misses its background, spacing and row limit.
    setDefault(
        [](Control& c) { static_cast<PickerList&>(c).list().setStyleName(std::string(pickerListListStyleName)); });
}

void StylesPageIndicator::initStyleProviders() {
    setDefault([this](Control& c) {
        auto& p = static_cast<PageIndicator&>(c);
        // A factory rather than a single image, because the indicator needs a separate symbol
        // object for each page it shows.
        p.setNormalSymbolFactory([this] { return ift.imageFromTexture("Ingame/HUD/weapon-dot.png"); });
        p.setSelectedSymbolFactory([this] { return ift.imageFromTexture("Ingame/HUD/weapon-dot-selected.png"); });
        p.setGap(3);
    });
}

void StylesDefaultListItemRenderer::initStyleProviders() {
    // Same font, size and colour as the picker's button, so the chosen entry and the rows match.
    setDefault(
        [this](Control& c) { setFont(static_cast<Button&>(c), fonts.getFont(F::futuraPTMedium, 32, 0xFFFFFF)); });
}

void StylesWeaponListItemUI::initStyleProviders() {
    setDefault([](Control& c) {
        auto& item = static_cast<LayoutGroup&>(c);
        item.setSize(127, 78);
        // Alpha 0 makes the fill invisible, yet the item still has a background object, which
        // setting nullptr would not give it.
        item.setBackgroundSkin(ImageFromTexture::solid(0x000000, 0));
    });
}

} // namespace mrv
