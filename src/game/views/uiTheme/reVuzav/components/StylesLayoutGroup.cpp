/*
 * Gives layout groups their background, size and scale according to their style name. A constant
 * table pairs style names with looks, and one provider per row is registered at start-up; the work
 * itself happens later, when a provider is called with a control. Names outside the table reach
 * the default, which reads the name itself as a texture path. The providers capture the styles
 * object and use its texture source on each call, so that object must outlive them.
 */
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/List.hpp"

#include <optional>

namespace mrv {

namespace {

using G = LayoutGroupStyleName;

/// One layout-group look: a picture or a solid fill as background (or none), and a size or scale.
struct GroupLook {
    // Key under which the look is registered. Rows are filled by position, so reordering these
    // fields silently changes the meaning of the table.
    std::string_view name;
    std::string_view picture;
    // Optional because black is a real colour here: HEALTH_BG is 0x000000 at alpha 0.2, so zero
    // couldn't stand for "no fill".
    std::optional<std::uint32_t> solid;
    // Used only together with a solid colour. Picture rows still spell out the 1 to reach the
    // fields after it.
    double solidAlpha = 1;
    // An empty value leaves that property of the group untouched. In a row ending "{}, 1, {}, 185"
    // the width is empty and the height is 185, while "{}, 1, 110" sets only the width.
    std::optional<double> width, height, scale;
    // Clears the background explicitly. Without a row of its own, a name such as CHAT_MESSAGE
    // would fall to the default and be looked up as a texture.
    bool noBackground = false;
};

// clang-format off
constexpr GroupLook groupLooks[] = {
    // Background pictures.
    {G::GROUP_DM_PLATE,                   "Ingame/HUD/dm-bg.png"},
    {G::GROUP_TDM_PLATE,                  "Ingame/HUD/tdm-bg.png"},
    {G::LOG_JOINED,                       "Ingame/HUD/player-connected-bg-80-2-2x46.png"},
    {G::LOG_LEFT,                         "Ingame/HUD/player-disconnected-bg-bg-80-2-2x46.png"},
    {G::LOG_DEFAULT,                      "Ingame/HUD/log-default-2-2-2x2.png"},
    {G::ROUND_START_INFO,                 "Ingame/Scoreboard/scoreboard-bg-6-6-2x2.png"},
    {G::NEXT_SUB_ROUND,                   "Ingame/Elimination/next-round-2-2-2x2.png"},
    {G::SUMMARY_LEVEL,                    "Ingame/Scoreboard/dm-bar-2-2-2x2.png"},
    {G::FLYING_LABEL_COINS,               "Weapons/coin-icon-x48.png"},
    {G::FLYING_LABEL_CASH,                "Weapons/cash-icon-x48.png"},
    {G::FLYING_LABEL_WEAPON_UPGRADE,      "Profile/notification-up-40.png"},
    {G::NOT_NET_HEADER,                   "Main/no-net-bg.png"},
    {G::POPUP,                            "General/popup-bg-16-16-2x2.png"},
    {G::CHAT_GAME_CREATED_MESSAGE,        "Chat/game-event-green-bg-36-0-2x72.png"},
    {G::CHAT_GAME_CONTEST_CREATED_MESSAGE,"Chat/game-event-blue-bg-36-0-2x72.png"},
    {G::GAME_TYPE_VERSUS,                 "Play/1vs1-card.png"},
    {G::GAME_TYPE_TUTORIAL,               "Play/tutorial-card.png"},
    {G::GAME_TYPE_MISSIONS,               "Play/missions-card.png"},
    {G::GAME_TYPE_DM,                     "Play/dm-card.png"},
    {G::GAME_TYPE_TDM,                    "Play/team-dm-card.png"},
    {G::GAME_TYPE_ELM,                    "Play/elimination-card.png"},
    {G::GAME_TYPE_CTF,                    "Play/ctf-card.png"},
    {G::GAME_TYPE_BOTTOM,                 "Play/white-card-bottom-6-2-2x2.png"},
    {G::MAP_LIST_ITEM,                    "Play/white-card-bg-6-6-2x2.png"},
    {G::MAP_LIST_ITEM_SELECTED,           "Play/green-card-bg-6-6-2x2.png"},
    {G::PROFILE_SCREEN_TOP,               "Profile/main-menu-34-0-2x68.png"},
    {G::ITEM_SELECTED_NO_SKILLS,          "Weapons/weapon-stat-alert-bg-10-6-2x66.png"},
    {G::ITEM_UNLOCKED_SNACKBAR,           "Skills/snackbar-bg-52-0-2x104.png"},
    {G::DAILY_PRIZE_ITEM,                 "Daily/daily-blue-card.png"},
    {G::DAILY_PRIZE_ITEM_SELECTED,        "Daily/daily-green-card.png"},
    // Pictures with a size or scale.
    {G::SCORE_LIST_CONTAINER,       "Ingame/Scoreboard/scoreboard-bg-6-6-2x2.png",       {}, 1, {}, 185},
    {G::SUMMARY_LIST_CONTAINER,     "Ingame/Scoreboard/scoreboard-bg-6-6-2x2.png",       {}, 1, {}, 185},
    {G::MISSION_INFO_CONTAINER,     "Ingame/Scoreboard/scoreboard-bg-6-6-2x2.png",       {}, 1, {}, 215},
    {G::GUI_SCREEN_SUB_HEADER,      "General/gui-overlay-blue-2-2-2x2.png",              {}, 1, {}, 50},
    {G::MISSIONS_SCREEN_SUB_HEADER, "General/gui-overlay-blue-2-2-2x2.png",              {}, 1, {}, 40},
    {G::GUI_SCREEN_SILVER,          "General/coins-bg-68-0-2x70.png",                    {}, 1, 110},
    {G::GUI_SCREEN_GOLD,            "General/cash-bg-68-0-2x70.png",                     {}, 1, 100},
    {G::GUI_INGAME_SILVER,          "Ingame/Scoreboard/coins-bg-ingame-68-0-2x70.png",   {}, 1, 90},
    {G::GUI_INGAME_GOLD,            "Ingame/Scoreboard/cash-bg-ingame-68-0-2x70.png",    {}, 1, 90},
    {G::FLYING_LABEL_EXP,           "Ingame/HUD/exp-iconx56.png",                        {}, 1, {}, {}, 0.75},
    // Solid fills: the name tag's bars.
    {G::HEALTH_BG,   {}, 0x000000, 0.2},
    {G::HEALTH_BLUE, {}, 0x3695FF},
    {G::HEALTH_RED,  {}, 0xFF432F},
    {G::ARMOR_BAR,   {}, 0xEFF4F7},
    {G::RELOAD_BAR,  {}, 0x00FF00},
    // Others.
    {G::SKILL_ITEM,   {}, {}, 1, 88, 78, {}, true},
    {G::CHAT_MESSAGE, {}, {}, 1, {}, {}, {}, true},
};
// clang-format on

void applyGroupLook(const GroupLook& look, LayoutGroup& group, const ImageFromTexture& ift) {
    // The three background steps write the same property, so the last one that applies wins: a
    // fill replaces a picture, and noBackground overrides both.
    if (!look.picture.empty()) group.setBackgroundSkin(ift.imageFromTexture(look.picture));
    if (look.solid) group.setBackgroundSkin(ImageFromTexture::solid(*look.solid, look.solidAlpha));
    if (look.noBackground) group.setBackgroundSkin(nullptr);
    if (look.width) group.setExplicitWidth(*look.width);
    if (look.height) group.setExplicitHeight(*look.height);
    if (look.scale) group.setScale(*look.scale);
}

/// Any other non-empty style name is a texture path shown as the background.
void pictureDefault(LayoutGroup& group, const ImageFromTexture& ift) {
    // An unnamed group keeps the background it has, as there is no path to look up.
    if (group.styleName().empty()) return;
    group.setBackgroundSkin(ift.imageFromTexture(group.styleName()));
}

} // namespace

void StylesLayoutGroup::initStyleProviders() {
    setDefault([this](Control& c) { pictureDefault(static_cast<LayoutGroup&>(c), ift); });
    // Capturing the row by reference is sound because the table has static storage; a table local
    // to this method would leave the providers with dangling references.
    for (const GroupLook& look : groupLooks)
        set(look.name, [&look, this](Control& c) { applyGroupLook(look, static_cast<LayoutGroup&>(c), ift); });
}

// Registers just the path-as-name default and none of the table's looks, so a look needed for item
// renderers has to be added here as well.
void StylesLayoutGroupListItemRenderer::initStyleProviders() {
    setDefault([this](Control& c) { pictureDefault(static_cast<LayoutGroup&>(c), ift); });
}

} // namespace mrv
