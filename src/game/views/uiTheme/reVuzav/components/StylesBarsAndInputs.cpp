/*
 * Registers callbacks that dress progress bars, text inputs, scroll containers and the chat's
 * user-list rows, either by style name or as the default of the class. The bar and scroll looks
 * come from constexpr tables that the callbacks read when they run, while the input and list-row
 * looks are written out in the callbacks themselves. Each callback casts the control it is handed
 * with static_cast, so a look may only be registered with the provider of that control class.
 */
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/TextInput.hpp"

#include <optional>

namespace mrv {

namespace {

using F = UIFonts;
using P = ProgressBarStyleName;

/// A bar look: track and fill pictures (empty: a solid fill of the colour given, at its opacity).
struct BarLook {
    std::string_view name;
    std::string_view track;
    std::string_view fill;
    // The track is still created and put on the bar, only invisible, so it replaces whatever
    // background the bar had before. Leaving the background unset would let an earlier one, such
    // as the default black, show through.
    bool hideTrack = false;
    // Read only when the fill path is empty. ACH_PROGRESS_NO uses this with opacity 0: its fill is
    // a solid black that cannot be seen, so the bar shows just its gray track at any value.
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
};

// clang-format off
constexpr BarLook barLooks[] = {
    {P::SUMMARY_EXP,             "Ingame/Summary/exp-bar-bg-2-2-2x2.png",        "Ingame/Summary/exp-bar-white-2-2-2x2.png", true},
    {P::SUMMARY_EXP_DIFF,        "Ingame/Summary/exp-bar-bg-2-2-2x2.png",        "Ingame/Summary/exp-bar-yellow-2-2-2x2.png"},
    {P::PROFILE_EXP,             "Profile/profile-level-bar-bg-2-0-2x12.png",    "Profile/profile-level-bar-2-0-2x12.png"},
    {P::WEAPON_SPEC_KILLS,       "Weapons/weapon-level-bar-bg-2-0-2x8.png",      "Weapons/weapon-level-bar-2-0-2x8.png"},
    {P::SKILL_POINTS_BAR,        "Weapons/weapon-level-bar-bg-2-0-2x8.png",      "Weapons/weapon-level-bar-2-0-2x8.png"},
    {P::ACH_PROGRESS,            "Weapons/weapon-level-bar-bg-2-0-2x8.png",      "Weapons/weapon-level-bar-2-0-2x8.png"},
    {P::ACH_PROGRESS_NO,         "Achievements/gray-bar-2-0-2x8.png",            "", false, 0x000000, 0},
    {P::ARMOR_CONDITION_GOOD,    "Clothes/Armor/armor-bar-black-2-0-2x8.png",    "Clothes/Armor/armor-bar-green-2-0-2x8.png"},
    {P::ARMOR_CONDITION_AVERAGE, "Clothes/Armor/armor-bar-black-2-0-2x8.png",    "Clothes/Armor/armor-bar-yellow-2-0-2x8.png"},
    {P::ARMOR_CONDITION_BAD,     "Clothes/Armor/armor-bar-black-2-0-2x8.png",    "Clothes/Armor/armor-bar-red-2-0-2x8.png"},
    {P::ARMOR_CONDITION_WHITE,   "Clothes/Armor/armor-bar-black-2-0-2x8.png",    "Clothes/Armor/armor-bar-white-2-0-2x8.png"},
};

/// A scroll container's background picture by style name.
struct ScrollLook {
    std::string_view name;
    std::string_view background;
};
constexpr ScrollLook scrollLooks[] = {
    {ScrollContainerStyleName::SKILLS,    "General/gui-overlay-dark-2-2-2x2.png"},
    {ScrollContainerStyleName::ARTIFACTS, "Skills/skills-white-bg-12-12-2x2.png"},
};
// clang-format on

} // namespace

void StylesProgressBar::initStyleProviders() {
    setDefault([](Control& c) {
        auto& bar = static_cast<ProgressBar&>(c);
        bar.setBackgroundSkin(ImageFromTexture::solid(0x000000));
        bar.setFillSkin(ImageFromTexture::solid(0x00CC00));
    });
    // The lambda keeps a reference to the row and not to a local copy. That holds because barLooks
    // has static storage; a loop variable taken by value would be gone by the time the callback
    // runs.
    for (const BarLook& look : barLooks)
        set(look.name, [&look, this](Control& c) {
            auto& bar = static_cast<ProgressBar&>(c);
            auto track = ift.imageFromTexture(look.track);
            if (look.hideTrack) track->setVisible(false);
            bar.setBackgroundSkin(std::move(track));
            bar.setFillSkin(look.fill.empty() ? ImageFromTexture::solid(look.fillColor, look.fillAlpha)
                                              : ift.imageFromTexture(look.fill));
        });
}

void StylesTextInput::initStyleProviders() {
    setDefault([this](Control& c) {
        auto& input = static_cast<TextInput&>(c);
        // The style is copied, changed and set back whole, so fields that this look does not
        // mention keep the values the input already had.
        TextStyle style = input.textStyle();
        style.format = fonts.getFont(F::futuraPTMedium, 40, 0x000000);
        // Drawn text and text being edited come from separate factories, so the 0.3 opacity has to
        // be given to both.
        style.rendererFactory = UIFonts::getEmbedTextRendererWithAlpha(0.3);
        input.setTextStyle(std::move(style));
        input.setTextEditorFactory(UIFonts::getEmbedTextEditorWithAlpha(0.3));
        input.setPromptFormat(fonts.getFont(F::futuraPTMedium, 40, 0x000000));
        input.setPromptMarkup(false);
        input.setBackgroundSkin(ift.imageFromTexture("General/text-field-15-15-2x2.png"));
        input.setExplicitHeight(44);
    });
    set(TextInputStyleName::CHAT_TEXT_INPUT, [this](Control& c) {
        auto& input = static_cast<TextInput&>(c);
        TextStyle style = input.textStyle();
        style.format = fonts.getFont(F::sysFontStack, 36, 0x000000, HAlign::Left, VAlign::Center);
        style.rendererFactory = UIFonts::systemTextRendererFactory();
        // Typed text is shown literally, with any tags in it visible as characters. The prompt has
        // a markup flag of its own and is not affected by this one.
        style.markup = false;
        input.setTextStyle(std::move(style));
        input.setTextEditorFactory(UIFonts::systemTextEditorFactory());
        input.setPromptFormat(fonts.getFont(F::sysFontStack, 36, 0xCCCCCC, HAlign::Left, VAlign::Center));
        // The device-font renderer reads its text as markup: the prompt is the client's own locale text.
        input.setPromptMarkup(true);
        input.setBackgroundSkin(ift.imageFromTexture("Chat/input-bg-20-20-2x2.png"));
        input.setExplicitHeight(45);
    });
}

void StylesScrollContainer::initStyleProviders() {
    // No default is set here, so a scroll container with another style name gets no background
    // from this provider.
    for (const ScrollLook& look : scrollLooks)
        set(look.name, [&look, this](Control& c) {
            static_cast<ScrollContainer&>(c).setBackgroundSkin(ift.imageFromTexture(look.background));
        });
}

void StylesUserListItemUI::initStyleProviders() {
    setDefault([this](Control& c) {
        auto& item = static_cast<LayoutGroupListItemRenderer&>(c);
        item.setSize(127, 34);
        item.setBackgroundSkin(ift.imageFromTexture("Chat/chat-userlist-bg-36-0-2x72.png"));
        item.setSelectedBackgroundSkin(ift.imageFromTexture("Chat/chat-userlist-bg-selected-36-0-2x72.png"));
    });
}

} // namespace mrv
