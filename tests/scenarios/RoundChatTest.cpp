// The round's chat field as a player uses it in an offline practice round entered through the menu: the HUD's chat
// button opens it, Esc closes it before the round panel hears the key, and each line sent from it is shown over the
// player in a cloud as tall as that line, also in a cloud that showed a longer line before.
#include "game/contexts/game/GameContext.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/ChatInputUI.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/InputEvents.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mrv {
namespace {

constexpr std::string_view kCloud = "Ingame/chat-cloud-64-16-2x2.png";

class RoundChat : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
        if (HasFatalFailure()) return;
        // The player alone: no bot's line takes a cloud of the pool in between.
        driver->game().contextFactory().get<ISettingsModel>()->setEnabledBots(false);
        ASSERT_TRUE(road->enterPractice(1)) << "the round never ran";
        // The chat button takes a tap once nothing of the round's first seconds lies over it.
        ASSERT_TRUE(waitFor([&] { return driver->tapMiss(hud().chatBtn()).empty(); }, 10))
            << driver->tapMiss(hud().chatBtn());
    }

    const InGameUI& hud() { return game()->inGameUIView()->inGameUI(); }
    const ChatInputUI& chat() { return hud().chatInput(); }
    bool panelShown() { return road->shown("inGame.exitBtn"); }

    /// Opens the field with the chat button, types `line` and sends it with Enter.
    void say(const std::string& line) {
        ASSERT_TRUE(driver->tap(hud().chatBtn()));
        ASSERT_TRUE(chat().visible());
        driver->type(line);
        driver->press(keys::Enter);
        ASSERT_FALSE(chat().visible());
    }

    /// The clouds shown over the fighters, with their text.
    std::vector<const LayoutGroup*> clouds() {
        std::vector<const LayoutGroup*> out;
        collectClouds(driver->stage(), out);
        return out;
    }
    static void collectClouds(const DisplayObject& at, std::vector<const LayoutGroup*>& out) {
        if (!at.visible()) return;
        if (auto* group = dynamic_cast<const LayoutGroup*>(&at); group && group->styleName() == kCloud) {
            out.push_back(group);
            return;
        }
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&at))
            for (int i = 0; i < container->numChildren(); ++i)
                collectClouds(*container->childAt(i), out);
    }
    static const Label& cloudLabel(const LayoutGroup& cloud) { return *test::GameRoad::firstShown<Label>(cloud); }
};

TEST_F(RoundChat, EscClosesTheOpenFieldAndOnlyThenOpensTheRoundPanel) {
    ASSERT_TRUE(driver->tap(hud().chatBtn()));
    ASSERT_TRUE(chat().visible());
    ASSERT_TRUE(chat().messageInput().hasFocus());
    driver->type("half a line");
    driver->press(keys::Escape);
    driver->advance(0.5);
    EXPECT_FALSE(chat().visible()) << "Esc closes the field";
    EXPECT_FALSE(chat().messageInput().hasFocus());
    EXPECT_FALSE(panelShown()) << "the Esc that closed the field opens nothing";
    EXPECT_TRUE(clouds().empty()) << "the line typed so far is dropped, not sent";

    // With the field closed, Esc is the round's back key again: it opens the round panel and closes it.
    driver->press(keys::Escape);
    driver->advance(0.5);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(chat().visible());
    driver->press(keys::Escape);
    driver->advance(0.5);
    EXPECT_FALSE(panelShown());

    // Opened again, the field starts empty and sends what is typed now.
    ASSERT_TRUE(driver->tap(hud().chatBtn()));
    EXPECT_EQ(chat().message(), "");
    driver->type("gg");
    driver->press(keys::Enter);
    driver->advance(0.8);
    const auto shown = clouds();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(cloudLabel(*shown.front()).text(), "gg");
}

TEST_F(RoundChat, EveryCloudIsAsTallAsItsOwnLine) {
    // A line of several rows, then short lines until the pool of five clouds hands out the long line's cloud again.
    const std::string longLine =
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen";
    double longHeight = 0;
    std::optional<double> shortHeight;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const std::string line = i == 0 ? longLine : "privet " + std::to_string(i);
        say(line);
        driver->advance(0.8);
        const auto shown = clouds();
        ASSERT_EQ(shown.size(), 1u) << "the player's earlier cloud is hidden";
        const LayoutGroup& cloud = *shown.front();
        const Label& label = cloudLabel(cloud);
        ASSERT_EQ(label.text(), line);
        EXPECT_DOUBLE_EQ(cloud.actualHeight(), label.actualHeight()) << "the cloud wraps its text, no more";
        if (i == 0) {
            longHeight = cloud.actualHeight();
        } else if (!shortHeight) {
            shortHeight = cloud.actualHeight();
        } else {
            EXPECT_DOUBLE_EQ(cloud.actualHeight(), *shortHeight) << "a one-row line makes a one-row cloud";
        }
    }
    EXPECT_GT(longHeight, 2 * shortHeight.value_or(0)) << "the long line takes several rows";
}

} // namespace
} // namespace mrv
