// The interface atlases through a practice round drawn with offscreen GL: the round draws from its own page, and
// the lobby's pages give their renderer copies back while it runs, hold no file through it, and come back from disk
// for the lobby after it.
#include "game/views/uiTheme/reVuzav/REVuzav.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextEngine.hpp"
#include "support/GameRoad.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mrv {
namespace {

class InterfacePages : public ::testing::Test, public test::GameRoad {
protected:
    InterfacePages()
        : GameRoad(driver_)
        , driver_(options()) {
        returningPlayer();
    }
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets" / "ui" / "ui_round.xml"))
            GTEST_SKIP() << "the asset build is off";
        if (!driver_.hasGl()) GTEST_SKIP() << "no offscreen GL";
    }
    /// Frames drawn as the runtime draws them.
    void draw(int frames) {
        const std::int64_t us = 1000000 / driver_.runtime().frameRate();
        for (int i = 0; i < frames; ++i) {
            driver_.time().advanceUs(us);
            driver_.runtime().frameFor(double(us) / 1e6, true);
        }
    }
    /// Whether the renderer holds the page of the named texture.
    static bool uploaded(const char* texture) {
        return REVuzav::current() && REVuzav::current()->imageFromTexture().getTexture(texture)->base().gpu;
    }
    /// What of the file of the named texture's page is held in memory.
    static std::size_t heldFile(const char* texture) {
        return REVuzav::current()->imageFromTexture().getTexture(texture)->base().heldFileBytes();
    }

private:
    static test::PlatformDriver::Options options() {
        test::PlatformDriver::Options o;
        o.gl = true;
        o.width = 960;
        o.height = 540;
        return o;
    }
    test::GameDriver driver_;
};

TEST_F(InterfacePages, TheLobbysPagesGoWhileARoundRunsAndComeBackAfterIt) {
    // A piece of the main menu (a lobby page) and one of the HUD (the round's page).
    constexpr const char* menu = "Main/practice-icon.png";
    constexpr const char* hud = "Ingame/HUD/reload-btn.png";
    // The weapons' icons of the lobby's screens, on the lobby's other page: the HUD shows the round's copies.
    constexpr const char* icon = "Weapons/Weapons_icons/w_tt.png";
    ASSERT_TRUE(startToMenu());
    // Every font the build listed is drawn with from the menu on.
    std::ifstream fonts(std::filesystem::path(MRV_BINARY_DIR) / "assets" / "fonts" / "pages.txt");
    int listed = 0;
    for (std::string line; std::getline(fonts, line);) {
        if (!line.ends_with(" first")) continue;
        ++listed;
        const std::string font = line.substr(0, line.find(' '));
        EXPECT_TRUE(TextEngine::shared().bitmapFont(font)) << font << " is listed but not loaded";
    }
    EXPECT_GT(listed, 1);
    draw(5);
    ASSERT_TRUE(uploaded(menu)) << "the main menu is drawn from its page";

    ASSERT_TRUE(enterPractice(1));
    draw(60);
    EXPECT_TRUE(uploaded(hud)) << "the round's page stays while the round draws it";
    EXPECT_FALSE(uploaded(menu)) << "the lobby's page is given back through the round";
    EXPECT_FALSE(uploaded(icon)) << "the lobby's page of the weapons' icons is given back through the round";
    EXPECT_EQ(heldFile(menu), 0u) << "the lobby's page is read again from disk, not held through the round";
    EXPECT_EQ(heldFile(icon), 0u);

    ASSERT_TRUE(leaveRound());
    draw(5);
    EXPECT_TRUE(uploaded(menu)) << "the main menu is drawn from its page again";
}

TEST_F(InterfacePages, APracticeRoundHoldsOnlyTheRoundsPagesItDraws) {
    ASSERT_TRUE(startToMenu());
    ASSERT_TRUE(enterPractice(1));
    draw(60);
    // Every piece of every page the build wrote for the round is the game's: none is on a page it does not load.
    const auto folder = std::filesystem::path(MRV_BINARY_DIR) / "assets" / "ui";
    int pages = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".xml" || !file.path().stem().string().starts_with("ui_round")) continue;
        ++pages;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        for (std::size_t at = xml.find("name=\""); at != std::string::npos; at = xml.find("name=\"", at + 1)) {
            const std::string name = xml.substr(at + 6, xml.find('"', at + 6) - at - 6);
            EXPECT_FALSE(REVuzav::current()->imageFromTexture().getTexture(name)->sampling() == Sampling{})
                << name << " of " << file.path().filename() << " is not on a page the game loads";
        }
    }
    EXPECT_GT(pages, 3);
    // The HUD and the player's weapon are drawn; the round's panels, another weapon's icon and the seldom drawn
    // pieces are not, and their pages are not held.
    EXPECT_TRUE(uploaded("Ingame/HUD/reload-btn.png"));
    EXPECT_TRUE(uploaded("Ingame/Weapons_icons/w_tt.png"));
    EXPECT_FALSE(uploaded("Ingame/Summary/summary-cup.png"));
    EXPECT_FALSE(uploaded("Ingame/HUD/Combo/double-kill.png"));
    const TextureBase* own =
        &REVuzav::current()->imageFromTexture().getTexture("Ingame/Weapons_icons/w_tt.png")->base();
    int otherIcons = 0;
    for (const char* icon : {"Ingame/Weapons_icons/w_ak47.png", "Ingame/Weapons_icons/w_minigun.png",
                             "Ingame/Weapons_icons/w_p90.png", "Ingame/Weapons_icons/w_uzi.png"}) {
        const auto texture = REVuzav::current()->imageFromTexture().getTexture(icon);
        if (&texture->base() == own) continue;
        ++otherIcons;
        EXPECT_FALSE(texture->base().gpu) << icon << "'s page is held though no one shows it";
    }
    EXPECT_GT(otherIcons, 0);
    // The players' names are drawn in the text font, in ASCII: its first page is held, its second is not.
    draw(340);
    const auto text = TextEngine::shared().bitmapFont("ingame_text-export");
    ASSERT_TRUE(text && text->pageTexture(0) && text->pageTexture(1));
    EXPECT_TRUE(text->pageTexture(0)->base().gpu);
    EXPECT_FALSE(text->pageTexture(1)->base().gpu);
}

} // namespace
} // namespace mrv
