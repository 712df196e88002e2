/*
 * Checks the lookup tables behind the theme: picture paths with their keys and nine-slice grids,
 * and style names with their values and looks. A picture's key and grid are both derived from its
 * path, so most texture tests start from a path or key and compare what the shipped list returns.
 * Style tables lead from a name to a value, and the label looks are found by that value, not by
 * the name. No test here needs a stage or a driver. The fixed counts must be updated together with
 * the lists they describe.
 */
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "support/UIFixture.hpp"

#include <gtest/gtest.h>
#include <set>

namespace mrv {
namespace {

using test::shippedTextureNames;

TEST(TexturesNames, ShippedListHoldsEveryPathAndGrid) {
    const TexturesNames& t = shippedTextureNames();
    // 762 pictures, and the round's copies of the 37 weapons' icons.
    EXPECT_EQ(t.entries().size(), 799u);
    EXPECT_EQ(t.rectCount(), 113u);
    // Collects top folders only: "Chat/user_avatars/..." counts as "Chat". A path without a slash
    // would count as a folder of its own, because substr then takes the whole string.
    std::set<std::string> folders;
    for (const auto& e : t.entries())
        folders.insert(e.path.substr(0, e.path.find('/')));
    EXPECT_EQ(folders.size(), 21u);
}

TEST(TexturesNames, KeysAndGridsFollowFromThePath) {
    struct Case {
        std::string path, key;
        std::optional<Rect> rect;
    };
    // The key is the path without its extension, in capitals, with slashes and hyphens turned into
    // underscores. A grid suffix reads x-y-WIDTHxHEIGHT at twice the size of the rectangle:
    // "39-0-2x78" gives 39/2, 0/2, 2/2 and 78/2, so 19.5, 0, 1, 39. The suffix also stays part of
    // the key.
    const Case cases[] = {
        {"Ingame/HUD/kill-icon.png", "INGAME_HUD_KILL_ICON", std::nullopt},
        {"Weapons/Categories/category-selected-SMG.png", "WEAPONS_CATEGORIES_CATEGORY_SELECTED_SMG", std::nullopt},
        {"Chat/user_avatars/hat_cap_red_icon-x64.png", "CHAT_USER_AVATARS_HAT_CAP_RED_ICON_X64", std::nullopt},
        {"General/yellow-btn-39-0-2x78.png", "GENERAL_YELLOW_BTN_39_0_2X78", Rect{19.5, 0, 1, 39}},
        {"Ingame/chat-cloud-11-10-2x2.png", "INGAME_CHAT_CLOUD_11_10_2X2", Rect{5.5, 5, 1, 1}},
        {"Ingame/Elimination/red-zone-200-200-2x2.png", "INGAME_ELIMINATION_RED_ZONE_200_200_2X2",
         Rect{100, 100, 1, 1}},
        {"Weapons/weapon-thumb-new-bg-9-7-2x32.png", "WEAPONS_WEAPON_THUMB_NEW_BG_9_7_2X32", Rect{4.5, 3.5, 1, 16}},
        {"Ingame/Emoji/emoji-bg-0-50-96x2.png", "INGAME_EMOJI_EMOJI_BG_0_50_96X2", Rect{0, 25, 48, 1}},
        {"Achievements/scroll-slider-0-12-32x2.png", "ACHIEVEMENTS_SCROLL_SLIDER_0_12_32X2", Rect{0, 6, 16, 1}},
        // Look-alikes of the suffix are none.
        {"General/equipment-divisor-0-2x2x2.png", "GENERAL_EQUIPMENT_DIVISOR_0_2X2X2", std::nullopt},
        {"ProfileShare/share-overlay-2-2-2c2.png", "PROFILESHARE_SHARE_OVERLAY_2_2_2C2", std::nullopt},
        {"Main/new-missions-54-0-2x108.png", "MAIN_NEW_MISSIONS_54_0_2X108", Rect{27, 0, 1, 54}},
    };
    const TexturesNames& t = shippedTextureNames();
    for (const Case& c : cases) {
        EXPECT_EQ(TexturesNames::keyOf(c.path), c.key);
        EXPECT_EQ(t.get(c.key), c.path) << c.path;
        auto rect = t.getRect(c.key + "_RECT");
        // An ASSERT, because the block below reads c.rect without asking again; once both sides
        // agree, a found rect means an expected one.
        ASSERT_EQ(rect.has_value(), c.rect.has_value()) << c.path;
        if (rect) {
            // Exact comparison works because halves of whole numbers have exact double values.
            EXPECT_EQ(rect->x, c.rect->x);
            EXPECT_EQ(rect->y, c.rect->y);
            EXPECT_EQ(rect->width, c.rect->width);
            EXPECT_EQ(rect->height, c.rect->height);
        }
    }
}

TEST(TexturesNames, ComposedKeysReachTheirFamiliesOnly) {
    const TexturesNames& t = shippedTextureNames();
    // Avatars with either separator; the hyphenated hat's clothes icon by key, not by a built path.
    EXPECT_EQ(t.get("CHAT_USER_AVATARS_HAT_CAP_BLUE_ICON_X64"), "Chat/user_avatars/hat-cap-blue-icon-x64.png");
    EXPECT_EQ(t.get("CHAT_USER_AVATARS_HAT_DEFAULT_ICON_X64"), "Chat/user_avatars/hat_default-icon-x64.png");
    EXPECT_EQ(t.get("CLOTHES_CLOTHES_ICONS_HAT_YOURBUNNYWROTE_ICON"),
              "Clothes/Clothes_icons/hat-yourbunnywrote-icon.png");
    // hasPath() wants the exact spelling, while resolve() below falls back on the key. Underscore
    // and hyphen give the same key, so the built path still arrives at the listed file.
    EXPECT_FALSE(t.hasPath("Clothes/Clothes_icons/hat_yourbunnywrote_icon.png"));
    EXPECT_EQ(t.resolve("Clothes/Clothes_icons/hat_yourbunnywrote_icon.png"),
              "Clothes/Clothes_icons/hat-yourbunnywrote-icon.png")
        << "a path built by the folder convention finds the hyphenated leaf through its key";
    EXPECT_EQ(t.resolve("Weapons/Weapons_icons/w_ak12.png"), "Weapons/Weapons_icons/w_ak12.png");
    EXPECT_EQ(t.get("INGAME_WEAPONS_ICONS_W_AK12"), "Ingame/Weapons_icons/w_ak12.png") << "the HUD's copy";
    // Neither this path nor its key is in the list, so resolve() comes back empty and does not
    // hand out the path it was given.
    EXPECT_FALSE(t.resolve("Clothes/Clothes_icons/head_default_icon.png"));
    for (int level = 0; level <= 30; ++level)
        EXPECT_TRUE(t.get("INGAME_LEVEL_ICONS_X128_SB_LEVEL_" + std::to_string(level))) << level;
    for (int level = 0; level <= 5; ++level)
        EXPECT_TRUE(t.get("WEAPONS_WEAPON_STAT_" + std::to_string(level)));
    // The level after the last one must be absent, which pins the end of the family as well as its
    // members.
    EXPECT_FALSE(t.get("WEAPONS_WEAPON_STAT_6"));
    EXPECT_FALSE(t.get("INGAME_ELIMINATION_SCORES_DEFAULT_DEAD_ICON"));
    EXPECT_FALSE(t.get("PLAY_MAP_0_CARD_LOCKED"));
    EXPECT_FALSE(t.get("ingame_hud_kill_icon")) << "keys are case-sensitive";
    // The key itself is known, but its picture has no grid suffix and so no rectangle.
    EXPECT_FALSE(t.getRect("INGAME_HUD_KILL_ICON_RECT"));
}

TEST(TexturesNames, BadLinesAreSkippedAndLogged) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector. It is reset before the first ASSERT, which
    // could leave the test early and let later log calls write into a dead object.
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    // The comment and the blank line pass silently, and the carriage return is cut off.
    // "A/b_c.png" yields the key A_B_C that "A/b-c.png" already holds, so the first line wins and
    // the second is logged.
    auto t = TexturesNames::fromList("# comment\n\nA/b-c.png\r\nA/b_c.png\n../up.png\nA/x.jpg\nA/space name.png\n");
    resetLogSink();
    ASSERT_EQ(t.entries().size(), 1u);
    EXPECT_EQ(t.entries()[0].path, "A/b-c.png");
    EXPECT_EQ(lines.size(), 4u) << "a taken key, a parent step, another extension, a space";
    // A list that cannot be read gives an empty table, not an exception.
    EXPECT_TRUE(TexturesNames::load("/no/such/list.txt").entries().empty());
}

TEST(StyleNames, TablesHoldTheirNamesAndValues) {
    EXPECT_EQ(ButtonStyleName::all().size(), 119u);
    EXPECT_EQ(ToggleButtonStyleName::all().size(), 10u);
    EXPECT_EQ(ToggleSwitchStyleName::all().size(), 4u);
    EXPECT_EQ(LabelStyleName::all().size(), 217u);
    EXPECT_EQ(LayoutGroupStyleName::all().size(), 47u);
    EXPECT_EQ(ProgressBarStyleName::all().size(), 11u);
    EXPECT_EQ(LabelStyleName::lookup("GAME_TYPE_TOP"), "MOD_TOP");
    // Name and value are spelled differently here. The value is what the looks are matched by, so
    // the same spelling returns in the look test below.
    EXPECT_EQ(LabelStyleName::lookup("SHOP_REMOVE_ADS_TEXT"), "SHOP_REMOVE_ADS_TEXY");
    EXPECT_EQ(LabelStyleName::lookup("SCORE_LIST_DEFAULT_DISABLED"), "SCORE_LIST_DEFAULT_DISABLED");
    EXPECT_FALSE(LabelStyleName::lookup("MOD_TOP")) << "a value is no name";
    EXPECT_EQ(ToggleButtonStyleName::lookup("W_CAT_ROCKET"), "rocket");
    // Each comparison adds 0 or 1, so this counts the labels whose value differs from their name.
    int differing = 0;
    for (const auto& e : LabelStyleName::all())
        differing += e.name != e.value;
    EXPECT_EQ(differing, 6);
}

// Every label name has a look but four shop and offer names, which take the default look.
TEST(StyleNames, EveryLabelNameHasALookButTheFourThatTakeTheDefault) {
    // A set, so that insert() reports a second look for the same style through its false result.
    std::set<std::string_view> looks;
    for (auto name : labelLookNames())
        EXPECT_TRUE(looks.insert(name).second) << "twice: " << name;
    std::set<std::string_view> withoutLook;
    for (const auto& e : LabelStyleName::all())
        if (!looks.contains(e.value)) withoutLook.insert(e.value);
    // Compares the whole set, so the test fails when another label loses its look and also when
    // one of these four gains one.
    EXPECT_EQ(withoutLook, (std::set<std::string_view>{"SHOP_LIST_ITEM_BEST", "SHOP_REMOVE_ADS_TITLE",
                                                       "SHOP_REMOVE_ADS_TEXY", "SPECIAL_OFFER_OLD_PRICE"}));
}

} // namespace
} // namespace mrv
