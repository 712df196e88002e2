/*
 * Turns a table of button looks into callbacks that dress a button when its style name is applied.
 * A row lists just the properties it cares about, small constexpr builders produce the rows that
 * share a pattern, and one function walks the fields of a row and calls the button's setters. That
 * function starts with the press scale and ends with the text and layout data, and the order
 * matters because some later steps override or read what earlier ones set. The callbacks hold
 * references into the table, which lives as long as the program.
 */
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageSkin.hpp"

#include <optional>

namespace mrv {

namespace {

using F = UIFonts;
using B = ButtonStyleName;

// With size 0 the whole text step of applyLook() is skipped, so the label opacity, pressed colour,
// disabled colour and text alignment of a row have no effect unless the row also gives a font.
struct Font {
    std::string_view family;
    double size = 0; ///< authored; 0: the look sets no font
    std::uint32_t color = 0xFFFFFF;
};

/// One button look. Fields left empty are not touched, so the control keeps its default or earlier value.
struct ButtonLook {
    // Table rows use designated initializers, which C++ accepts only in declaration order. Moving
    // a field here means reordering the rows and builders that name it, and a new field should go
    // where its rows can list it in sequence.
    std::string_view name;
    bool pressScale = true;             ///< starts from the default look: 0.9 while pressed
    // Applied after the default scale, so it wins when both are set. TOGGLE_SWITCH_STYLE turns the
    // default off and sets 1 here, which cancels a 0.9 that an earlier look may have left on the
    // button; turning the default off alone would keep it.
    std::optional<double> pressedScale; ///< set instead
    // Set without a button state, whereas the up and pressed skins below are set for one state
    // each. A row can combine them: the currency cards give a white plate here and a green one for
    // the pressed state.
    std::string_view skin;              ///< texture keys of the table
    std::string_view upSkin;
    std::string_view pressedSkin;
    // Takes the same slot on the button as the plain skin and is set after it, so a row should use
    // one or the other. The rows of the table do not mix them.
    std::string_view stateSkin;     ///< one skin that follows the enabled state
    std::string_view stateDisabled; ///< its disabled texture, if any
    // Needs the plain skin to be given as well, since the faded image is built from the same key.
    // RELOAD is the row that uses it.
    bool disabledHalfSkin = false;  ///< disabled: the skin again at half opacity
    std::string_view icon;
    // Matters when one button changes looks. Going from LOCKED, which has a lock icon, to SELL,
    // which has none, this flag removes the lock; without it the icon step would leave the old
    // icon in place.
    bool iconOrNone = false; ///< an action look: without an icon of its own it takes away an earlier one
    std::optional<IconPosition> iconPosition;
    std::optional<Point> iconOffset;
    // Scales the icon that the button holds when the look is applied, whether this look set it or
    // it was there already.
    std::optional<double> iconScale;
    std::optional<double> gap;
    std::optional<Padding> padding;
    std::optional<double> paddingTop; ///< the top alone; the other sides keep what the button has
    std::optional<double> minWidth;
    // The height is read only when a width is given, and a width without a height makes a square.
    // PROFILE_EQUIP gives both, 117 by 68.
    std::optional<double> fixedWidth, fixedHeight;
    // The smallest area that reacts to touch, separate from the drawn size. The height is read
    // only when a width is given and falls back to 0, so the sound and music buttons of the
    // settings ask for 150 in width and set no minimum in height.
    std::optional<double> touchWidth, touchHeight;
    Font font;
    // This colour and the disabled one reuse the family, size and alignment of the row's font, so
    // only the colour changes with the state.
    std::optional<std::uint32_t> pressedColor;
    std::optional<std::uint32_t> disabledColor;
    // Put into effect through the text renderer and not the button, so the skin and the icon stay
    // at full opacity.
    std::optional<double> labelAlpha;
    std::optional<Align> hAlign;
    std::optional<Align> vAlign;
    // Goes into the text format, while the two alignments above go to the button itself. The
    // score-list rows that carry an icon set both, left for the text and start for the button.
    HAlign textAlign = HAlign::Center;
    // Left empty, the button keeps its present state. Looks that alternate on one button should
    // state it in both: ACH_GET_REWARD_LOCKED disables the button and ACH_GET_REWARD enables it
    // again.
    std::optional<bool> enabled;
    bool rowFill = false;
};

// Takes left before right, but Padding is laid out top, right, bottom, left, so the two change
// places: lr(10, 20) gives {0, 20, 0, 10}. Top and bottom become 0 and are not left as they were.
constexpr Padding lr(double l, double r) { return {0, r, 0, l}; }
// Clockwise from the top, the same order as Padding. SKIP uses trbl(10, 30, 10, 10), which leaves
// 30 on the right and 10 on the other sides.
constexpr Padding trbl(double t, double r, double b, double l) { return {t, r, b, l}; }
constexpr Padding all(double v) { return {v, v, v, v}; }

constexpr Font rod40{F::rodchenkoCTT, 40};
constexpr Font rod40gray{F::rodchenkoCTT, 40, 0xAFC4D7};
constexpr Font condTile{F::futuraPTCondMedium, 32};

// Action buttons: an icon left of the text, padding 20 (less 10 beside an icon), min width 100, enabled.
constexpr ButtonLook action(std::string_view name, std::string_view icon, std::string_view skin, Font font, double left,
                            bool enabled = true) {
    // The 10 taken off beside an icon applies to the left side alone. LOCKED has an icon and left
    // 20, so it gets lr(10, 20); SELL has no icon and gets lr(20, 20); WITH_COIN_PRICE asks for 40
    // and gets lr(40, 20). The enabled state is always filled in, so a button that was LOCKED
    // becomes usable again when it takes on one of the other action looks.
    return {.name = name,
            .skin = skin,
            .icon = icon,
            .iconOrNone = true,
            .iconPosition = IconPosition::Left,
            .gap = 5,
            .padding = lr(icon.empty() ? left : left - 10, 20),
            .minWidth = 100,
            .font = font,
            .enabled = enabled};
}
constexpr ButtonLook profileTile(std::string_view name, std::string_view icon) {
    return {.name = name,
            .icon = icon,
            .iconPosition = IconPosition::Top,
            .gap = 5,
            .font = {F::futuraPTCondMedium, 30},
            .labelAlpha = 0.7};
}
constexpr ButtonLook currency(std::string_view name, std::string_view icon) {
    // The press is shown by swapping the plate from white to green and the text from black to
    // white, so the usual shrinking is turned off.
    return {.name = name,
            .pressScale = false,
            .skin = "PLAY_WHITE_CARD_BG_6_6_2X2",
            .pressedSkin = "PLAY_GREEN_CARD_BG_6_6_2X2",
            .icon = icon,
            .iconPosition = IconPosition::Top,
            .gap = 5,
            .padding = trbl(2, 2, 5, 2),
            .font = {F::rodchenkoCTT, 40, 0x000000},
            .pressedColor = 0xFFFFFF,
            .labelAlpha = 0.9};
}
// Score-grid nick buttons: the plate as up skin, nick aligned left, the row's icon at half scale.
constexpr ButtonLook scoreList(std::string_view name, std::string_view plate, std::uint32_t color,
                               std::optional<double> alpha, bool withIcon = true) {
    // Without an icon the scale, gap and content alignment stay empty, and the button keeps what
    // it has for them. The opacity is passed on as it comes: the selected rows give 1, which sets
    // a renderer, while the disabled rows give nothing and leave the button's renderer alone.
    return {.name = name,
            .pressScale = false,
            .upSkin = plate,
            .iconScale = withIcon ? std::optional(0.5) : std::nullopt,
            .gap = withIcon ? std::optional(10.0) : std::nullopt,
            .padding = trbl(10, 10, 10, 10),
            .font = {F::futuraPTMedium, 32, color},
            .labelAlpha = alpha,
            .hAlign = withIcon ? std::optional(Align::Start) : std::nullopt,
            .textAlign = HAlign::Left,
            .rowFill = true};
}

// clang-format off
const ButtonLook buttonLooks[] = {
    // Image buttons: the default look and a skin.
    {.name = B::INGAME_MENU, .skin = "INGAME_HUD_GRID_BTN"},
    {.name = B::SCORE_GRID_SELECTED, .skin = "INGAME_HUD_CLOSE_GRID_BTN"},
    {.name = B::GRENADE, .skin = "INGAME_HUD_GRENADE_BTN", .touchWidth = 80, .touchHeight = 80},
    {.name = B::RELOAD, .skin = "INGAME_HUD_RELOAD_BTN", .disabledHalfSkin = true, .touchWidth = 80, .touchHeight = 80},
    {.name = B::CROUCH, .skin = "INGAME_HUD_CROUCH_BG"},
    {.name = B::JUMP, .skin = "INGAME_HUD_JUMP_BTN"},
    {.name = B::SHOOT, .skin = "INGAME_HUD_SHOOT_BTN"},
    {.name = B::WEAPON_LIST_ARROW_LEFT, .skin = "INGAME_HUD_GUN_ARROW_LEFT"},
    {.name = B::GRID_SUMMARY_TOGGLE_LEFT, .skin = "INGAME_HUD_GUN_ARROW_LEFT"},
    {.name = B::WEAPON_LIST_ARROW_RIGHT, .skin = "INGAME_HUD_GUN_ARROW_RIGHT"},
    {.name = B::GRID_SUMMARY_TOGGLE_RIGHT, .skin = "INGAME_HUD_GUN_ARROW_RIGHT"},
    {.name = B::INGAME_EXIT, .skin = "INGAME_SCOREBOARD_EXIT_BTN"},
    {.name = B::INGAME_NO_ADS, .skin = "INGAME_SCOREBOARD_REMOVE_ADS_INGAME_BTN"},
    {.name = B::INGAME_CHAT, .skin = "INGAME_HUD_CHAT_BTN"},
    {.name = B::INGAME_SFX_ON, .skin = "INGAME_SCOREBOARD_SFX_ON_BTN"},
    {.name = B::INGAME_SFX_OFF, .skin = "INGAME_SCOREBOARD_SFX_OFF_BTN"},
    {.name = B::INGAME_SCOREBOARD_MUSIC_ON, .skin = "INGAME_SCOREBOARD_MUSIC_ON_BTN"},
    {.name = B::INGAME_SCOREBOARD_MUSIC_OFF, .skin = "INGAME_SCOREBOARD_MUSIC_OFF_BTN"},
    {.name = B::INGAME_CONTROLS_TOGGLE_1, .skin = "INGAME_SCOREBOARD_CONTROLS_TOGGLE_1_BTN"},
    {.name = B::INGAME_CONTROLS_TOGGLE_2, .skin = "INGAME_SCOREBOARD_CONTROLS_TOGGLE_2_BTN"},
    {.name = B::MAIN_MENU_SETTINGS, .skin = "MAIN_SETTINGS_56_WHITE_ICON"},
    {.name = B::MAIN_MENU_RATE, .skin = "MAIN_RATE_56_WHITE_ICON"},
    {.name = B::MAIN_MENU_SHARE, .skin = "MAIN_SHARE_56_WHITE_ICON"},
    {.name = B::MAIN_MENU_VK, .skin = "MAIN_VK_56_WHITE_ICON"},
    {.name = B::MAIN_MENU_FB, .skin = "MAIN_F_56_WHITE_ICON"},
    {.name = B::GUI_SCREEN_ADD_MONEY, .skin = "GENERAL_ADD_COINS_BTN", .touchWidth = 50, .touchHeight = 50},
    {.name = B::GUI_SCREEN_BACK, .pressScale = false, .skin = "GENERAL_BACK_BTN"},
    {.name = B::POPUP_CLOSE, .pressScale = false, .skin = "GENERAL_POPUP_CLOSE_BTN"},
    {.name = B::MAP_SELECTOR_CHECK, .skin = "PLAY_MAP_CHECK_GRAY", .touchWidth = 50, .touchHeight = 50},
    {.name = B::MAP_SELECTOR_CHECK_SELECTED, .skin = "PLAY_MAP_CHECK_WHITE", .touchWidth = 50, .touchHeight = 50},
    {.name = B::PROFILE_CARD, .skin = "PROFILESHARE_SHARE_PROFILE_BTN"},
    {.name = B::PROFILE_REWARDED_AD, .skin = "PROFILE_REWARDED_PROFILE_BTN"},
    {.name = B::WEAPON_SELECTED_NO_SKILLS, .skin = "WEAPONS_WEAPON_STAT_ALERT_BTN"},
    {.name = B::WEAPON_SELECTED_REQUIRED_SKILLS, .skin = "WEAPONS_WEAPON_STAT_INFO_BTN"},
    {.name = B::WEAPON_SPEC_INCREASE, .skin = "WEAPONS_WEAPON_STAT_UPGRADE_BTN"},
    {.name = B::LOCKED_ARMOR, .skin = "WEAPONS_WEAPON_STAT_ALERT_LOCK_ICON", .touchWidth = 50, .touchHeight = 50},
    {.name = B::SKILL_POINTS_INFO, .skin = "SKILLS_SKILLS_INFO_BTN"},
    {.name = B::PRECISION_SKILL, .skin = "SKILLS_SKILL_ICONS_PRECISION_SKILL_ICON"},
    {.name = B::EXPLOSIVES_SKILL, .skin = "SKILLS_SKILL_ICONS_EXPLOSIVES_SKILL_ICON"},
    {.name = B::STRENGTH_SKILL, .skin = "SKILLS_SKILL_ICONS_STRENGTH_SKILL_ICON"},
    {.name = B::DEFENCE_SKILL, .skin = "SKILLS_SKILL_ICONS_DEFENCE_SKILL_ICON"},
    {.name = B::SKILL_INCREASE, .stateSkin = "SKILLS_ADD_SKILL_GREEN_BTN", .stateDisabled = "SKILLS_ADD_SKILL_GRAY_BTN"},
    {.name = B::SKILL_INCREASE_GRAY, .stateSkin = "SKILLS_ADD_SKILL_GRAY_BTN"},
    {.name = B::SKILL_DECREASE, .stateSkin = "SKILLS_REMOVE_SKILL_BLUE_ICON", .stateDisabled = "SKILLS_REMOVE_SKILL_GRAY_ICON"},
    {.name = B::CONTEST_BET_INCREASE, .skin = "SKILLS_ADD_SKILL_GREEN_BTN"},
    {.name = B::CONTEST_BET_DECREASE, .skin = "SKILLS_REMOVE_SKILL_BLUE_ICON"},
    {.name = B::SETTINGS_SFX_ON, .skin = "SETTINGS_SOUND_FX_ON_96_BTN", .touchWidth = 150},
    {.name = B::SETTINGS_SFX_OFF, .skin = "SETTINGS_SOUND_FX_OFF_96_BTN", .touchWidth = 150},
    {.name = B::SETTINGS_MUSIC_ON, .skin = "SETTINGS_MUSIC_FX_ON_96_BTN", .touchWidth = 150},
    {.name = B::SETTINGS_MUSIC_OFF, .skin = "SETTINGS_MUSIC_FX_OFF_96_BTN", .touchWidth = 150},
    {.name = B::CHAT_SETTINGS, .skin = "CHAT_CHAT_SETTINGS_36_ICON"},
    {.name = B::CHAT_ENTER_BUTTON, .skin = "CHAT_INPUT_ENTER_ICON"},
    {.name = B::ARTIFACT_SELL, .skin = "ARTIFACTS_SELL_ARTIFACT_BTN"},
    {.name = B::SLIDES_CLOSE, .skin = "GENERAL_CLOSE_SLIDESHOW"},
    {.name = B::CONTEST_HELP, .skin = "CONTEST_HELP_CIRCLE_BTN"},
    {.name = B::CONTEST_REFRESH, .skin = "CONTEST_REFRESH_CIRCLE_BTN"},

    // Labelled plates.
    {.name = B::POPUP_BLUE, .skin = "GENERAL_BLUE_BTN_39_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40},
    {.name = B::POPUP_GREEN, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40},
    {.name = B::SPECIAL_OFFER_BUY, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40},
    {.name = B::DAILY_PRIZE_CLOSE, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40},
    {.name = B::POPUP_GRAY, .skin = "GENERAL_GRAY_BTN_39_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40},
    {.name = B::ACH_GET_REWARD, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40, .enabled = true},
    {.name = B::ACH_GET_REWARD_LOCKED, .skin = "GENERAL_LOCKED_BTN_36_0_2X78", .padding = lr(20, 20), .minWidth = 100, .font = rod40gray, .enabled = false},
    {.name = B::WIZARD_GREEN, .skin = "WIZARD_WIZARD_GREEN_BTN_62_0_2X120", .padding = lr(20, 20), .minWidth = 100, .font = {F::rodchenkoCTT, 44}},
    {.name = B::POPUP_EMPTY, .padding = lr(10, 10), .font = rod40},
    {.name = B::CONTEST_CREATE_JOIN, .skin = "GENERAL_BLUE_BTN_39_0_2X78", .padding = trbl(10, 20, 10, 20), .font = rod40},
    {.name = B::MAP_SELECTOR_PLAY, .skin = "GENERAL_BLUE_BTN_39_0_2X78", .padding = trbl(10, 40, 10, 40), .font = {F::rodchenkoCTT, 44}},
    {.name = B::SUMMARY_DOUBLE_REWARD, .skin = "GENERAL_YELLOW_BTN_39_0_2X78", .icon = "INGAME_SUMMARY_MOVIE_48_ICON", .gap = 5, .padding = lr(20, 20), .font = rod40},
    {.name = B::FAST_MATCH, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .icon = "PLAY_FAST_MATCH_BTN_ICON", .padding = lr(10, 20), .font = rod40},
    {.name = B::MISSION_NEXT, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .icon = "INGAME_MISSIONS_BTN_NEXT_ICON", .padding = lr(10, 20), .font = rod40},
    {.name = B::MISSION_UPGRADE, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .icon = "INGAME_MISSIONS_BTN_UPGRADE_ICON", .padding = lr(15, 25), .font = rod40},
    {.name = B::MISSION_REPLAY, .skin = "GENERAL_BLUE_BTN_39_0_2X78", .icon = "INGAME_MISSIONS_BTN_REPLAY_ICON", .padding = lr(10, 20), .font = rod40},
    {.name = B::PROFILE_CARD_SHARE, .skin = "GENERAL_GREEN_BTN_39_0_2X78", .icon = "PROFILESHARE_SHARE_X48_ICON", .padding = lr(10, 20), .font = rod40},

    // Action buttons:  name                           icon                             skin                                font       left
    action(B::SELL,                   "",                              "GENERAL_YELLOW_BTN_39_0_2X78",     rod40,     20),
    action(B::WITH_COIN_PRICE,        "",                              "GENERAL_GREEN_COIN_BTN_74_0_2X78", rod40,     40),
    action(B::WITH_CASH_PRICE,        "",                              "GENERAL_GREEN_CASH_BTN_74_0_2X78", rod40,     40),
    action(B::LOCKED_WITH_COIN_PRICE, "",                              "GENERAL_GRAY_COIN_BTN_74_0_2X78",  rod40,     40),
    action(B::LOCKED_WITH_CASH_PRICE, "",                              "GENERAL_GRAY_CASH_BTN_74_0_2X78",  rod40,     40),
    action(B::LOCKED,                 "WEAPONS_BTN_LOCK_ICON",         "GENERAL_LOCKED_BTN_36_0_2X78",     rod40gray, 20, false),
    action(B::WEAPON_SELECTED_EQUIP,  "WEAPONS_BTN_EQUIP_ICON",        "GENERAL_BLUE_BTN_39_0_2X78",       rod40,     20),
    action(B::WEAPON_SELECTED_UNEQUIP,"WEAPONS_BTN_UNEQUIP_ICON",      "GENERAL_BLUE_BTN_39_0_2X78",       rod40,     20),
    action(B::EQUIP_GREEN,            "WEAPONS_BTN_EQUIP_ICON",        "GENERAL_GREEN_BTN_39_0_2X78",      rod40,     20),
    action(B::REPAIR_ARMOR,           "CLOTHES_ARMOR_BTN_REPAIR_ICON", "GENERAL_GREEN_BTN_39_0_2X78",      rod40,     20),

    // Profile and lobby tiles.
    profileTile(B::PROFILE_SKILLS, "PROFILE_SKILLS_92_ICON"),
    profileTile(B::PROFILE_WEAPONS, "PROFILE_WEAPONS_92_ICON"),
    profileTile(B::PROFILE_CLOTHES, "PROFILE_CLOTHES_92_ICON"),
    profileTile(B::PROFILE_ARMORS, "PROFILE_ARMORS_92_ICON"),
    profileTile(B::PROFILE_BANK, "PROFILE_PROFILE_BANK_ICON"),
    profileTile(B::PROFILE_CHANGE_NICK, "PROFILE_CHANGE_NAME_BTN"),
    {.name = B::PROFILE_SETTINGS, .icon = "PROFILE_SETTINGS_WHITE_54_ICON", .iconPosition = IconPosition::Top, .font = condTile},
    {.name = B::PROFILE_ACHIEVEMENTS, .icon = "PROFILE_ACHIEVEMENT_54_ICON", .iconPosition = IconPosition::Top, .font = condTile},
    {.name = B::PROFILE_LEADERS, .icon = "PROFILE_LEADERS_54_ICON", .iconPosition = IconPosition::Top, .font = condTile},
    {.name = B::PROFILE_CHAT, .skin = "WEAPONS_MENU_TABS_BG_28_0_2X56", .icon = "PROFILE_CHAT_54_ICON", .iconPosition = IconPosition::Top, .iconScale = 0.8, .padding = all(5), .font = condTile},
    {.name = B::PROFILE_LOCKED, .pressScale = false, .icon = "PROFILE_LOCK_OPAQUE_54_ICON", .iconPosition = IconPosition::Top, .font = condTile, .labelAlpha = 0.25},
    {.name = B::PROFILE_CONTEST_ENABLED, .icon = "CONTEST_CONTEST_BTN_ICON", .iconPosition = IconPosition::Top, .gap = -2, .paddingTop = 2, .font = {F::futuraPTCondMedium, 30}, .labelAlpha = 0.7},
    {.name = B::PROFILE_CONTEST_DISABLED, .icon = "CONTEST_CONTEST_LOCKED_BTN_ICON", .iconPosition = IconPosition::Top, .gap = -2, .paddingTop = 2, .font = {F::futuraPTCondMedium, 30, 0x000000}, .labelAlpha = 0.5},
    {.name = B::PROFILE_PLAY, .font = {F::rodchenkoCTT, 72}},
    {.name = B::PROFILE_EQUIP, .skin = "PROFILE_ADD_WEAPON_BG_6_6_2X2", .icon = "PROFILE_ADD_WEAPON_ICON", .iconPosition = IconPosition::Top, .fixedWidth = 117, .fixedHeight = 68, .font = {F::futuraPTMedium, 28}},
    currency(B::CURRENCY_SILVER, "CONTEST_COINS_MODE_CARD"),
    currency(B::CURRENCY_GOLD, "CONTEST_CASH_MODE_CARD"),

    // Text buttons and the rest.
    {.name = B::MAIN_MENU, .iconPosition = IconPosition::Bottom, .iconOffset = Point{3, -7}, .gap = 0, .font = {F::rodchenkoCTT, 72}, .labelAlpha = 1, .hAlign = Align::Start, .vAlign = Align::Center},
    {.name = B::MAIN_MENU_DISABLED, .iconPosition = IconPosition::Bottom, .iconOffset = Point{3, -7}, .gap = 0, .font = {F::rodchenkoCTT, 72}, .disabledColor = 0x000000, .labelAlpha = 0.5, .hAlign = Align::Start, .vAlign = Align::Center},
    {.name = B::MAIN_MENU_UPDATE, .font = {F::rodchenkoCTT, 42}, .labelAlpha = 0.9},
    {.name = B::SETTINGS_SIGN_OUT, .font = {F::rodchenkoCTT, 40, 0x000000}},
    {.name = B::SETTINGS_SIGN_IN, .font = {F::rodchenkoCTT, 40, 0x3299F9}},
    {.name = B::CHAT_INGAME_EVENT_BUTTON, .font = {F::futuraPTMedium, 40}},
    {.name = B::CHAT_PRIVATE_TO, .skin = "CHAT_CHAT_USERLIST_BG_SELECTED_36_0_2X72", .padding = all(5), .font = {F::futuraPTMedium, 34, 0x666666}},
    {.name = B::SKIP, .pressScale = false, .skin = "TUTORIAL_SKIP_BTN_2_0_2X72", .padding = trbl(10, 30, 10, 10), .font = {F::rodchenkoCTT, 36}},
    {.name = B::TOGGLE_SWITCH_STYLE, .pressScale = false, .pressedScale = 1},

    // Score-grid nick buttons:  name                                     plate                                       colour    opacity
    scoreList(B::SCORE_LIST_DEFAULT_NICKNAME,          "INGAME_SCOREBOARD_DM_BAR_2_2_2X2",          0xFFFFFF, 0.8),
    scoreList(B::SCORE_LIST_DEFAULT_NICKNAME_SELECTED, "INGAME_SCOREBOARD_DM_BAR_ME_2_2_2X2",       0xFFFFFF, 1),
    scoreList(B::SCORE_LIST_DEFAULT_NICKNAME_DISABLED, "INGAME_SCOREBOARD_DM_BAR_EMPTY_2_2_2X2",    0xFFFFFF, std::nullopt, false),
    scoreList(B::SCORE_LIST_RED_NICKNAME,              "INGAME_SCOREBOARD_RED_BAR_2_2_2X2",         0xFFD3CE, 1),
    scoreList(B::SCORE_LIST_RED_NICKNAME_SELECTED,     "INGAME_SCOREBOARD_RED_BAR_ME_2_2_2X2",      0xFFFFFF, 1),
    scoreList(B::SCORE_LIST_RED_NICKNAME_DISABLED,     "INGAME_SCOREBOARD_RED_BAR_EMPTY_2_2_2X2",   0xFFFFFF, std::nullopt, false),
    scoreList(B::SCORE_LIST_BLUE_NICKNAME,             "INGAME_SCOREBOARD_BLUE_BAR_2_2_2X2",        0xD0E6FF, 1),
    scoreList(B::SCORE_LIST_BLUE_NICKNAME_SELECTED,    "INGAME_SCOREBOARD_BLUE_BAR_ME_2_2_2X2",     0xFFFFFF, 1),
    scoreList(B::SCORE_LIST_BLUE_NICKNAME_DISABLED,    "INGAME_SCOREBOARD_BLUE_BAR_EMPTY_2_2_2X2",  0xFFFFFF, std::nullopt, false),
};
// clang-format on

void setButtonStyles(Button& button) { button.setScaleWhenDown(0.9); }

// Carries out one row on one button. Optional fields and empty keys are skipped, so applying a
// second look changes only what that look names and the rest remains from the first.
void applyLook(const ButtonLook& look, Button& b, const UIFonts& fonts, const ImageFromTexture& ift) {
    // Comes before the explicit scale, which would otherwise be overwritten with 0.9.
    if (look.pressScale) setButtonStyles(b);
    if (look.pressedScale) b.setScaleWhenDown(*look.pressedScale);
    // Set before the skins and formats, which are registered per state and therefore do not depend
    // on the state the button is in now.
    if (look.enabled) b.setEnabled(*look.enabled);
    if (!look.skin.empty()) b.setSkin(ift.imageFromKey(look.skin));
    if (!look.upSkin.empty()) b.setSkin(ift.imageFromKey(look.upSkin), ButtonState::Up);
    if (!look.pressedSkin.empty()) b.setSkin(ift.imageFromKey(look.pressedSkin), ButtonState::Down);
    if (!look.stateSkin.empty()) {
        // Unlike imageFromKey(), these two calls take a texture path, so the key goes through
        // pathOf() first. Both textures end up in one skin object, which is then handed over to
        // the button; the disabled texture has to be added before that move.
        auto skin = ift.imageSkinFromTexture(ift.pathOf(look.stateSkin));
        if (!look.stateDisabled.empty())
            skin->setTextureForState(ButtonState::Disabled, ift.getTexture(ift.pathOf(look.stateDisabled)));
        b.setSkin(std::move(skin));
    }
    if (look.disabledHalfSkin) {
        // A second image is made because the first one now belongs to the button as its ordinary
        // skin. Fading that one would fade the button in its other states too.
        auto half = ift.imageFromKey(look.skin);
        half->setAlpha(0.5);
        b.setSkin(std::move(half), ButtonState::Disabled);
    }
    // There are three outcomes: a key replaces the icon, an action look without a key clears it,
    // and any other look without a key leaves it alone.
    if (!look.icon.empty())
        b.setIcon(ift.imageFromKey(look.icon));
    else if (look.iconOrNone)
        b.setIcon(nullptr);
    if (look.iconPosition) b.setIconPosition(*look.iconPosition);
    if (look.iconOffset) b.setIconOffset(look.iconOffset->x, look.iconOffset->y);
    // Has to follow the icon step, because the scale is a property of the icon object and is lost
    // when the icon is replaced. The score-list looks name no icon, so the 0.5 reaches the icon
    // the button already carries, and a button without one is passed over.
    if (look.iconScale)
        if (DisplayObject* icon = b.currentIcon()) icon->setScale(*look.iconScale);
    if (look.gap) b.setGap(*look.gap);
    if (look.padding) b.setPadding(*look.padding);
    // Reads the padding back after the full padding above may have been set, changes the top and
    // writes the whole value again. PROFILE_CONTEST_ENABLED gets a top of 2 this way and keeps the
    // other three sides.
    if (look.paddingTop) {
        Padding p = b.padding();
        p.top = *look.paddingTop;
        b.setPadding(p);
    }
    if (look.minWidth) b.setMinWidth(*look.minWidth);
    if (look.fixedWidth) b.setSize(*look.fixedWidth, look.fixedHeight.value_or(*look.fixedWidth));
    if (look.touchWidth) b.setMinTouchSize(*look.touchWidth, look.touchHeight.value_or(0));
    if (look.hAlign) b.setHorizontalAlign(*look.hAlign);
    if (look.vAlign) b.setVerticalAlign(*look.vAlign);
    if (look.font.size > 0) {
        // Works on a copy of the present style, so the renderer stays as it is when the row gives
        // no opacity.
        TextStyle style = b.textStyle();
        style.format = fonts.getFont(look.font.family, look.font.size, look.font.color, look.textAlign);
        if (look.labelAlpha) style.rendererFactory = UIFonts::getEmbedTextRendererWithAlpha(*look.labelAlpha);
        b.setTextStyle(std::move(style));
        // A state format is a complete format of its own, so the font is fetched again with the
        // other colour. For a currency card this is the same size 40 text in white in place of
        // black.
        if (look.pressedColor)
            b.setStateFormat(fonts.getFont(look.font.family, look.font.size, *look.pressedColor, look.textAlign),
                             ButtonState::Down);
        if (look.disabledColor)
            b.setStateFormat(fonts.getFont(look.font.family, look.font.size, *look.disabledColor, look.textAlign),
                             ButtonState::Disabled);
    }
    if (look.rowFill) {
        // Layout data is created anew for each button, so a later change to one button's data
        // cannot reach another. The percentages ask for the space the row has left beside its
        // fixed-width cells and for its full height.
        auto data = std::make_shared<LinearLayoutData>();
        data->percentWidth = 100;
        data->percentHeight = 100;
        b.setLayoutData(std::move(data));
    }
}

} // namespace

void StylesButton::initStyleProviders() {
    // Gives buttons without a named look the 0.9 press scale. Named rows call the same helper
    // themselves through their press-scale flag.
    setDefault([](Control& c) { setButtonStyles(static_cast<Button&>(c)); });
    // The row is captured by reference, which is valid because buttonLooks has static storage. The
    // provider is captured too, for its fonts and textures, so it has to outlive the callbacks it
    // registers.
    for (const ButtonLook& look : buttonLooks)
        set(look.name, [&look, this](Control& c) { applyLook(look, static_cast<Button&>(c), fonts, ift); });
}

} // namespace mrv
