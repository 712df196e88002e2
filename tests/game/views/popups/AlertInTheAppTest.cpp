// The real application on the test runtime: an alert raised in the lobby shows in the main layer's popup,
// over the main menu, and the back key closes it.
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/AppFixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace mrv {
namespace {

class AlertInTheApp : public test::AppFixture {
protected:
    void SetUp() override {
        // Checked before a driver is made, so a skipped test never starts the application.
        if (!assetsBuilt("ui/ui_part0.xml")) GTEST_SKIP() << "the asset build is off";
        makeDriver({.gl = true});
        // Listening starts before the application does, because the test waits for a line in the
        // log.
        hearLog();
    }
};

TEST_F(AlertInTheApp, TheExitPromptShowsOverTheMainMenuAndTheBackKeyClosesIt) {
    // Written before start(), so the application finds a player who has launched before and uses
    // English. The label "YES" checked below depends on that locale.
    driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                      Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    driver->start();
    ASSERT_TRUE(waitFor([&] { return logged("Lobby context created"); }));
    driver->advance(4);
    // The value is type-erased, so the type in this key and the one in the cast below must agree.
    Value v = driver->game().viewFactory().getInstance(typeKey<const AlertModel>());
    ASSERT_TRUE(v.isObject());
    const auto* alerts = static_cast<const AlertModel*>(v.asObject().pointer.get());
    // Other pop-ups may already be open, so the later checks compare with this count and not with
    // zero.
    const int before = PopUpManager::shared().count();

    driver->press(keys::Escape); // the main menu's back asks whether to leave
    driver->frames(1);
    ASSERT_TRUE(alerts->isShown());
    EXPECT_EQ(alerts->alertVo()->okLabel(), "YES") << "the alert carries texts, not their keys";
    driver->advance(0.5);
    EXPECT_GT(PopUpManager::shared().count(), before) << "the alert's panel is on the pop-up layer";
    driver->frames(2);
    driver->savePng(test::PlatformDriver::picturesFolder() / "popup_alert_over_main_menu.png");

    driver->press(keys::Escape);
    EXPECT_FALSE(alerts->isShown()) << "the back key closed the alert";
    EXPECT_EQ(PopUpManager::shared().count(), before);
    // The same key first raised the question and then closed it, and closing it was not taken as a
    // yes.
    EXPECT_FALSE(driver->runtime().isQuitting());
}

} // namespace
} // namespace mrv
