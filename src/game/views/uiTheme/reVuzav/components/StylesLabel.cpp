/*
 * Dresses labels from a table whose extra settings are a small text language, parsed each time a
 * look is applied. The keywords in the table are checked at compile time against a list that has
 * to match the parser's branches. Applying a look starts from the label's present style and resets
 * its renderer, markup and wrapping. It then either takes a bitmap renderer and stops, or reads
 * the settings in turn and fetches the font last, once the alignment is known. Both paths put the
 * finished style on the label through one helper.
 */
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

#include "platform/controls/Label.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace mrv {

namespace {

using F = UIFonts;

/// One label look: the font by family (or "bitmap:" and the kind of bitmap text), its authored size and
/// colour, then the other settings, ";"-separated: alignment ("left", "right", "left, top"), "opacity A",
/// "wrap", "width W", "max width W", "padding t/r/b/l", "background \"path\"", "solid background 0xRRGGBB A",
/// "no background", "disabled colour 0xRRGGBB", "system renderer", "HTML" (the client's own templates only),
/// "score-list cell, side padding P[, background \"path\"]".
struct LabelLook {
    // The style name that selects the look. It is also what labelLookNames() lists and what the
    // compile-time check returns for a row it rejects.
    std::string_view name;
    // Decides how the rest of the row is read. With the "bitmap:" form the size, colour and
    // settings are ignored, which is why those rows carry 0, 0 and an empty string.
    std::string_view family;
    double size;
    std::uint32_t color;
    // Items are handled from left to right, and a later one wins where two set the same thing:
    // "opacity" and "system renderer" both choose the renderer, and "padding" and "score-list
    // cell" both set the padding. Only a semicolon ends an item, so commas may stand inside one,
    // as in "left, top".
    std::string_view settings;
};

// clang-format off
constexpr LabelLook labelLooks[] = {
    {"WEAPON_LIST_ITEM_MAGAZINE_AMMO", F::futuraPTBold, 36, 0xFFFFFF, ""},
    {"WEAPON_LIST_ITEM_FREE_AMMO", F::futuraPTMedium, 32, 0xFFFFFF, ""},
    {"GRENADE_COUNT", F::futuraPTMedium, 36, 0xFFFFFF, "background \"Ingame/HUD/grenade-label.png\""},
    {"ROOM_SCORE", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"TDM_SCORE_LIMIT", F::rodchenkoCTT, 24, 0xFFFFFF, ""},
    {"ELM_SCORE_LIMIT", F::rodchenkoCTT, 32, 0xFFFFFF, ""},
    {"CTF_SCORE_LIMIT", F::rodchenkoCTT, 24, 0xFFFFFF, ""},
    {"ELM_ROUNDS", F::futuraPTCondMedium, 20, 0xFFFFFF, "opacity 0.7"},
    {"SUB_ROUND_TIMER", F::rodchenkoCTT, 32, 0xFFFFFF, ""},
    {"SUB_ROUND_TIMER_RED", F::rodchenkoCTT, 32, 0xFF422E, ""},
    {"MATCH_POINT", "bitmap:match point", 0, 0, ""},
    {"AIM_ASSIST", "bitmap:match point", 0, 0, ""},
    {"INGAME_KILL_STREAK", "bitmap:kill streak", 0, 0, ""},
    {"INGAME_NICK", "bitmap:in-game", 0, 0, ""},
    {"NEGATIVE_VALUE", "bitmap:health red", 0, 0, ""},
    {"POSITIVE_VALUE", "bitmap:health green", 0, 0, ""},
    {"FLYING_LABEL_COINS", "bitmap:flying coins", 0, 0, ""},
    {"FLYING_LABEL_CASH", "bitmap:health green", 0, 0, ""},
    {"FLYING_LABEL_EXP", "bitmap:flying experience", 0, 0, ""},
    {"FLYING_LABEL_FULL", F::futuraPTBold, 32, 0x00FF00, ""},
    {"FLYING_LABEL_ACTIVE_POWER_UP", F::futuraPTBold, 32, 0x00FF00, ""},
    {"LOG_DEFAULT", F::futuraPTMedium, 26, 0xFFFFFF, "padding 4/4/4/4"},
    {"LOG_JOINED", F::futuraPTMedium, 26, 0xFFFFFF, "padding 4/-10/4/25"},
    {"LOG_LEFT", F::futuraPTMedium, 26, 0xFFFFFF, "padding 4/-10/4/25"},
    {"MISSION_INFO_TOP", F::rodchenkoCTT, 32, 0xFFFFFF, ""},
    {"MISSION_INFO_BOTTOM", F::futuraPTCondMedium, 20, 0xFFFFFF, "opacity 0.7; padding 0/0/2/0"},
    {"MISSION_INFO_HINT", F::futuraPTMedium, 32, 0xFFFFFF, "background \"Tutorial/hint-bg-52-0-2x56.png\"; padding 0/25/0/35"},
    {"HINT", F::futuraPTMedium, 32, 0xFFFFFF, "padding 0/25/0/35"},
    {"CHAT_CLOUD", F::sysFontStack, 32, 0x000000, "left, top; system renderer; padding 5/15/15/15; wrap; width 120"},
    {"SCORE_LIST_HEADER", F::futuraPTMedium, 32, 0xFFFFFF, "left; opacity 0.7"},
    {"SCORE_LIST_PLACE", F::rodchenkoCTT, 32, 0xFFFFFF, "right; opacity 0.8; score-list cell, side padding 10"},
    {"SCORE_LIST_PLACE_SELECTED", F::rodchenkoCTT, 32, 0xFFFFFF, "right; score-list cell, side padding 10"},
    {"SCORE_LIST_PLACE_DISABLED", F::rodchenkoCTT, 32, 0xFFFFFF, "right; opacity 0.2; score-list cell, side padding 10"},
    {"SCORE_LIST_DEFAULT", F::futuraPTMedium, 32, 0xFFFFFF, "opacity 0.8; score-list cell, side padding 0, background \"Ingame/Scoreboard/dm-bar-2-2-2x2.png\""},
    {"SCORE_LIST_DEFAULT_SELECTED", F::futuraPTMedium, 32, 0xFFFFFF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/dm-bar-me-2-2-2x2.png\""},
    {"SCORE_LIST_DEFAULT_DISABLED", F::futuraPTMedium, 32, 0xFFFFFF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/dm-bar-empty-2-2-2x2.png\""},
    {"SCORE_LIST_RED", F::futuraPTMedium, 32, 0xFFD3CE, "score-list cell, side padding 0, background \"Ingame/Scoreboard/red-bar-2-2-2x2.png\""},
    {"SCORE_LIST_RED_SELECTED", F::futuraPTMedium, 32, 0xFFFFFF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/red-bar-me-2-2-2x2.png\""},
    {"SCORE_LIST_RED_DISABLED", F::futuraPTMedium, 32, 0xFFFFFF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/red-bar-empty-2-2-2x2.png\""},
    {"SCORE_LIST_BLUE", F::futuraPTMedium, 32, 0xD0E6FF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/blue-bar-2-2-2x2.png\""},
    {"SCORE_LIST_BLUE_SELECTED", F::futuraPTMedium, 32, 0xFFFFFF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/blue-bar-me-2-2-2x2.png\""},
    {"SCORE_LIST_BLUE_DISABLED", F::futuraPTMedium, 32, 0xFFFFFF, "score-list cell, side padding 0, background \"Ingame/Scoreboard/blue-bar-empty-2-2-2x2.png\""},
    {"WINNER_TITLE", F::futuraPTMedium, 40, 0xFFFFFF, ""},
    {"WINNER_TEXT_NOT_SPECIFIED", F::rodchenkoCTT, 74, 0xFFFFFF, "background \"Ingame/Winner/dm-winner-bg-44-0-2x88.png\"; padding 5/40/5/40"},
    {"WINNER_TEXT_BLUE", F::rodchenkoCTT, 70, 0xFFFFFF, "background \"Ingame/Winner/blue-winner-bg-44-0-2x88.png\"; padding 5/40/5/40"},
    {"WINNER_TEXT_RED", F::rodchenkoCTT, 70, 0xFFFFFF, "background \"Ingame/Winner/red-winner-bg-44-0-2x88.png\"; padding 5/40/5/40"},
    {"GRID_SUMMARY_TOGGLE", F::rodchenkoCTT, 36, 0xFFFFFF, ""},
    {"ROUND_RESTART_LABEL", F::futuraPTMedium, 36, 0xFFFFFF, "padding 0/5/0/5"},
    {"ROUND_RESTART_TIME", F::rodchenkoCTT, 36, 0xFFD24A, "padding 0/10/0/0"},
    {"SUMMARY_PLACE", F::rodchenkoCTT, 56, 0xFFFFFF, "left"},
    {"SUMMARY_EXP", F::rodchenkoCTT, 68, 0xE7F1FF, "left"},
    {"SUMMARY_COINS", F::rodchenkoCTT, 68, 0xFFBC09, "left; padding 0/10/0/0"},
    {"SUMMARY_CASH", F::rodchenkoCTT, 68, 0x74C600, "left"},
    {"SUMMARY_LEVEL_LABEL", F::futuraPTBook, 32, 0xFFFFFF, "left"},
    {"SUMMARY_LEVEL_VALUE", F::rodchenkoCTT, 32, 0xFFFFFF, "left"},
    {"SUMMARY_TOTAL_EXP", F::futuraPTBook, 32, 0xFFFFFF, "right"},
    {"SUMMARY_REWARD_TYPE", F::futuraPTMedium, 32, 0xB0BCCE, ""},
    {"WARMUP_TITLE", F::rodchenkoCTT, 48, 0xFFFFFF, "background \"Ingame/HUD/warmup-bg-2-0-2x54.png\"; padding 0/5/0/5"},
    {"WARMUP_INFO", F::futuraPTMedium, 36, 0xFFFFFF, ""},
    {"SUB_ROUND_STARTED_INFO", F::rodchenkoCTT, 72, 0xFFFFFF, ""},
    {"SUB_ROUND_FINISHED_INFO", F::futuraPTCondMedium, 46, 0xFFFFFF, "opacity 0.9"},
    {"SUB_ROUND_WINNER_INFO", F::rodchenkoCTT, 72, 0xFFFFFF, ""},
    {"ZERO_ZONE_DESCRIPTION", F::futuraPTCondMedium, 30, 0xFFFFFF, "opacity 0.9; background \"Ingame/Elimination/zero-zone-decription-14-0-2x56.png\"; padding 0/15/0/15"},
    {"MISSION_NAME", F::rodchenkoCTT, 52, 0xFFFFFF, ""},
    {"MISSION_DESC", F::futuraPTMedium, 32, 0xB0BCCE, "padding -5/0/0/0"},
    {"MISSION_SUCCESS", F::rodchenkoCTT, 52, 0xFFB43D, ""},
    {"MISSION_FAILED", F::rodchenkoCTT, 52, 0xFB4100, ""},
    {"MISSION_PROGRESS_OR_REWARD", F::futuraPTMedium, 32, 0xB0BCCE, ""},
    {"MISSION_PROGRESS_VALUE", F::rodchenkoCTT, 80, 0xFFFFFF, ""},
    {"MISSION_REWARD_GAINED", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"MISSION_SPECIAL_REWARD_NEW", F::rodchenkoCTT, 40, 0xFFFFFF, "background \"Ingame/Missions/new-item-badge-2-0-2x66.png\"; padding 5/20/5/20"},
    {"MISSION_SPECIAL_REWARD_TITLE", F::rodchenkoCTT, 46, 0xFFFFFF, "opacity 0.9"},
    {"MISSION_SPECIAL_REWARD_DESC", F::futuraPTMedium, 40, 0xB0BCCE, ""},
    {"GUI_SCREEN_TITLE", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"GUI_SCREEN_SUB_HEADER", F::futuraPTMedium, 36, 0xFFFFFF, ""},
    {"MISSIONS_SCREEN_SUB_HEADER", F::futuraPTMedium, 32, 0xFFFFFF, ""},
    {"GUI_SCREEN_MONEY_AMOUNT", F::rodchenkoCTT, 32, 0xFFFFFF, ""},
    {"SYSTEM_RESTART_TIMER_1", F::futuraPTMedium, 26, 0xFFFFFF, ""},
    {"SYSTEM_RESTART_TIMER_2", F::futuraPTMedium, 26, 0xFF0000, ""},
    {"POPUP_TITLE", F::rodchenkoCTT, 46, 0x000000, ""},
    {"ALERT_TEXT", F::futuraPTMedium, 36, 0x000000, "wrap"},
    {"ALERT_TEXT_SMALL", F::futuraPTMedium, 18, 0x000000, "wrap"},
    {"SELL_POPUP_TEXT", F::futuraPTMedium, 42, 0x000000, "opacity 0.9"},
    {"SELL_POPUP_PRICE_SILVER", F::rodchenkoCTT, 42, 0xFEC64C, ""},
    {"SELL_POPUP_PRICE_GOLD", F::rodchenkoCTT, 42, 0x74C600, ""},
    {"SKILL_NAME", F::futuraPTCondMedium, 42, 0x000000, "disabled colour 0xFB4100"},
    {"MIN_SKILL", F::rodchenkoCTT, 48, 0x000000, "disabled colour 0xFB4100"},
    {"USER_SKILL", F::futuraPTMedium, 32, 0x000000, "disabled colour 0xFB4100"},
    {"MISSION_INFO_POPUP", F::futuraPTMedium, 36, 0x000000, ""},
    {"MISSION_INFO_POPUP_EXP_VALUE", F::rodchenkoCTT, 40, 0xC6CEDA, ""},
    {"MISSION_INFO_POPUP_REWARD_VALUE", F::rodchenkoCTT, 40, 0x343434, ""},
    {"CONTEST_POPUP_TITLE", F::futuraPTMedium, 36, 0x000000, "opacity 0.5"},
    {"CONTEST_POPUP_VALUE_BIG", F::rodchenkoCTT, 60, 0x000000, "opacity 0.9"},
    {"CONTEST_POPUP_VALUE_SMALL", F::rodchenkoCTT, 40, 0x000000, "opacity 0.9"},
    {"WIZARD_MESSAGE", F::futuraPTMedium, 32, 0x000000, "left; padding 20/40/20/20; wrap; max width 300"},
    {"DAILY_ITEM_DAY_LABEL", F::futuraPTMedium, 28, 0xFFFFFF, "opacity 0.9"},
    {"DAILY_ITEM_VALUE_LABEL", F::rodchenkoCTT, 40, 0xFFFFFF, "opacity 0.9"},
    {"DAILY_PRIZE_TITLE", F::rodchenkoCTT, 48, 0xFFFFFF, "opacity 0.9"},
    {"DAILY_PRIZE_CURRENT_TITLE", F::futuraPTMedium, 40, 0xFFFFFF, "opacity 0.9"},
    {"DAILY_PRIZE_REWARD_VALUE", F::futuraPTMedium, 40, 0xFFFFFF, "opacity 0.9"},
    {"SPECIAL_OFFER_LABEL", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"SPECIAL_OFFER_ICON_TIME", F::rodchenkoCTT, 24, 0xFFFFFF, "background \"Bundle/bundle-time-left-bg.png\""},
    {"STARTER_PACK", F::futuraPTCondMedium, 30, 0xED2F2F, ""},
    {"GRIZZLY_PACK", F::futuraPTCondMedium, 30, 0xFFBD4B, ""},
    {"DISCOUNT_TIME_LEFT", F::rodchenkoCTT, 28, 0xFFFFFF, "background \"General/discount-time-left-14-0-2x42.png\"; padding 2/10/2/5"},
    {"DISCOUNT_UNIT_COUNT", F::rodchenkoCTT, 28, 0x000000, "opacity 0.9; no background; padding 0/10/0/0"},
    {"MIGRATION_HEADING", F::rodchenkoCTT, 40, 0x000000, "opacity 0.9"},
    {"MIGRATION_MESSAGE", F::futuraPTMedium, 36, 0x000000, "left; opacity 0.9; wrap"},
    {"MIGRATION_DELETE_MESSAGE", F::futuraPTMedium, 32, 0x9BA4AA, ""},
    {"MAIN_MENU_SUB", F::rodchenkoCTT, 28, 0xFFFFFF, "left; opacity 0.7; disabled colour 0x000000"},
    {"MAIN_MENU_NEW", F::rodchenkoCTT, 36, 0xFFFFFF, ""},
    {"NO_NET_HEADER", F::rodchenkoCTT, 36, 0xFFFFFF, ""},
    {"PROFILE_NICK", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"PROFILE_LEVEL_LABEL", F::futuraPTMedium, 32, 0xFFFFFF, ""},
    {"PROFILE_LEVEL_VALUE", F::rodchenkoCTT, 48, 0xFFCC37, ""},
    {"PROFILE_PROPERTY", F::rodchenkoCTT, 38, 0xFFFFFF, ""},
    {"ARTIFACT_NAME", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"MISC_BUTTON_LABEL", F::rodchenkoCTT, 24, 0xFFFFFF, "background \"Bundle/bundle-time-left-bg.png\""},
    {"REWARDED_AD_MISC", F::rodchenkoCTT, 24, 0xFFFFFF, ""},
    {"PROFILE_CARD_BONUS_TITLE", F::rodchenkoCTT, 36, 0xFFFFFF, "opacity 0.9"},
    {"PROFILE_CARD_BONUS_TEXT", F::futuraPTMedium, 28, 0xFFFFFF, "opacity 0.9; HTML"},
    {"PROFILE_CARD_NICK", F::rodchenkoCTT, 38.4, 0xFFFFFF, "opacity 0.9"},
    {"PROFILE_CARD_LEVEL", F::futuraPTMedium, 28.8, 0xFFFFFF, "opacity 0.7"},
    {"PROFILE_CARD_TITLE", F::futuraPTMedium, 20.8, 0xFFFFFF, "right; opacity 0.7"},
    {"PROFILE_CARD_STAT_LABEL", F::futuraPTCondMedium, 28.8, 0xFFFFFF, "opacity 0.5"},
    {"PROFILE_CARD_STAT_VALUE", F::rodchenkoCTT, 35.2, 0xFFFFFF, "opacity 0.9"},
    {"PROFILE_CARD_SKILL_LABEL", F::futuraPTCondMedium, 28.8, 0xFFFFFF, "opacity 0.5"},
    {"PROFILE_CARD_SKILL_VALUE", F::rodchenkoCTT, 62.4, 0xFFFFFF, "left; opacity 0.9"},
    {"SKILL_POINTS", F::rodchenkoCTT, 32, 0xFFFFFF, ""},
    {"SKILL_INC_DEC_NAME", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"SKILL_INC_DEC_LEVEL_LABEL", F::futuraPTBook, 36, 0x000000, "opacity 0.9"},
    {"SKILL_INC_DEC_LEVEL_VALUE", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"SKILL_ITEM_NAME", F::futuraPTCondMedium, 36, 0xFFFFFF, "opacity 0.7"},
    {"SKILL_ITEM_NAME_SELECTED", F::futuraPTCondMedium, 42, 0x000000, "opacity 0.9"},
    {"SKILL_ITEM_VALUE", F::rodchenkoCTT, 78, 0xFFFFFF, "opacity 0.9"},
    {"SKILL_ITEM_VALUE_SELECTED", F::rodchenkoCTT, 78, 0x000000, "opacity 0.9"},
    {"SKILL_SELECTED_DESCRIPTION", F::futuraBookOblique, 32, 0x000000, "opacity 0.9; wrap"},
    {"SKILL_FOOTER_NAME", F::futuraPTCondMedium, 42, 0x9EADBA, "opacity 0.9"},
    {"SKILL_FOOTER_VALUE", F::rodchenkoCTT, 42, 0x000000, "opacity 0.9"},
    {"SKILL_INFO_TEXT", F::futuraPTMedium, 36, 0x000000, "left; wrap"},
    {"SKILL_INFO", F::futuraPTMedium, 36, 0x000000, "left"},
    {"SKILL_CURRENT_PROGRESS", F::futuraPTBold, 36, 0x000000, ""},
    {"SKILL_LEVEL_VALUE", F::futuraPTBold, 36, 0x000000, ""},
    {"SKILL_SNACKBAR_LIST", F::futuraPTMedium, 36, 0xFFFFFF, "left"},
    {"WEAPON_LIST_ITEM_NAME", F::futuraPTMedium, 28, 0xFFFFFF, "background \"Profile/weapon-name-bg-2-2-2x2.png\""},
    {"WEAPON_LIST_ITEM_UPGRADE_AVAILABLE", F::futuraPTMedium, 28, 0xFFFFFF, ""},
    {"WEAPON_INVENTORY_INFO", F::futuraPTMedium, 32, 0xFFFFFF, ""},
    {"WEAPON_SELECTED_LEVEL", F::rodchenkoCTT, 38, 0xFFFFFF, "background \"Weapons/level-number-bg.png\""},
    {"WEAPON_SELECTED_LEVEL_ZERO", F::rodchenkoCTT, 38, 0xFFFFFF, "background \"Weapons/level-number-bg-0.png\""},
    {"WEAPON_SELECTED_NAME", F::rodchenkoCTT, 38, 0x000000, "opacity 0.9"},
    {"WEAPON_SELECTED_NO_SKILLS", F::futuraPTCondMedium, 40, 0xFFFFFF, ""},
    {"WEAPON_SELECTED_FULL_PRICE", F::rodchenkoCTT, 42, 0x000000, "opacity 0.9"},
    {"WEAPON_SPEC_UPGRADE_POINTS", F::futuraPTCondMedium, 32, 0x94AEC0, ""},
    {"WEAPON_SPEC_UPGRADE_POINTS_VALUE_GREEN", F::rodchenkoCTT, 36, 0x42D146, ""},
    {"WEAPON_SPEC_UPGRADE_POINTS_VALUE_BLACK", F::rodchenkoCTT, 36, 0x000000, ""},
    {"WEAPON_SPEC_KILLS_VALUE", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"WEAPON_SPEC_PROPERTY_VALUE", F::rodchenkoCTT, 66, 0x000000, "opacity 0.9"},
    {"WEAPON_SPEC_PROPERTY_NAME", F::futuraPTCondMedium, 32, 0x94AEC0, ""},
    {"WEAPON_SPEC_RELOAD_VALUE", F::rodchenkoCTT, 42, 0x000000, "opacity 0.9"},
    {"WEAPON_SPEC_CAPACITY_VALUE", F::rodchenkoCTT, 42, 0x000000, "opacity 0.9"},
    {"WEAPON_LIST_NO_SHOP_ITEMS_TITLE", F::rodchenkoCTT, 48, 0x42D146, ""},
    {"WEAPON_LIST_NO_SHOP_ITEMS_TEXT", F::futuraPTMedium, 38, 0x000000, "opacity 0.9"},
    {"WEAPON_LIST_NO_SHOP_ITEMS_FOOTER", F::futuraPTMedium, 40, 0xFFFFFF, "opacity 0.7"},
    {"CLOTHES_CATEGORY_NAME", F::futuraPTMedium, 26, 0xFFFFFF, "solid background 0x000000 0.3"},
    {"CLOTHES_INFO", F::futuraPTMedium, 32, 0x95A3BA, ""},
    {"CLOTHES_ITEM_PRICE", F::rodchenkoCTT, 40, 0x000000, "opacity 0.9"},
    {"CLOTHES_ITEM_PRICE_SELECTED", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"CLOTHES_LIST_NO_ITEMS_TEXT", F::futuraPTMedium, 38, 0x000000, "opacity 0.9; wrap; max width 300"},
    {"CLOTHES_LIST_NO_SHOP_ITEMS_TITLE", F::rodchenkoCTT, 42, 0x42D146, ""},
    {"CLOTHES_LIST_NO_INV_ITEMS_TITLE", F::rodchenkoCTT, 42, 0x0A8FF9, ""},
    {"ARMOR_POINTS_UNSELECTED", F::rodchenkoCTT, 44, 0x000000, "opacity 0.9"},
    {"ARMOR_POINTS_SELECTED", F::rodchenkoCTT, 44, 0xFFFFFF, "opacity 0.9"},
    {"MOD_TOP", F::rodchenkoCTT, 32, 0xFFFFFF, "wrap; width 140"},
    {"MOD_MIDDLE", F::rodchenkoCTT, 32, 0x000000, "opacity 0.9"},
    {"MOD_BOTTOM", F::futuraPTMedium, 32, 0x95A3BA, ""},
    {"MOD_NO_INFO", F::rodchenkoCTT, 48, 0x000000, "opacity 0.9"},
    {"GAME_TYPE_LOCK", F::futuraPTMedium, 32, 0xFFFFFF, ""},
    {"ENABLE_BOTS", "bitmap:match point", 0, 0, ""},
    {"MAP_SELECTOR_ITEM", F::rodchenkoCTT, 32, 0x000000, "opacity 0.9"},
    {"MAP_SELECTOR_ITEM_SELECTED", F::rodchenkoCTT, 32, 0xFFFFFF, ""},
    {"MISSION_CHAPTER", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"MISSION_ITEM_INDEX", "bitmap:mission index", 0, 0, ""},
    {"CONTEST_MAP_NAME", F::futuraPTCondMedium, 32, 0xFFFFFF, "opacity 0.7"},
    {"CONTEST_COUNT", F::rodchenkoCTT, 120, 0xFFFFFF, "opacity 0.9"},
    {"CONTEST_READY", F::rodchenkoCTT, 32, 0xFFFFFF, "opacity 0.9"},
    {"CONTEST_GAME_TYPE", F::futuraPTCondMedium, 32, 0xFFFFFF, "opacity 0.7"},
    {"CONTEST_REWARD", F::rodchenkoCTT, 40, 0x000000, "opacity 0.9"},
    {"CONTEST_CREATE", F::rodchenkoCTT, 40, 0x000000, "opacity 0.9"},
    {"SHOP_LIST_ITEM_MONEY_VALUE", F::rodchenkoCTT, 50, 0xFFFFFF, ""},
    {"SHOP_LIST_ITEM_INFO", F::futuraPTBold, 25, 0xFFFFFF, ""},
    {"SHOP_LIST_ITEM_WATCH", F::rodchenkoCTT, 42, 0xFFFFFF, ""},
    {"ACH_NAME", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"ACH_PROGRESS", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"ACH_DESC", F::futuraPTMedium, 30, 0x616F76, "left; wrap"},
    {"ACH_COINS_VALUE", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"ACH_GOT_REWARD", F::rodchenkoCTT, 40, 0x000000, "opacity 0.9"},
    {"SETTINGS_BUTTON_STATE", F::rodchenkoCTT, 40, 0x000000, ""},
    {"SETTINGS_LABEL_TEXT", F::futuraPTMedium, 44, 0x000000, "disabled colour 0xBBD0E2"},
    {"SETTINGS_LABEL_NICK", F::futuraPTBold, 44, 0x000000, ""},
    {"SETTINGS_PROFILE_ID", F::futuraPTMedium, 40, 0x798E9B, ""},
    {"LOCALE", F::futuraPTMedium, 28, 0xFFFFFF, "background \"General/gui-overlay-dark-2-2-2x2.png\""},
    {"CHAT_USER_LIST_NAME", F::futuraPTCondMedium, 42, 0x000000, "opacity 0.8"},
    {"CHAT_USER_LIST_LEVEL", F::futuraPTCondMedium, 32, 0xFFFFFF, "background \"Chat/chat-level-icon.png\""},
    {"CHAT_IN_CHAT_LABEL", F::rodchenkoCTT, 36, 0x000000, "opacity 0.9"},
    {"CHAT_NICKNAME_LABEL", F::futuraPTMedium, 34, 0x000000, "opacity 0.9"},
    {"CHAT_INGAME_EVENT_NICKNAME_LABEL", F::futuraPTMedium, 34, 0xFFFFFF, "left; opacity 0.9"},
    {"CHAT_INGAME_PLAY_BUTTON_LABEL", F::rodchenkoCTT, 40, 0xFFFFFF, ""},
    {"CHAT_TOGGLE_SETTINGS_LABEL", F::futuraPTMedium, 40, 0x000000, "opacity 0.9"},
    {"CHAT_SETTINGS_INFO_LABEL", F::futuraPTMedium, 36, 0xA7B3BE, "wrap"},
    {"CHAT_MESSAGE", F::sysFontStack, 34, 0x000000, "left; system renderer; wrap"},
    {"CHAT_MESSAGE_TIME", F::sysFontStack, 34, 0x666666, "left; system renderer; wrap"},
    {"CHAT_INGAME_EVENT", F::sysFontStack, 34, 0xFFFFFF, "left; system renderer"},
    // Not in the tables: at the default 6 px the price on the pack's green button cannot be read at all.
    {"SHOP_LIST_ITEM_PRICE", F::rodchenkoCTT, 36, 0xFFFFFF, ""},
};

/// Whether the look parser below knows the setting. The table is checked against it as it compiles, so that a
/// typo cannot ship as a partly styled label.
constexpr bool knownSetting(std::string_view item) {
    // These words have to match in full, so "left, top" is a setting of its own and not "left"
    // with something after it.
    for (std::string_view word : {"left", "right", "left, top", "wrap", "no background", "system renderer", "HTML"})
        if (item == word) return true;
    // These begin a setting that carries values. The space at the end is part of the prefix, so a
    // bare "width" is refused; "score-list cell" has none because a comma follows it. Only the
    // keyword is checked here: the values are read when the look is applied, and a number that
    // cannot be read then counts as 0.
    for (std::string_view prefix : {"opacity ", "width ", "max width ", "padding ", "background ", "solid background ",
                                    "disabled colour ", "score-list cell"})
        if (item.starts_with(prefix)) return true;
    return false;
}

// Does the same as trim() further down, but as a constexpr function, since the static_assert below
// can only run those. Both have to strip the same characters, plain spaces, or the check would
// judge other text than the parser sees.
constexpr std::string_view trimmedSetting(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

/// The name of the first look with a setting the parser does not know; empty when there is none.
constexpr std::string_view lookWithUnknownSetting() {
    for (const LabelLook& look : labelLooks) {
        // The parser returns before it reaches the settings of a bitmap look, so there is nothing
        // to check.
        if (look.family.starts_with("bitmap:")) continue;
        std::string_view rest = look.settings;
        while (!rest.empty()) {
            // Splits the text the same way as applyLabelLook(). For "right; opacity 0.8" the first
            // pass checks "right" and the second checks "opacity 0.8" with its leading space cut.
            // When no semicolon is left, substr() takes all that remains and the rest becomes
            // empty, which ends the loop.
            auto semi = rest.find(';');
            if (!knownSetting(trimmedSetting(rest.substr(0, semi)))) return look.name;
            rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        }
    }
    return {};
}
// A new setting needs a word or prefix in knownSetting() and a branch in applyLabelLook(). With
// the branch alone, the build stops here as soon as a row uses the setting. With the word alone,
// the build passes and applyLabelLook() throws when it meets the item.
static_assert(lookWithUnknownSetting().empty(), "a label look has a setting that the look parser does not know");

/// The bitmap texts by kind, each drawn by its renderer from the fonts service.
struct BitmapKind {
    // Must equal the text after "bitmap:" in the look table, letter for letter. This match is made
    // when a look is applied and is not part of the compile-time check.
    std::string_view kind;
    // A pointer to a const member function of UIFonts, because the table is built before there is
    // a fonts service to call. It is called on the provider's own service when a look is applied.
    TextRendererFactory (UIFonts::*factory)() const;
};
constexpr BitmapKind bitmapKinds[] = {
    {"in-game",           &UIFonts::inGameFontRendererFactory},
    {"kill streak",       &UIFonts::killStreakFontRendererFactory},
    {"match point",       &UIFonts::matchPointFontRendererFactory},
    {"mission index",     &UIFonts::missionIndexFontRendererFactory},
    {"health red",        &UIFonts::hpRedFontRendererFactory},
    {"health green",      &UIFonts::hpGreenFontRendererFactory},
    {"flying coins",      &UIFonts::flyingCoinsFontRendererFactory},
    {"flying experience", &UIFonts::flyingExpFontRendererFactory},
};
// clang-format on

std::string_view trim(std::string_view s) {
    // Cuts spaces only, not tabs or line breaks. The result is a view into the same characters, so
    // nothing is copied and it lives as long as the text it came from.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

double number(std::string_view s) {
    // std::from_chars does not skip leading spaces, so they are removed first. It also ignores the
    // locale, so "0.7" reads the same on a device that writes decimals with a comma.
    s = trim(s);
    // Stays 0 when the text is empty or does not start with a number, since from_chars then leaves
    // it unchanged and does not throw. Negative values are read, as in the -10 of LOG_JOINED.
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::uint32_t hexColor(std::string_view s) {
    s = trim(s);
    // In base 16 from_chars takes bare digits and would stop at the "x", giving 0. So "0xFB4100"
    // is cut to "FB4100" before it is read.
    if (s.starts_with("0x")) s.remove_prefix(2);
    std::uint32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return v;
}

std::string_view quoted(std::string_view s) {
    // Takes the text between the first and the last quote, so an item can hold one quoted path.
    // The result is empty when there is no quote or just one; the score-list cell relies on that
    // to tell whether it has a picture of its own.
    auto a = s.find('"');
    auto b = s.rfind('"');
    return a == std::string_view::npos || b <= a ? std::string_view{} : s.substr(a + 1, b - a - 1);
}

Padding padding(std::string_view s) {
    // The parts are top, right, bottom and left, as in Padding: "4/-10/4/25" gives 4 above, -10 on
    // the right, 4 below and 25 on the left. If there are fewer than four parts, the text runs out
    // early and the remaining sides read as 0.
    double v[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto slash = s.find('/');
        v[i] = number(s.substr(0, slash));
        s = slash == std::string_view::npos ? std::string_view{} : s.substr(slash + 1);
    }
    return {v[0], v[1], v[2], v[3]};
}

/// Puts a whole text style on a label, so that it draws again with a new field.
void commit(Label& label, TextStyle style) {
    // Both are copied before the style is moved into the label, because after the move they may be
    // empty. They then go through the setters as well, since writing to the style by reference
    // does not tell the label that anything changed.
    TextRendererFactory factory = style.rendererFactory;
    TextFormat format = style.format;
    label.textStyle() = std::move(style);
    label.setTextRendererFactory(std::move(factory));
    label.setFormat(format);
}

void applyLabelLook(const LabelLook& look, Label& label, const UIFonts& fonts, const ImageFromTexture& ift) {
    // Begins with the label's own style, so a field that no branch below touches keeps its present
    // value.
    TextStyle style = label.textStyle();
    // Text is centred both ways unless a setting says otherwise, while the default look registered
    // below aligns it left.
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Center;
    std::optional<std::uint32_t> disabled;
    // Collected during the loop and applied once at the end, so the label gets a single padding
    // however many items set one.
    std::optional<Padding> pad;
    // These three are reset for each look. Without this a label that changes from CHAT_MESSAGE to
    // a plain look would keep its device font, its markup and its wrapping.
    style.rendererFactory = UIFonts::embedTextRendererFactory();
    style.markup = false;
    style.wordWrap = false;
    if (look.family.starts_with("bitmap:")) {
        // Skips the seven characters of "bitmap:", so "bitmap:health red" becomes "health red". A
        // kind that is not in the table matches nothing, and the label keeps the plain embedded
        // renderer chosen above.
        std::string_view kind = look.family.substr(7);
        for (const BitmapKind& b : bitmapKinds)
            if (b.kind == kind) {
                // The inner parentheses are needed because a call binds tighter than the
                // pointer-to-member operator.
                style.rendererFactory = (fonts.*b.factory)();
                // The label reports the format and cut rule its renderer draws with.
                auto renderer = style.rendererFactory();
                // This renderer is made only to be asked for its format and ellipsis. The label
                // receives the factory and makes renderers of its own from it.
                renderer->styled(true);
                style.format = renderer->format();
                style.ellipsis = renderer->ellipsis();
            }
        // Ends here for bitmap looks, so the padding, background, width and disabled format of the
        // label stay as they were.
        commit(label, std::move(style));
        return;
    }
    std::string_view rest = look.settings;
    while (!rest.empty()) {
        // CHAT_CLOUD, for example, yields "left, top", "system renderer", "padding 5/15/15/15",
        // "wrap" and "width 120" in five passes. The numbers passed to substr() below are the
        // lengths of the prefixes with their final space, and have to change together with them.
        auto semi = rest.find(';');
        std::string_view item = trim(rest.substr(0, semi));
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        if (item == "left")
            h = HAlign::Left;
        else if (item == "right")
            h = HAlign::Right;
        else if (item == "left, top")
            h = HAlign::Left, v = VAlign::Top;
        else if (item.starts_with("opacity "))
            style.rendererFactory = UIFonts::getEmbedTextRendererWithAlpha(number(item.substr(8)));
        else if (item == "wrap")
            style.wordWrap = true;
        else if (item.starts_with("width "))
            label.setExplicitWidth(number(item.substr(6)));
        else if (item.starts_with("max width "))
            label.setMaxWidth(number(item.substr(10)));
        else if (item.starts_with("padding "))
            pad = padding(item.substr(8));
        else if (item.starts_with("background "))
            label.setBackgroundSkin(ift.imageFromTexture(quoted(item)));
        else if (item.starts_with("solid background ")) {
            // What is left is a colour and an opacity parted by one space. CLOTHES_CATEGORY_NAME
            // gives "0x000000 0.3", which splits at position 8 into black and 0.3.
            std::string_view args = item.substr(17);
            auto space = args.find(' ');
            label.setBackgroundSkin(
                ImageFromTexture::solid(hexColor(args.substr(0, space)), number(args.substr(space + 1))));
        } else if (item == "no background")
            label.setBackgroundSkin(nullptr);
        else if (item.starts_with("disabled colour "))
            disabled = hexColor(item.substr(16));
        else if (item == "system renderer") {
            // The device-font field reads its text as markup; a component that shows a peer's line turns it off.
            style.rendererFactory = UIFonts::systemTextRendererFactory();
            // Turned on together with the renderer, unlike "HTML", which turns markup on but keeps
            // the renderer chosen so far, including one with an opacity.
            style.markup = true;
        } else if (item == "HTML")
            style.markup = true;
        else if (item.starts_with("score-list cell")) {
            // The search for the comma starts at the side padding and so passes over the one after
            // "cell". In "score-list cell, side padding 0, background ..." the value starts at 30
            // and the next comma is at 31, which leaves "0". In "score-list cell, side padding 10"
            // no comma follows, the length comes out very large, and substr() stops at the end of
            // the text.
            auto side = item.find("side padding ");
            double p =
                side == std::string_view::npos ? 0 : number(item.substr(side + 13, item.find(',', side) - side - 13));
            // The 10 above and below equals the padding that the score-list nick buttons use, so
            // the text in the cells and in the nick has the same vertical room.
            pad = Padding{10, p, 10, p};
            // A cell without a bar of its own drops the one a previous look gave it.
            auto path = quoted(item);
            // Unlike the "background" setting, this one always writes the background, because an
            // empty path here means that the cell has none.
            label.setBackgroundSkin(path.empty() ? nullptr : ift.imageFromTexture(path));
            // A 40 px column as tall as its row; the nick beside it takes the rest of the row.
            auto data = std::make_shared<LinearLayoutData>();
            // Only the height is a percentage. The width is fixed below, so the cell does not
            // compete with the nick button, which asks for 100 percent of the width.
            data->percentHeight = 100;
            label.setLayoutData(std::move(data));
            label.setExplicitWidth(40);
        } else {
            // Ruled out as the table compiles.
            throw std::logic_error(std::string(look.name) + ": unknown setting \"" + std::string(item) + "\"");
        }
    }
    // Fetched after the loop, because the alignment is part of the format and may stand anywhere
    // in the settings.
    style.format = fonts.getFont(look.family, look.size, look.color, h, v);
    // The disabled format differs from the normal one in colour alone. Without a disabled colour
    // it is cleared, which also removes one left by an earlier look or by the default look.
    // SKILL_NAME, for example, turns from black to 0xFB4100 when it is disabled.
    style.disabledFormat =
        disabled ? std::optional(fonts.getFont(look.family, look.size, *disabled, h, v)) : std::nullopt;
    commit(label, std::move(style));
    // Written even when no setting gave a padding, so a label does not keep the padding of the
    // look it had before.
    label.setPadding(pad.value_or(Padding{}));
}

} // namespace

void StylesLabel::initStyleProviders() {
    setDefault([this](Control& c) {
        auto& label = static_cast<Label&>(c);
        TextStyle style = label.textStyle();
        style.format = fonts.getFont(F::futuraPTBook, 12, 0xFFFFFF, HAlign::Left);
        // The disabled format is made equal to the normal one, so a label with the default look
        // does not change its appearance when it is disabled.
        style.disabledFormat = style.format;
        commit(label, std::move(style));
    });
    // The lambda refers to the row in the static table and to this provider, so the provider has
    // to outlive the looks it registers. The settings text is parsed again each time the callback
    // runs; no parsed form is stored.
    for (const LabelLook& look : labelLooks)
        set(look.name, [&look, this](Control& c) { applyLabelLook(look, static_cast<Label&>(c), fonts, ift); });
}

std::span<const std::string_view> labelLookNames() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // for callers. The initialization of a local static is thread-safe in C++, and the names
    // appear in table order, bitmap looks included.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const LabelLook& l : labelLooks)
            out.push_back(l.name);
        return out;
    }();
    return names;
}

} // namespace mrv
