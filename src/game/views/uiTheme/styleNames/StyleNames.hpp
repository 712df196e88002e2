/*
 * Keeps the style texts as compile-time constants, grouped in one struct per control class so that
 * equal texts in different classes cannot clash. Code that knows a look at compile time names the
 * constant directly. Code that holds an identifier as data goes through the struct's lookup, and
 * code that walks a whole table goes through all, which yields identifier and text pairs. The
 * structs have no instance state, so no object is needed and no call has to come before another.
 * Identifier and text are mostly equal but not always, so the two must not be swapped for one
 * another.
 */
#pragma once
// The style names by which components ask the theme for looks, one table per control class. A name is
// looked up per class, so one text may name different looks of a label, a layout group and a bar.

#include <optional>
#include <span>
#include <string_view>

namespace mrv {

/// One constant of a style-name table: its identifier and the text that controls carry.
struct StyleNameEntry {
    // The C++ identifier spelled as text, which is the key that lookup takes. Both members are
    // string views, so a pair initialised in the wrong order still compiles; the identifier comes
    // first, as in {"GAME_TYPE_TOP", "MOD_TOP"}. The view owns nothing, so the characters behind
    // it must outlive the entry, which string literals do.
    std::string_view name;
    // The text that identifies the look, and the one to hand to a control. It equals the
    // identifier for most constants; for W_CAT_PISTOL the name is "W_CAT_PISTOL" and the value is
    // "pistol".
    std::string_view value;
};

/// The names of the buttons' looks.
struct ButtonStyleName {
    // Three variants (default, red, blue) times three states (plain, selected, disabled) make nine
    // constants. The plain state has no suffix, and the state comes last, after NICKNAME: red and
    // selected gives "SCORE_LIST_RED_NICKNAME_SELECTED". The label table has the same grid without
    // NICKNAME, so adding a state to "SCORE_LIST_RED" yields a label's text and not a button's.
    static constexpr std::string_view SCORE_LIST_DEFAULT_NICKNAME = "SCORE_LIST_DEFAULT_NICKNAME";
    static constexpr std::string_view SCORE_LIST_DEFAULT_NICKNAME_SELECTED = "SCORE_LIST_DEFAULT_NICKNAME_SELECTED";
    static constexpr std::string_view SCORE_LIST_DEFAULT_NICKNAME_DISABLED = "SCORE_LIST_DEFAULT_NICKNAME_DISABLED";
    // Each text is a separate literal and nothing ties the three states together. If the text of
    // one changes, the other two stay as they are, and code that composes a name from a base and a
    // suffix would miss the changed one.
    static constexpr std::string_view SCORE_LIST_RED_NICKNAME = "SCORE_LIST_RED_NICKNAME";
    static constexpr std::string_view SCORE_LIST_RED_NICKNAME_SELECTED = "SCORE_LIST_RED_NICKNAME_SELECTED";
    static constexpr std::string_view SCORE_LIST_RED_NICKNAME_DISABLED = "SCORE_LIST_RED_NICKNAME_DISABLED";
    static constexpr std::string_view SCORE_LIST_BLUE_NICKNAME = "SCORE_LIST_BLUE_NICKNAME";
    static constexpr std::string_view SCORE_LIST_BLUE_NICKNAME_SELECTED = "SCORE_LIST_BLUE_NICKNAME_SELECTED";
    static constexpr std::string_view SCORE_LIST_BLUE_NICKNAME_DISABLED = "SCORE_LIST_BLUE_NICKNAME_DISABLED";
    static constexpr std::string_view INGAME_MENU = "INGAME_MENU";
    // The selected form stands alone here: this table has no plain "SCORE_GRID", so cutting off
    // the suffix does not lead to another constant, as it does with
    // "SCORE_LIST_RED_NICKNAME_SELECTED".
    static constexpr std::string_view SCORE_GRID_SELECTED = "SCORE_GRID_SELECTED";
    static constexpr std::string_view INGAME_EXIT = "INGAME_EXIT";
    // The on and off looks are two unrelated texts, so a control that flips between them has to
    // swap its whole style name. This group puts on before off, while the SETTINGS_SFX and
    // SETTINGS_MUSIC pairs put off first; pick by identifier and not by position.
    static constexpr std::string_view INGAME_SCOREBOARD_MUSIC_ON = "INGAME_SCOREBOARD_MUSIC_ON";
    static constexpr std::string_view INGAME_SCOREBOARD_MUSIC_OFF = "INGAME_SCOREBOARD_MUSIC_OFF";
    static constexpr std::string_view INGAME_SFX_ON = "INGAME_SFX_ON";
    static constexpr std::string_view INGAME_SFX_OFF = "INGAME_SFX_OFF";
    // The numbering starts at 1. Code that counts from 0 has to add one: index 0 belongs to
    // "INGAME_CONTROLS_TOGGLE_1" and index 1 to "INGAME_CONTROLS_TOGGLE_2", while
    // "INGAME_CONTROLS_TOGGLE_0" is not in the table.
    static constexpr std::string_view INGAME_CONTROLS_TOGGLE_1 = "INGAME_CONTROLS_TOGGLE_1";
    static constexpr std::string_view INGAME_CONTROLS_TOGGLE_2 = "INGAME_CONTROLS_TOGGLE_2";
    static constexpr std::string_view INGAME_NO_ADS = "INGAME_NO_ADS";
    static constexpr std::string_view INGAME_CHAT = "INGAME_CHAT";
    static constexpr std::string_view GRENADE = "GRENADE";
    static constexpr std::string_view RELOAD = "RELOAD";
    static constexpr std::string_view CROUCH = "CROUCH";
    static constexpr std::string_view JUMP = "JUMP";
    static constexpr std::string_view SHOOT = "SHOOT";
    static constexpr std::string_view WEAPON_LIST_ARROW_LEFT = "WEAPON_LIST_ARROW_LEFT";
    static constexpr std::string_view WEAPON_LIST_ARROW_RIGHT = "WEAPON_LIST_ARROW_RIGHT";
    // The two directions exist for buttons only. The label table has the bare
    // "GRID_SUMMARY_TOGGLE", so the button's text is not a label's text even though the label's is
    // its prefix.
    static constexpr std::string_view GRID_SUMMARY_TOGGLE_LEFT = "GRID_SUMMARY_TOGGLE_LEFT";
    static constexpr std::string_view GRID_SUMMARY_TOGGLE_RIGHT = "GRID_SUMMARY_TOGGLE_RIGHT";
    // This text is also the beginning of the MAIN_MENU_ texts that follow, so it must be compared
    // whole: a test for the prefix "MAIN_MENU" would also accept "MAIN_MENU_DISABLED" and
    // "MAIN_MENU_SETTINGS". Only a disabled variant exists; there is no "MAIN_MENU_SELECTED".
    static constexpr std::string_view MAIN_MENU = "MAIN_MENU";
    static constexpr std::string_view MAIN_MENU_DISABLED = "MAIN_MENU_DISABLED";
    static constexpr std::string_view MAIN_MENU_SETTINGS = "MAIN_MENU_SETTINGS";
    static constexpr std::string_view MAIN_MENU_RATE = "MAIN_MENU_RATE";
    static constexpr std::string_view MAIN_MENU_SHARE = "MAIN_MENU_SHARE";
    static constexpr std::string_view MAIN_MENU_VK = "MAIN_MENU_VK";
    static constexpr std::string_view MAIN_MENU_FB = "MAIN_MENU_FB";
    static constexpr std::string_view MAIN_MENU_UPDATE = "MAIN_MENU_UPDATE";
    // The popup buttons share a prefix with texts of other classes: the label table has
    // "POPUP_TITLE" and the layout group table the bare "POPUP". Neither of those is a button
    // look, and there is no plain "POPUP" here to fall back on.
    static constexpr std::string_view POPUP_CLOSE = "POPUP_CLOSE";
    static constexpr std::string_view POPUP_GRAY = "POPUP_GRAY";
    static constexpr std::string_view POPUP_BLUE = "POPUP_BLUE";
    static constexpr std::string_view POPUP_EMPTY = "POPUP_EMPTY";
    static constexpr std::string_view POPUP_GREEN = "POPUP_GREEN";
    static constexpr std::string_view GUI_SCREEN_BACK = "GUI_SCREEN_BACK";
    static constexpr std::string_view GUI_SCREEN_ADD_MONEY = "GUI_SCREEN_ADD_MONEY";
    // Plain and selected only, with no disabled form, so the three-state pattern of the score list
    // cannot be applied to every base: "MAP_SELECTOR_CHECK_DISABLED" would match no constant.
    static constexpr std::string_view MAP_SELECTOR_CHECK = "MAP_SELECTOR_CHECK";
    static constexpr std::string_view MAP_SELECTOR_CHECK_SELECTED = "MAP_SELECTOR_CHECK_SELECTED";
    static constexpr std::string_view MAP_SELECTOR_PLAY = "MAP_SELECTOR_PLAY";
    static constexpr std::string_view PROFILE_SKILLS = "PROFILE_SKILLS";
    static constexpr std::string_view PROFILE_WEAPONS = "PROFILE_WEAPONS";
    static constexpr std::string_view PROFILE_CLOTHES = "PROFILE_CLOTHES";
    static constexpr std::string_view PROFILE_ARMORS = "PROFILE_ARMORS";
    static constexpr std::string_view PROFILE_BANK = "PROFILE_BANK";
    static constexpr std::string_view PROFILE_CHANGE_NICK = "PROFILE_CHANGE_NICK";
    static constexpr std::string_view PROFILE_EQUIP = "PROFILE_EQUIP";
    static constexpr std::string_view PROFILE_PLAY = "PROFILE_PLAY";
    // Both states are spelled out and no plain "PROFILE_CONTEST" exists, unlike MAIN_MENU, where
    // the enabled state is the text without a suffix. Code that derives the enabled name by
    // dropping "_DISABLED" works there and fails here.
    static constexpr std::string_view PROFILE_CONTEST_ENABLED = "PROFILE_CONTEST_ENABLED";
    static constexpr std::string_view PROFILE_CONTEST_DISABLED = "PROFILE_CONTEST_DISABLED";
    static constexpr std::string_view PROFILE_SETTINGS = "PROFILE_SETTINGS";
    static constexpr std::string_view PROFILE_ACHIEVEMENTS = "PROFILE_ACHIEVEMENTS";
    static constexpr std::string_view PROFILE_LEADERS = "PROFILE_LEADERS";
    static constexpr std::string_view PROFILE_CHAT = "PROFILE_CHAT";
    static constexpr std::string_view PROFILE_LOCKED = "PROFILE_LOCKED";
    static constexpr std::string_view WEAPON_SELECTED_EQUIP = "WEAPON_SELECTED_EQUIP";
    static constexpr std::string_view WEAPON_SELECTED_UNEQUIP = "WEAPON_SELECTED_UNEQUIP";
    // Lock and price combine into five texts: locked alone, locked with either price, and either
    // price alone. A locked text with a price is "LOCKED_" followed by the unlocked one, so
    // "WITH_COIN_PRICE" also occurs inside "LOCKED_WITH_COIN_PRICE". A search for a substring
    // would therefore confuse the two; compare the full text.
    static constexpr std::string_view LOCKED = "LOCKED";
    static constexpr std::string_view LOCKED_WITH_COIN_PRICE = "LOCKED_WITH_COIN_PRICE";
    static constexpr std::string_view LOCKED_WITH_CASH_PRICE = "LOCKED_WITH_CASH_PRICE";
    // The price looks say COIN and CASH, while CURRENCY_SILVER and CURRENCY_GOLD further down use
    // the other pair of words. The words cannot be exchanged inside a text: "WITH_SILVER_PRICE" is
    // not in the table.
    static constexpr std::string_view WITH_COIN_PRICE = "WITH_COIN_PRICE";
    static constexpr std::string_view WITH_CASH_PRICE = "WITH_CASH_PRICE";
    static constexpr std::string_view SELL = "SELL";
    // The label table has a constant with the same identifier and the same text. The struct that
    // is asked decides which look is meant, so a style text passed around without its control
    // class is ambiguous here.
    static constexpr std::string_view WEAPON_SELECTED_NO_SKILLS = "WEAPON_SELECTED_NO_SKILLS";
    static constexpr std::string_view WEAPON_SELECTED_REQUIRED_SKILLS = "WEAPON_SELECTED_REQUIRED_SKILLS";
    static constexpr std::string_view WEAPON_SPEC_INCREASE = "WEAPON_SPEC_INCREASE";
    static constexpr std::string_view SKILL_POINTS_INFO = "SKILL_POINTS_INFO";
    // Decrease and increase are a pair, but only increase has a gray variant. A control that grays
    // out both directions by adding "_GRAY" would ask for "SKILL_DECREASE_GRAY", which is not a
    // constant.
    static constexpr std::string_view SKILL_DECREASE = "SKILL_DECREASE";
    static constexpr std::string_view SKILL_INCREASE = "SKILL_INCREASE";
    static constexpr std::string_view SKILL_INCREASE_GRAY = "SKILL_INCREASE_GRAY";
    static constexpr std::string_view EQUIP_GREEN = "EQUIP_GREEN";
    static constexpr std::string_view REPAIR_ARMOR = "REPAIR_ARMOR";
    // Off comes before on here and in the music pair, the reverse of the INGAME_SFX pair. Treating
    // neighbours in the table as on and off in a fixed order would invert one of the groups.
    static constexpr std::string_view SETTINGS_SFX_OFF = "SETTINGS_SFX_OFF";
    static constexpr std::string_view SETTINGS_SFX_ON = "SETTINGS_SFX_ON";
    static constexpr std::string_view SETTINGS_MUSIC_OFF = "SETTINGS_MUSIC_OFF";
    static constexpr std::string_view SETTINGS_MUSIC_ON = "SETTINGS_MUSIC_ON";
    // These two are looks for buttons although their identifiers speak of a toggle switch. The
    // switches' own looks are in ToggleSwitchStyleName, whose texts begin with "SETTINGS_SWITCH_",
    // so neither text can be looked up in the other's table.
    static constexpr std::string_view TOGGLE_SWITCH_STYLE = "TOGGLE_SWITCH_STYLE";
    static constexpr std::string_view TOGGLE_SWITCH_STYLE_SMALL = "TOGGLE_SWITCH_STYLE_SMALL";
    static constexpr std::string_view SETTINGS_SIGN_OUT = "SETTINGS_SIGN_OUT";
    static constexpr std::string_view SETTINGS_SIGN_IN = "SETTINGS_SIGN_IN";
    static constexpr std::string_view SKIP = "SKIP";
    static constexpr std::string_view ACH_GET_REWARD = "ACH_GET_REWARD";
    // The lock mark is a suffix here, while LOCKED_ARMOR and LOCKED_WITH_COIN_PRICE have it in
    // front and PROFILE_LOCKED is a locked text with no plain "PROFILE" beside it. There is no
    // single rule for turning an unlocked name into a locked one, so name the constant.
    static constexpr std::string_view ACH_GET_REWARD_LOCKED = "ACH_GET_REWARD_LOCKED";
    // The skill comes first in these four, whereas the SKILL_ constants above have the word in
    // front. Code that builds the text from a skill's name has to match the spelling exactly:
    // "DEFENCE_SKILL" is in the table and "DEFENSE_SKILL" is not.
    static constexpr std::string_view PRECISION_SKILL = "PRECISION_SKILL";
    static constexpr std::string_view STRENGTH_SKILL = "STRENGTH_SKILL";
    static constexpr std::string_view EXPLOSIVES_SKILL = "EXPLOSIVES_SKILL";
    static constexpr std::string_view DEFENCE_SKILL = "DEFENCE_SKILL";
    static constexpr std::string_view SUMMARY_DOUBLE_REWARD = "SUMMARY_DOUBLE_REWARD";
    static constexpr std::string_view CHAT_SETTINGS = "CHAT_SETTINGS";
    static constexpr std::string_view CHAT_ENTER_BUTTON = "CHAT_ENTER_BUTTON";
    static constexpr std::string_view CHAT_INGAME_EVENT_BUTTON = "CHAT_INGAME_EVENT_BUTTON";
    static constexpr std::string_view CHAT_PRIVATE_TO = "CHAT_PRIVATE_TO";
    static constexpr std::string_view LOCKED_ARMOR = "LOCKED_ARMOR";
    static constexpr std::string_view ARTIFACT_SELL = "ARTIFACT_SELL";
    static constexpr std::string_view WIZARD_GREEN = "WIZARD_GREEN";
    static constexpr std::string_view DAILY_PRIZE_CLOSE = "DAILY_PRIZE_CLOSE";
    static constexpr std::string_view SLIDES_CLOSE = "SLIDES_CLOSE";
    static constexpr std::string_view SPECIAL_OFFER_BUY = "SPECIAL_OFFER_BUY";
    static constexpr std::string_view CONTEST_HELP = "CONTEST_HELP";
    static constexpr std::string_view CONTEST_REFRESH = "CONTEST_REFRESH";
    static constexpr std::string_view CONTEST_CREATE_JOIN = "CONTEST_CREATE_JOIN";
    // The contest bet pair has its own texts and is not an alias of SKILL_DECREASE and
    // SKILL_INCREASE, so a change to the looks of one pair does not reach the other.
    static constexpr std::string_view CONTEST_BET_DECREASE = "CONTEST_BET_DECREASE";
    static constexpr std::string_view CONTEST_BET_INCREASE = "CONTEST_BET_INCREASE";
    static constexpr std::string_view CURRENCY_SILVER = "CURRENCY_SILVER";
    static constexpr std::string_view CURRENCY_GOLD = "CURRENCY_GOLD";
    // This text is the prefix of "PROFILE_CARD_SHARE" and of many label texts such as
    // "PROFILE_CARD_NICK". A whole comparison keeps the card itself apart from the parts named
    // after it.
    static constexpr std::string_view PROFILE_CARD = "PROFILE_CARD";
    static constexpr std::string_view PROFILE_REWARDED_AD = "PROFILE_REWARDED_AD";
    static constexpr std::string_view PROFILE_CARD_SHARE = "PROFILE_CARD_SHARE";
    static constexpr std::string_view MISSION_UPGRADE = "MISSION_UPGRADE";
    static constexpr std::string_view MISSION_REPLAY = "MISSION_REPLAY";
    static constexpr std::string_view MISSION_NEXT = "MISSION_NEXT";
    static constexpr std::string_view FAST_MATCH = "FAST_MATCH";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the toggle buttons' looks; the weapon categories go by their names.
struct ToggleButtonStyleName {
    // Follows the common rule that identifier and text are equal, unlike the weapon categories
    // right after it. Code that lists this table must read the value and not the name, because the
    // same table mixes both kinds.
    static constexpr std::string_view WEAPONS_TITLE = "WEAPONS_TITLE";
    // The seven category texts are lower case and drop the W_CAT_ prefix, so a category's own name
    // can be used directly as the style text. The lookup still takes the identifier:
    // "W_CAT_PISTOL" gives "pistol", while "pistol" itself is not an identifier and gives none.
    // String views compare case-sensitively, so "Pistol" is a different text.
    static constexpr std::string_view W_CAT_PISTOL = "pistol";
    static constexpr std::string_view W_CAT_SMG = "smg";
    static constexpr std::string_view W_CAT_SHOTGUN = "shotgun";
    static constexpr std::string_view W_CAT_RIFLE = "rifle";
    static constexpr std::string_view W_CAT_SNIPER = "sniper";
    static constexpr std::string_view W_CAT_ROCKET = "rocket";
    // A category added without a constant of its own has no toggle look in this table. A new one
    // needs its exact category name as the text and also a place in what all returns, since the
    // language does not list a struct's static members by itself.
    static constexpr std::string_view W_CAT_HEAVY = "heavy";
    static constexpr std::string_view SMILES = "SMILES";
    static constexpr std::string_view DEFAULT_PICKER_LIST = "DEFAULT_PICKER_LIST";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the toggle switches' looks, on and off, plain and small.
struct ToggleSwitchStyleName {
    // The size suffix follows the state: on and small is "SETTINGS_SWITCH_ON_SMALL", not
    // "SETTINGS_SWITCH_SMALL_ON". Normal size has no suffix, so the small text is the normal one
    // with "_SMALL" added. A switch needs the on and off texts of the same size, and nothing here
    // checks that they were paired correctly.
    static constexpr std::string_view SETTINGS_SWITCH_ON = "SETTINGS_SWITCH_ON";
    static constexpr std::string_view SETTINGS_SWITCH_OFF = "SETTINGS_SWITCH_OFF";
    static constexpr std::string_view SETTINGS_SWITCH_ON_SMALL = "SETTINGS_SWITCH_ON_SMALL";
    static constexpr std::string_view SETTINGS_SWITCH_OFF_SMALL = "SETTINGS_SWITCH_OFF_SMALL";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the labels' looks; six constants carry another text.
struct LabelStyleName {
    // Like the other constants, this is a view of a string literal. Literals live until the
    // program ends, so copies of the view may be stored freely without keeping anything alive.
    // Being constexpr, it is also ready before any dynamic initialisation and may be used by other
    // static objects.
    static constexpr std::string_view WEAPON_LIST_ITEM_MAGAZINE_AMMO = "WEAPON_LIST_ITEM_MAGAZINE_AMMO";
    static constexpr std::string_view WEAPON_LIST_ITEM_FREE_AMMO = "WEAPON_LIST_ITEM_FREE_AMMO";
    static constexpr std::string_view GRENADE_COUNT = "GRENADE_COUNT";
    static constexpr std::string_view ROOM_SCORE = "ROOM_SCORE";
    // Score limits exist for TDM, ELM and CTF. There is none for DM, although the layout group
    // table has GAME_TYPE_DM, so building the name from a game type fails for that one:
    // "DM_SCORE_LIMIT" is not in the table.
    static constexpr std::string_view TDM_SCORE_LIMIT = "TDM_SCORE_LIMIT";
    static constexpr std::string_view ELM_SCORE_LIMIT = "ELM_SCORE_LIMIT";
    static constexpr std::string_view CTF_SCORE_LIMIT = "CTF_SCORE_LIMIT";
    // The place column has the three states but no red or blue variant, so a row in a team colour
    // takes "SCORE_LIST_PLACE_SELECTED" for its place beside "SCORE_LIST_RED_SELECTED" for other
    // cells. The header below has one look and no states.
    static constexpr std::string_view SCORE_LIST_PLACE = "SCORE_LIST_PLACE";
    static constexpr std::string_view SCORE_LIST_PLACE_SELECTED = "SCORE_LIST_PLACE_SELECTED";
    static constexpr std::string_view SCORE_LIST_PLACE_DISABLED = "SCORE_LIST_PLACE_DISABLED";
    static constexpr std::string_view SCORE_LIST_HEADER = "SCORE_LIST_HEADER";
    static constexpr std::string_view SCORE_LIST_DEFAULT = "SCORE_LIST_DEFAULT";
    static constexpr std::string_view SCORE_LIST_DEFAULT_SELECTED = "SCORE_LIST_DEFAULT_SELECTED";
    static constexpr std::string_view SCORE_LIST_DEFAULT_DISABLED = "SCORE_LIST_DEFAULT_DISABLED";
    // The state follows the colour directly. The matching button texts have NICKNAME in between,
    // so one row needs two different texts for the same colour and state:
    // "SCORE_LIST_RED_DISABLED" for labels and "SCORE_LIST_RED_NICKNAME_DISABLED" for the button.
    static constexpr std::string_view SCORE_LIST_RED = "SCORE_LIST_RED";
    static constexpr std::string_view SCORE_LIST_RED_SELECTED = "SCORE_LIST_RED_SELECTED";
    static constexpr std::string_view SCORE_LIST_RED_DISABLED = "SCORE_LIST_RED_DISABLED";
    static constexpr std::string_view SCORE_LIST_BLUE = "SCORE_LIST_BLUE";
    static constexpr std::string_view SCORE_LIST_BLUE_SELECTED = "SCORE_LIST_BLUE_SELECTED";
    static constexpr std::string_view SCORE_LIST_BLUE_DISABLED = "SCORE_LIST_BLUE_DISABLED";
    static constexpr std::string_view INGAME_NICK = "INGAME_NICK";
    static constexpr std::string_view INGAME_KILL_STREAK = "INGAME_KILL_STREAK";
    // Only negative and positive have a look. A value of exactly zero has no constant of its own,
    // so whoever picks by sign must decide which side zero falls on.
    static constexpr std::string_view NEGATIVE_VALUE = "NEGATIVE_VALUE";
    static constexpr std::string_view POSITIVE_VALUE = "POSITIVE_VALUE";
    // The three log texts appear again in LayoutGroupStyleName, so one text can style both the log
    // line's label and the group around it. Changing a text in one struct alone would break that
    // match. LOG_LEFT is the counterpart of LOG_JOINED and not a direction; there is no LOG_RIGHT.
    static constexpr std::string_view LOG_JOINED = "LOG_JOINED";
    static constexpr std::string_view LOG_LEFT = "LOG_LEFT";
    static constexpr std::string_view LOG_DEFAULT = "LOG_DEFAULT";
    static constexpr std::string_view WINNER_TITLE = "WINNER_TITLE";
    // The case without a winning side has its own text instead of a plain "WINNER_TEXT", which
    // does not exist. A caller has to choose among three: not specified, blue or red.
    static constexpr std::string_view WINNER_TEXT_NOT_SPECIFIED = "WINNER_TEXT_NOT_SPECIFIED";
    static constexpr std::string_view WINNER_TEXT_BLUE = "WINNER_TEXT_BLUE";
    static constexpr std::string_view WINNER_TEXT_RED = "WINNER_TEXT_RED";
    static constexpr std::string_view ROUND_RESTART_LABEL = "ROUND_RESTART_LABEL";
    static constexpr std::string_view ROUND_RESTART_TIME = "ROUND_RESTART_TIME";
    static constexpr std::string_view SUMMARY_PLACE = "SUMMARY_PLACE";
    static constexpr std::string_view SUMMARY_EXP = "SUMMARY_EXP";
    static constexpr std::string_view SUMMARY_COINS = "SUMMARY_COINS";
    static constexpr std::string_view SUMMARY_CASH = "SUMMARY_CASH";
    // The label and value of the level are separate looks, and the layout group table holds the
    // bare "SUMMARY_LEVEL". The three texts differ, so the group's text cannot be passed on to its
    // labels.
    static constexpr std::string_view SUMMARY_LEVEL_LABEL = "SUMMARY_LEVEL_LABEL";
    static constexpr std::string_view SUMMARY_LEVEL_VALUE = "SUMMARY_LEVEL_VALUE";
    static constexpr std::string_view SUMMARY_TOTAL_EXP = "SUMMARY_TOTAL_EXP";
    static constexpr std::string_view SUMMARY_REWARD_TYPE = "SUMMARY_REWARD_TYPE";
    static constexpr std::string_view GRID_SUMMARY_TOGGLE = "GRID_SUMMARY_TOGGLE";
    // Coins, cash and exp are also layout group texts, so one text serves the label and its group.
    // FULL and ACTIVE_POWER_UP exist for labels only, and FLYING_LABEL_WEAPON_UPGRADE for layout
    // groups only; passing those across the two classes finds nothing.
    static constexpr std::string_view FLYING_LABEL_COINS = "FLYING_LABEL_COINS";
    static constexpr std::string_view FLYING_LABEL_CASH = "FLYING_LABEL_CASH";
    static constexpr std::string_view FLYING_LABEL_EXP = "FLYING_LABEL_EXP";
    static constexpr std::string_view FLYING_LABEL_FULL = "FLYING_LABEL_FULL";
    static constexpr std::string_view FLYING_LABEL_ACTIVE_POWER_UP = "FLYING_LABEL_ACTIVE_POWER_UP";
    static constexpr std::string_view MAIN_MENU_SUB = "MAIN_MENU_SUB";
    static constexpr std::string_view MAIN_MENU_NEW = "MAIN_MENU_NEW";
    static constexpr std::string_view NO_NET_HEADER = "NO_NET_HEADER";
    static constexpr std::string_view POPUP_TITLE = "POPUP_TITLE";
    // Normal size is the plain text and only the small size has a suffix. The contest popup values
    // further down name both sizes, BIG and SMALL, and have no plain form.
    static constexpr std::string_view ALERT_TEXT = "ALERT_TEXT";
    static constexpr std::string_view ALERT_TEXT_SMALL = "ALERT_TEXT_SMALL";
    static constexpr std::string_view GUI_SCREEN_MONEY_AMOUNT = "GUI_SCREEN_MONEY_AMOUNT";
    static constexpr std::string_view GUI_SCREEN_SUB_HEADER = "GUI_SCREEN_SUB_HEADER";
    static constexpr std::string_view MISSIONS_SCREEN_SUB_HEADER = "MISSIONS_SCREEN_SUB_HEADER";
    static constexpr std::string_view GUI_SCREEN_TITLE = "GUI_SCREEN_TITLE";
    static constexpr std::string_view CHAT_CLOUD = "CHAT_CLOUD";
    // These four are the plainest case of text and identifier differing: lookup("GAME_TYPE_TOP")
    // gives "MOD_TOP", while lookup("MOD_TOP") gives none, because the key is the identifier.
    // Compare a control's style name with the constant, not with the identifier written out as a
    // string.
    static constexpr std::string_view GAME_TYPE_TOP = "MOD_TOP";
    static constexpr std::string_view GAME_TYPE_MIDDLE = "MOD_MIDDLE";
    // LayoutGroupStyleName has a constant with the same identifier but the text
    // "GAME_TYPE_BOTTOM". Here the struct changes the text itself and not just the look, so the
    // label's "MOD_BOTTOM" must not be given to a layout group.
    static constexpr std::string_view GAME_TYPE_BOTTOM = "MOD_BOTTOM";
    static constexpr std::string_view GAME_TYPE_NO_INFO = "MOD_NO_INFO";
    // The text equals the identifier again, so the GAME_TYPE_ to MOD_ change covers just the four
    // constants above. Replacing the prefix mechanically would yield "MOD_LOCK", which is not in
    // the table.
    static constexpr std::string_view GAME_TYPE_LOCK = "GAME_TYPE_LOCK";
    static constexpr std::string_view MAP_SELECTOR_ITEM = "MAP_SELECTOR_ITEM";
    static constexpr std::string_view MAP_SELECTOR_ITEM_SELECTED = "MAP_SELECTOR_ITEM_SELECTED";
    static constexpr std::string_view WEAPON_LIST_ITEM_NAME = "WEAPON_LIST_ITEM_NAME";
    // The text says more than the identifier: the constant WEAPON_LIST_ITEM_INFO stands for
    // "WEAPON_LIST_ITEM_UPGRADE_AVAILABLE". A search for the text's words among the identifiers
    // does not find it, so search the values when tracing a style back to its constant.
    static constexpr std::string_view WEAPON_LIST_ITEM_INFO = "WEAPON_LIST_ITEM_UPGRADE_AVAILABLE";
    static constexpr std::string_view WEAPON_INVENTORY_INFO = "WEAPON_INVENTORY_INFO";
    static constexpr std::string_view PROFILE_NICK = "PROFILE_NICK";
    static constexpr std::string_view PROFILE_LEVEL_LABEL = "PROFILE_LEVEL_LABEL";
    static constexpr std::string_view PROFILE_LEVEL_VALUE = "PROFILE_LEVEL_VALUE";
    // Level zero has its own look. The choice between the two is left to the caller: a level of 0
    // takes "WEAPON_SELECTED_LEVEL_ZERO" and other levels the plain text, since a constant cannot
    // look at the number shown.
    static constexpr std::string_view WEAPON_SELECTED_LEVEL = "WEAPON_SELECTED_LEVEL";
    static constexpr std::string_view WEAPON_SELECTED_LEVEL_ZERO = "WEAPON_SELECTED_LEVEL_ZERO";
    static constexpr std::string_view WEAPON_SELECTED_NAME = "WEAPON_SELECTED_NAME";
    static constexpr std::string_view WEAPON_SELECTED_NO_SKILLS = "WEAPON_SELECTED_NO_SKILLS";
    static constexpr std::string_view WEAPON_SELECTED_FULL_PRICE = "WEAPON_SELECTED_FULL_PRICE";
    static constexpr std::string_view MIN_SKILL = "MIN_SKILL";
    static constexpr std::string_view USER_SKILL = "USER_SKILL";
    static constexpr std::string_view SKILL_NAME = "SKILL_NAME";
    static constexpr std::string_view SELL_POPUP_TEXT = "SELL_POPUP_TEXT";
    static constexpr std::string_view SELL_POPUP_PRICE_SILVER = "SELL_POPUP_PRICE_SILVER";
    static constexpr std::string_view SELL_POPUP_PRICE_GOLD = "SELL_POPUP_PRICE_GOLD";
    static constexpr std::string_view WEAPON_SPEC_UPGRADE_POINTS = "WEAPON_SPEC_UPGRADE_POINTS";
    // The value comes in green or black and there is no plain "WEAPON_SPEC_UPGRADE_POINTS_VALUE",
    // so a colour must be chosen. The text without VALUE, one constant earlier, is a look of its
    // own and not a default for these two.
    static constexpr std::string_view WEAPON_SPEC_UPGRADE_POINTS_VALUE_GREEN = "WEAPON_SPEC_UPGRADE_POINTS_VALUE_GREEN";
    static constexpr std::string_view WEAPON_SPEC_UPGRADE_POINTS_VALUE_BLACK = "WEAPON_SPEC_UPGRADE_POINTS_VALUE_BLACK";
    static constexpr std::string_view WEAPON_SPEC_KILLS_VALUE = "WEAPON_SPEC_KILLS_VALUE";
    static constexpr std::string_view WEAPON_SPEC_PROPERTY_VALUE = "WEAPON_SPEC_PROPERTY_VALUE";
    static constexpr std::string_view WEAPON_SPEC_PROPERTY_NAME = "WEAPON_SPEC_PROPERTY_NAME";
    static constexpr std::string_view WEAPON_SPEC_RELOAD_VALUE = "WEAPON_SPEC_RELOAD_VALUE";
    static constexpr std::string_view WEAPON_SPEC_CAPACITY_VALUE = "WEAPON_SPEC_CAPACITY_VALUE";
    static constexpr std::string_view MATCH_POINT = "MATCH_POINT";
    static constexpr std::string_view SKILL_POINTS = "SKILL_POINTS";
    static constexpr std::string_view SKILL_INC_DEC_NAME = "SKILL_INC_DEC_NAME";
    static constexpr std::string_view SKILL_INC_DEC_LEVEL_LABEL = "SKILL_INC_DEC_LEVEL_LABEL";
    static constexpr std::string_view SKILL_INC_DEC_LEVEL_VALUE = "SKILL_INC_DEC_LEVEL_VALUE";
    // Value and name are styled separately and each has a selected form, so selecting an item
    // means changing both labels; changing one leaves the item half in each state. The bare
    // "SKILL_ITEM" is the group's text in LayoutGroupStyleName and has no selected form there.
    static constexpr std::string_view SKILL_ITEM_VALUE = "SKILL_ITEM_VALUE";
    static constexpr std::string_view SKILL_ITEM_VALUE_SELECTED = "SKILL_ITEM_VALUE_SELECTED";
    static constexpr std::string_view SKILL_ITEM_NAME = "SKILL_ITEM_NAME";
    static constexpr std::string_view SKILL_ITEM_NAME_SELECTED = "SKILL_ITEM_NAME_SELECTED";
    static constexpr std::string_view SKILL_SELECTED_DESCRIPTION = "SKILL_SELECTED_DESCRIPTION";
    static constexpr std::string_view SKILL_FOOTER_VALUE = "SKILL_FOOTER_VALUE";
    static constexpr std::string_view SKILL_FOOTER_NAME = "SKILL_FOOTER_NAME";
    static constexpr std::string_view SKILL_INFO_TEXT = "SKILL_INFO_TEXT";
    static constexpr std::string_view SKILL_INFO = "SKILL_INFO";
    static constexpr std::string_view SKILL_CURRENT_PROGRESS = "SKILL_CURRENT_PROGRESS";
    static constexpr std::string_view SKILL_LEVEL_VALUE = "SKILL_LEVEL_VALUE";
    static constexpr std::string_view SKILL_SNACKBAR_LIST = "SKILL_SNACKBAR_LIST";
    static constexpr std::string_view WEAPON_LIST_NO_SHOP_ITEMS_TITLE = "WEAPON_LIST_NO_SHOP_ITEMS_TITLE";
    static constexpr std::string_view WEAPON_LIST_NO_SHOP_ITEMS_TEXT = "WEAPON_LIST_NO_SHOP_ITEMS_TEXT";
    static constexpr std::string_view WEAPON_LIST_NO_SHOP_ITEMS_FOOTER = "WEAPON_LIST_NO_SHOP_ITEMS_FOOTER";
    static constexpr std::string_view SETTINGS_BUTTON_STATE = "SETTINGS_BUTTON_STATE";
    static constexpr std::string_view SETTINGS_LABEL_TEXT = "SETTINGS_LABEL_TEXT";
    static constexpr std::string_view SETTINGS_LABEL_NICK = "SETTINGS_LABEL_NICK";
    static constexpr std::string_view SETTINGS_PROFILE_ID = "SETTINGS_PROFILE_ID";
    static constexpr std::string_view CLOTHES_CATEGORY_NAME = "CLOTHES_CATEGORY_NAME";
    static constexpr std::string_view CLOTHES_INFO = "CLOTHES_INFO";
    static constexpr std::string_view CLOTHES_ITEM_PRICE = "CLOTHES_ITEM_PRICE";
    static constexpr std::string_view CLOTHES_ITEM_PRICE_SELECTED = "CLOTHES_ITEM_PRICE_SELECTED";
    // The empty clothes list has one text look and two titles, for shop and for inventory. The
    // weapon list instead has title, text and footer under NO_SHOP_ITEMS, so replacing WEAPON with
    // CLOTHES does not always give a constant: "CLOTHES_LIST_NO_SHOP_ITEMS_TEXT" does not exist.
    static constexpr std::string_view CLOTHES_LIST_NO_ITEMS_TEXT = "CLOTHES_LIST_NO_ITEMS_TEXT";
    static constexpr std::string_view CLOTHES_LIST_NO_SHOP_ITEMS_TITLE = "CLOTHES_LIST_NO_SHOP_ITEMS_TITLE";
    static constexpr std::string_view CLOTHES_LIST_NO_INV_ITEMS_TITLE = "CLOTHES_LIST_NO_INV_ITEMS_TITLE";
    static constexpr std::string_view SHOP_LIST_ITEM_MONEY_VALUE = "SHOP_LIST_ITEM_MONEY_VALUE";
    static constexpr std::string_view SHOP_LIST_ITEM_INFO = "SHOP_LIST_ITEM_INFO";
    static constexpr std::string_view SHOP_LIST_ITEM_WATCH = "SHOP_LIST_ITEM_WATCH";
    static constexpr std::string_view SHOP_LIST_ITEM_PRICE = "SHOP_LIST_ITEM_PRICE";
    static constexpr std::string_view SHOP_LIST_ITEM_BEST = "SHOP_LIST_ITEM_BEST";
    static constexpr std::string_view SHOP_REMOVE_ADS_TITLE = "SHOP_REMOVE_ADS_TITLE";
    static constexpr std::string_view SHOP_REMOVE_ADS_TEXT = "SHOP_REMOVE_ADS_TEXY";
    static constexpr std::string_view HINT = "HINT";
    static constexpr std::string_view LOCALE = "LOCALE";
    static constexpr std::string_view ACH_NAME = "ACH_NAME";
    // ProgressBarStyleName carries the same text for the bar's skin. Label and bar can thus be
    // given one text, and each still gets the look of its own class.
    static constexpr std::string_view ACH_PROGRESS = "ACH_PROGRESS";
    static constexpr std::string_view ACH_DESC = "ACH_DESC";
    static constexpr std::string_view ACH_COINS_VALUE = "ACH_COINS_VALUE";
    static constexpr std::string_view ACH_GOT_REWARD = "ACH_GOT_REWARD";
    static constexpr std::string_view MIGRATION_HEADING = "MIGRATION_HEADING";
    static constexpr std::string_view MIGRATION_MESSAGE = "MIGRATION_MESSAGE";
    static constexpr std::string_view MIGRATION_DELETE_MESSAGE = "MIGRATION_DELETE_MESSAGE";
    static constexpr std::string_view CHAT_USER_LIST_NAME = "CHAT_USER_LIST_NAME";
    static constexpr std::string_view CHAT_USER_LIST_LEVEL = "CHAT_USER_LIST_LEVEL";
    static constexpr std::string_view CHAT_IN_CHAT_LABEL = "CHAT_IN_CHAT_LABEL";
    static constexpr std::string_view CHAT_NICKNAME_LABEL = "CHAT_NICKNAME_LABEL";
    static constexpr std::string_view CHAT_INGAME_EVENT_NICKNAME_LABEL = "CHAT_INGAME_EVENT_NICKNAME_LABEL";
    static constexpr std::string_view CHAT_INGAME_PLAY_BUTTON_LABEL = "CHAT_INGAME_PLAY_BUTTON_LABEL";
    static constexpr std::string_view CHAT_TOGGLE_SETTINGS_LABEL = "CHAT_TOGGLE_SETTINGS_LABEL";
    static constexpr std::string_view CHAT_SETTINGS_INFO_LABEL = "CHAT_SETTINGS_INFO_LABEL";
    static constexpr std::string_view CHAT_MESSAGE = "CHAT_MESSAGE";
    static constexpr std::string_view CHAT_MESSAGE_TIME = "CHAT_MESSAGE_TIME";
    static constexpr std::string_view CHAT_INGAME_EVENT = "CHAT_INGAME_EVENT";
    // The unselected state is written out here, while CLOTHES_ITEM_PRICE and SKILL_ITEM_VALUE
    // leave it without a suffix. Dropping "_SELECTED" gives "ARMOR_POINTS", which is not in the
    // table.
    static constexpr std::string_view ARMOR_POINTS_UNSELECTED = "ARMOR_POINTS_UNSELECTED";
    static constexpr std::string_view ARMOR_POINTS_SELECTED = "ARMOR_POINTS_SELECTED";
    static constexpr std::string_view PROFILE_PROPERTY = "PROFILE_PROPERTY";
    static constexpr std::string_view ARTIFACT_NAME = "ARTIFACT_NAME";
    // Two numbered looks starting at 1, as with the button table's INGAME_CONTROLS_TOGGLE pair.
    // The number is part of the text and has to be converted if the caller counts from 0.
    static constexpr std::string_view SYSTEM_RESTART_TIMER_1 = "SYSTEM_RESTART_TIMER_1";
    static constexpr std::string_view SYSTEM_RESTART_TIMER_2 = "SYSTEM_RESTART_TIMER_2";
    static constexpr std::string_view WIZARD_MESSAGE = "WIZARD_MESSAGE";
    // The labels of a daily item begin with "DAILY_ITEM_", but the group that stands for an item
    // is "DAILY_PRIZE_ITEM" in the layout table. A shared prefix cannot be assumed when looking
    // for the parts that belong together.
    static constexpr std::string_view DAILY_ITEM_DAY_LABEL = "DAILY_ITEM_DAY_LABEL";
    static constexpr std::string_view DAILY_ITEM_VALUE_LABEL = "DAILY_ITEM_VALUE_LABEL";
    static constexpr std::string_view DAILY_PRIZE_TITLE = "DAILY_PRIZE_TITLE";
    static constexpr std::string_view DAILY_PRIZE_CURRENT_TITLE = "DAILY_PRIZE_CURRENT_TITLE";
    static constexpr std::string_view DAILY_PRIZE_REWARD_VALUE = "DAILY_PRIZE_REWARD_VALUE";
    static constexpr std::string_view STARTER_PACK = "STARTER_PACK";
    static constexpr std::string_view GRIZZLY_PACK = "GRIZZLY_PACK";
    static constexpr std::string_view SPECIAL_OFFER_LABEL = "SPECIAL_OFFER_LABEL";
    static constexpr std::string_view SPECIAL_OFFER_OLD_PRICE = "SPECIAL_OFFER_OLD_PRICE";
    static constexpr std::string_view SPECIAL_OFFER_ICON_TIME = "SPECIAL_OFFER_ICON_TIME";
    static constexpr std::string_view DISCOUNT_TIME_LEFT = "DISCOUNT_TIME_LEFT";
    static constexpr std::string_view DISCOUNT_UNIT_COUNT = "DISCOUNT_UNIT_COUNT";
    static constexpr std::string_view CONTEST_MAP_NAME = "CONTEST_MAP_NAME";
    static constexpr std::string_view CONTEST_COUNT = "CONTEST_COUNT";
    static constexpr std::string_view CONTEST_READY = "CONTEST_READY";
    static constexpr std::string_view CONTEST_GAME_TYPE = "CONTEST_GAME_TYPE";
    static constexpr std::string_view CONTEST_REWARD = "CONTEST_REWARD";
    static constexpr std::string_view CONTEST_CREATE = "CONTEST_CREATE";
    static constexpr std::string_view CONTEST_POPUP_TITLE = "CONTEST_POPUP_TITLE";
    // Both sizes are named, so neither is the default; asking for "CONTEST_POPUP_VALUE" finds
    // nothing. This differs from ALERT_TEXT, where the name without a suffix is itself a look.
    static constexpr std::string_view CONTEST_POPUP_VALUE_BIG = "CONTEST_POPUP_VALUE_BIG";
    static constexpr std::string_view CONTEST_POPUP_VALUE_SMALL = "CONTEST_POPUP_VALUE_SMALL";
    static constexpr std::string_view WARMUP_TITLE = "WARMUP_TITLE";
    static constexpr std::string_view WARMUP_INFO = "WARMUP_INFO";
    static constexpr std::string_view MISC_BUTTON_LABEL = "MISC_BUTTON_LABEL";
    static constexpr std::string_view REWARDED_AD_MISC = "REWARDED_AD_MISC";
    static constexpr std::string_view PROFILE_CARD_BONUS_TITLE = "PROFILE_CARD_BONUS_TITLE";
    static constexpr std::string_view PROFILE_CARD_BONUS_TEXT = "PROFILE_CARD_BONUS_TEXT";
    static constexpr std::string_view PROFILE_CARD_NICK = "PROFILE_CARD_NICK";
    static constexpr std::string_view PROFILE_CARD_LEVEL = "PROFILE_CARD_LEVEL";
    static constexpr std::string_view PROFILE_CARD_TITLE = "PROFILE_CARD_TITLE";
    static constexpr std::string_view PROFILE_CARD_STAT_LABEL = "PROFILE_CARD_STAT_LABEL";
    static constexpr std::string_view PROFILE_CARD_STAT_VALUE = "PROFILE_CARD_STAT_VALUE";
    static constexpr std::string_view PROFILE_CARD_SKILL_LABEL = "PROFILE_CARD_SKILL_LABEL";
    static constexpr std::string_view PROFILE_CARD_SKILL_VALUE = "PROFILE_CARD_SKILL_VALUE";
    static constexpr std::string_view ELM_ROUNDS = "ELM_ROUNDS";
    // The timer has a plain and a red look and no blue one. The red text starts with the whole
    // plain text, so a prefix test cannot tell them apart.
    static constexpr std::string_view SUB_ROUND_TIMER = "SUB_ROUND_TIMER";
    static constexpr std::string_view SUB_ROUND_TIMER_RED = "SUB_ROUND_TIMER_RED";
    static constexpr std::string_view SUB_ROUND_STARTED_INFO = "SUB_ROUND_STARTED_INFO";
    static constexpr std::string_view SUB_ROUND_FINISHED_INFO = "SUB_ROUND_FINISHED_INFO";
    static constexpr std::string_view SUB_ROUND_WINNER_INFO = "SUB_ROUND_WINNER_INFO";
    static constexpr std::string_view ZERO_ZONE_DESCRIPTION = "ZERO_ZONE_DESCRIPTION";
    static constexpr std::string_view MISSION_SUCCESS = "MISSION_SUCCESS";
    static constexpr std::string_view MISSION_FAILED = "MISSION_FAILED";
    static constexpr std::string_view MISSION_PROGRESS_OR_REWARD = "MISSION_PROGRESS_OR_REWARD";
    static constexpr std::string_view MISSION_PROGRESS_VALUE = "MISSION_PROGRESS_VALUE";
    static constexpr std::string_view MISSION_REWARD_GAINED = "MISSION_REWARD_GAINED";
    static constexpr std::string_view MISSION_INFO_TOP = "MISSION_INFO_TOP";
    static constexpr std::string_view MISSION_INFO_BOTTOM = "MISSION_INFO_BOTTOM";
    static constexpr std::string_view MISSION_INFO_HINT = "MISSION_INFO_HINT";
    static constexpr std::string_view MISSION_NAME = "MISSION_NAME";
    static constexpr std::string_view MISSION_DESC = "MISSION_DESC";
    static constexpr std::string_view MISSION_ITEM_INDEX = "MISSION_ITEM_INDEX";
    static constexpr std::string_view MISSION_CHAPTER = "MISSION_CHAPTER";
    // The text alone is a label look and also the beginning of the exp and reward value texts
    // below. The group's counterpart has another ending, "MISSION_INFO_CONTAINER", and is found in
    // the layout table only.
    static constexpr std::string_view MISSION_INFO_POPUP = "MISSION_INFO_POPUP";
    static constexpr std::string_view MISSION_INFO_POPUP_EXP_VALUE = "MISSION_INFO_POPUP_EXP_VALUE";
    static constexpr std::string_view MISSION_INFO_POPUP_REWARD_VALUE = "MISSION_INFO_POPUP_REWARD_VALUE";
    static constexpr std::string_view MISSION_SPECIAL_REWARD_NEW = "MISSION_SPECIAL_REWARD_NEW";
    static constexpr std::string_view MISSION_SPECIAL_REWARD_TITLE = "MISSION_SPECIAL_REWARD_TITLE";
    static constexpr std::string_view MISSION_SPECIAL_REWARD_DESC = "MISSION_SPECIAL_REWARD_DESC";
    static constexpr std::string_view AIM_ASSIST = "AIM_ASSIST";
    static constexpr std::string_view ENABLE_BOTS = "ENABLE_BOTS";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the layout groups with a look of their own (any other name is a texture path).
struct LayoutGroupStyleName {
    // Because any name outside this table counts as a texture path, a misspelled text is not
    // recognised as a mistake: "GROUP_DM_PLAT" would be treated as a path. Use the constants and
    // not literals typed by hand. Text and identifier are equal throughout this table, so looking
    // up a style text here also tells whether it is a named look; the label table does not allow
    // that.
    static constexpr std::string_view GROUP_DM_PLATE = "GROUP_DM_PLATE";
    static constexpr std::string_view GROUP_TDM_PLATE = "GROUP_TDM_PLATE";
    static constexpr std::string_view SCORE_LIST_CONTAINER = "SCORE_LIST_CONTAINER";
    static constexpr std::string_view SUMMARY_LIST_CONTAINER = "SUMMARY_LIST_CONTAINER";
    static constexpr std::string_view MISSION_INFO_CONTAINER = "MISSION_INFO_CONTAINER";
    static constexpr std::string_view HEALTH_BG = "HEALTH_BG";
    // Red and blue are the two fills and HEALTH_BG is a separate text, so a health display that
    // changes sides swaps the colour's name and keeps the background's. There is no look for a
    // side that is neither.
    static constexpr std::string_view HEALTH_RED = "HEALTH_RED";
    static constexpr std::string_view HEALTH_BLUE = "HEALTH_BLUE";
    // These bars are styled as layout groups, despite the ending BAR. Asking ProgressBarStyleName
    // for "ARMOR_BAR" or "RELOAD_BAR" finds nothing; the control class decides the struct, not the
    // word in the name.
    static constexpr std::string_view ARMOR_BAR = "ARMOR_BAR";
    static constexpr std::string_view RELOAD_BAR = "RELOAD_BAR";
    static constexpr std::string_view LOG_JOINED = "LOG_JOINED";
    static constexpr std::string_view LOG_LEFT = "LOG_LEFT";
    static constexpr std::string_view LOG_DEFAULT = "LOG_DEFAULT";
    static constexpr std::string_view ROUND_START_INFO = "ROUND_START_INFO";
    static constexpr std::string_view NEXT_SUB_ROUND = "NEXT_SUB_ROUND";
    static constexpr std::string_view SUMMARY_LEVEL = "SUMMARY_LEVEL";
    static constexpr std::string_view FLYING_LABEL_COINS = "FLYING_LABEL_COINS";
    static constexpr std::string_view FLYING_LABEL_CASH = "FLYING_LABEL_CASH";
    static constexpr std::string_view FLYING_LABEL_EXP = "FLYING_LABEL_EXP";
    static constexpr std::string_view FLYING_LABEL_WEAPON_UPGRADE = "FLYING_LABEL_WEAPON_UPGRADE";
    // The text begins with NOT, while the label's constant is NO_NET_HEADER. The two are different
    // strings, so each class needs its own constant and one text cannot be shared between the
    // group and its label as LOG_JOINED can.
    static constexpr std::string_view NOT_NET_HEADER = "NOT_NET_HEADER";
    static constexpr std::string_view POPUP = "POPUP";
    // Gold and silver each have a screen and an in-game version, four texts in all, with the place
    // before the currency: "GUI_INGAME_GOLD". The label table has one "GUI_SCREEN_MONEY_AMOUNT"
    // that does not name a currency.
    static constexpr std::string_view GUI_SCREEN_GOLD = "GUI_SCREEN_GOLD";
    static constexpr std::string_view GUI_INGAME_GOLD = "GUI_INGAME_GOLD";
    static constexpr std::string_view GUI_SCREEN_SILVER = "GUI_SCREEN_SILVER";
    static constexpr std::string_view GUI_INGAME_SILVER = "GUI_INGAME_SILVER";
    // This text and the next one are shared with the label table, so a sub header's group and its
    // label can carry the same name. Keep the two structs in step when changing either.
    static constexpr std::string_view GUI_SCREEN_SUB_HEADER = "GUI_SCREEN_SUB_HEADER";
    static constexpr std::string_view MISSIONS_SCREEN_SUB_HEADER = "MISSIONS_SCREEN_SUB_HEADER";
    static constexpr std::string_view CHAT_GAME_CREATED_MESSAGE = "CHAT_GAME_CREATED_MESSAGE";
    static constexpr std::string_view CHAT_GAME_CONTEST_CREATED_MESSAGE = "CHAT_GAME_CONTEST_CREATED_MESSAGE";
    static constexpr std::string_view CHAT_MESSAGE = "CHAT_MESSAGE";
    static constexpr std::string_view GAME_TYPE_VERSUS = "GAME_TYPE_VERSUS";
    static constexpr std::string_view GAME_TYPE_TUTORIAL = "GAME_TYPE_TUTORIAL";
    static constexpr std::string_view GAME_TYPE_MISSIONS = "GAME_TYPE_MISSIONS";
    // "DM" is contained in "TDM", so testing a text for "DM" matches both this constant and the
    // next. Compare the full "GAME_TYPE_DM".
    static constexpr std::string_view GAME_TYPE_DM = "GAME_TYPE_DM";
    static constexpr std::string_view GAME_TYPE_TDM = "GAME_TYPE_TDM";
    // Stands among the game types but shares its identifier with a label constant whose text is
    // "MOD_BOTTOM". Here the text is "GAME_TYPE_BOTTOM". If the label's text were passed to a
    // group, it would fall outside this table and count as a texture path.
    static constexpr std::string_view GAME_TYPE_BOTTOM = "GAME_TYPE_BOTTOM";
    static constexpr std::string_view GAME_TYPE_ELM = "GAME_TYPE_ELM";
    static constexpr std::string_view GAME_TYPE_CTF = "GAME_TYPE_CTF";
    static constexpr std::string_view MAP_LIST_ITEM = "MAP_LIST_ITEM";
    static constexpr std::string_view MAP_LIST_ITEM_SELECTED = "MAP_LIST_ITEM_SELECTED";
    static constexpr std::string_view PROFILE_SCREEN_TOP = "PROFILE_SCREEN_TOP";
    static constexpr std::string_view ITEM_SELECTED_NO_SKILLS = "ITEM_SELECTED_NO_SKILLS";
    static constexpr std::string_view SKILL_ITEM = "SKILL_ITEM";
    static constexpr std::string_view ITEM_UNLOCKED_SNACKBAR = "ITEM_UNLOCKED_SNACKBAR";
    // Plain and selected are two whole texts, so marking the current item replaces the group's
    // style name. A name made with another suffix, such as "DAILY_PRIZE_ITEM_DISABLED", would not
    // be in the table and so would count as a texture path.
    static constexpr std::string_view DAILY_PRIZE_ITEM = "DAILY_PRIZE_ITEM";
    static constexpr std::string_view DAILY_PRIZE_ITEM_SELECTED = "DAILY_PRIZE_ITEM_SELECTED";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the progress bars' skins.
struct ProgressBarStyleName {
    // Shares its text with a label constant, while the DIFF text below exists only for bars. A bar
    // and its caption can both be given "SUMMARY_EXP" because each class has its own table.
    static constexpr std::string_view SUMMARY_EXP = "SUMMARY_EXP";
    static constexpr std::string_view SUMMARY_EXP_DIFF = "SUMMARY_EXP_DIFF";
    static constexpr std::string_view PROFILE_EXP = "PROFILE_EXP";
    static constexpr std::string_view WEAPON_SPEC_KILLS = "WEAPON_SPEC_KILLS";
    // The ending BAR makes this text differ from the label's "SKILL_POINTS", unlike SUMMARY_EXP
    // and ACH_PROGRESS, where label and bar use one text. Passing the label's text to this bar
    // would match no constant here.
    static constexpr std::string_view SKILL_POINTS_BAR = "SKILL_POINTS_BAR";
    static constexpr std::string_view ACH_PROGRESS = "ACH_PROGRESS";
    static constexpr std::string_view ACH_PROGRESS_NO = "ACH_PROGRESS_NO";
    // Three grades of condition and one colour, all as full texts with no plain "ARMOR_CONDITION".
    // The table holds no limits between good, average and bad, so the caller must map a condition
    // to one of them and cover the whole range, both ends included.
    static constexpr std::string_view ARMOR_CONDITION_GOOD = "ARMOR_CONDITION_GOOD";
    static constexpr std::string_view ARMOR_CONDITION_AVERAGE = "ARMOR_CONDITION_AVERAGE";
    static constexpr std::string_view ARMOR_CONDITION_BAD = "ARMOR_CONDITION_BAD";
    static constexpr std::string_view ARMOR_CONDITION_WHITE = "ARMOR_CONDITION_WHITE";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the text inputs' looks.
struct TextInputStyleName {
    // The only entry, so all yields a span of one. Callers should still loop over the span and not
    // take its first element, so that they keep working when a second input look is added.
    static constexpr std::string_view CHAT_TEXT_INPUT = "CHAT_TEXT_INPUT";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the list looks.
struct ListStyleName {
    static constexpr std::string_view WEAPON_INGAME = "WEAPON_INGAME";
    // The text is "SCORE_DEFAULT" and not "SCORE_LIST_DEFAULT", which is a label look. The list as
    // a whole and the cells inside it are styled through different structs with different texts.
    static constexpr std::string_view SCORE_DEFAULT = "SCORE_DEFAULT";
    static constexpr std::string_view ACHIEVEMENTS = "ACHIEVEMENTS";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

/// The names of the scroll containers' backgrounds.
struct ScrollContainerStyleName {
    // The plural text belongs to the scroll container alone; the singular SKILL_ texts style
    // buttons, labels and a group. As elsewhere, a new constant is reachable by identifier only
    // once it is also among the entries of this struct's table, so declaration and table have to
    // change together.
    static constexpr std::string_view SKILLS = "SKILLS";
    static constexpr std::string_view ARTIFACTS = "ARTIFACTS";
    /// Every constant in table order.
    static std::span<const StyleNameEntry> all();
    /// The text of a constant given by its identifier; none for an identifier not in the table.
    static std::optional<std::string_view> lookup(std::string_view name);
};

} // namespace mrv
