/*
 * Moves a hand-driven clock past an idle count-down and a presentation cycle, and checks which
 * messages reach the context and when. Settings are mapped first, an app model is built from them,
 * and the view under test is requested after that. Listeners on the context append message names
 * to one list, and the tests compare that list at chosen moments. The touches are injected into
 * the runtime, so they reach the view through the stage.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/views/mediators/main/AppControllerViews.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/PlatformDriver.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// An empty subclass is enough, since the tests use just what the base offers: adding views and
// message listeners.
class ControllerContext final : public AbstractContext {};

/// A context that records the controllers' messages, over a headless runtime.
struct AppControllersFixture : testing::Test {
    // Declared first and so destroyed last: the factory below is given a reference to this
    // driver's runtime.
    test::PlatformDriver driver;
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<ControllerContext> context;
    std::vector<std::string> heard;

    // Call this before asking the factory for a view. The configuration goes in first, then a
    // model is requested and mapped over the earlier one, so a second call in the same test
    // changes what later views see.
    void settings(int idleSeconds, bool presentation = false) {
        factory->appendMappingConfig(Json{{"int$idleTimeoutSeconds", {{"value", idleSeconds}}},
                                          {"Boolean$isPresentationMode", {{"value", presentation}}},
                                          {"Boolean$forceUpdate", {{"value", false}}},
                                          {"Boolean$wizardEnabled", {{"value", false}}},
                                          {"Boolean$gdprEnabled", {{"value", false}}}});
        factory->mapObject<IAppModelImmutable>(factory->get<AppModel>());
    }
    void SetUp() override {
        factory->mapObject<IAppFactory>(factory);
        factory->mapToValue(typeKey<Runtime>(), Value::ref(driver.runtime()), "nativeStage");
        context = factory->get<ControllerContext>();
        // Something to touch: the stage reports touches only on what lies on it.
        driver.stage().addChild(std::make_shared<Quad>(800, 450, 0x224488));
        // The pointer t is captured by value because the loop variable changes at each turn. It
        // points to static message types, so it stays valid for as long as the listener does.
        for (const MessageType* t :
             {&IdleTimeoutViewMessage::TIMEOUT, &PresentationControllerViewMessage::SHOW_SLIDES,
              &PresentationControllerViewMessage::HIDE_SLIDES, &PresentationControllerViewMessage::SPECTATE_GAME,
              &PresentationControllerViewMessage::SHOW_LEADERS})
            context->addMessageListener(*t, [this, t](IMessage&) { heard.push_back(std::string(t->name())); });
    }
    void TearDown() override { factory->clear(); }
    // The point (10, 10) lies inside the 800 by 450 quad. The frame after the injection lets the
    // touch be handled before the test goes on.
    void touch(int phase) {
        driver.runtime().injectPointer(0, phase, 10, 10);
        driver.frames(1);
    }
};

TEST_F(AppControllersFixture, IdleTimeoutCountsFromTheLastTouchThatBegan) {
    settings(60);
    auto view = factory->get<IdleTimeoutView>();
    context->addView(view);
    ASSERT_TRUE(view->armed());
    // Twice the limit of 60 s, without a touch.
    driver.advance(120);
    EXPECT_TRUE(heard.empty()) << "the count starts with the first touch";
    touch(int(TouchPhase::Began));
    driver.advance(50);
    touch(int(TouchPhase::Ended));
    touch(int(TouchPhase::Began));
    // Now 100 s after the first touch but 50 s after the second, so silence shows that the count
    // was restarted.
    driver.advance(50);
    EXPECT_TRUE(heard.empty()) << "a touch that began restarts the count";
    touch(int(TouchPhase::Moved));
    // 50 + 11 = 61 s since the second touch began. Had the move restarted the count, 11 s would
    // have passed and nothing would be heard.
    driver.advance(11);
    EXPECT_EQ(heard, std::vector<std::string>{"TIMEOUT"}) << "moves do not count as activity";
}

TEST_F(AppControllersFixture, IdleTimeoutIsOffWithoutATimeOrInPresentationMode) {
    settings(0);
    EXPECT_FALSE(factory->get<IdleTimeoutView>()->armed());
    // The time alone would arm the view, as the test above shows, so this half isolates
    // presentation mode. The keys not named here were set by settings(0).
    factory->appendMappingConfig(
        Json{{"int$idleTimeoutSeconds", {{"value", 60}}}, {"Boolean$isPresentationMode", {{"value", true}}}});
    factory->mapObject<IAppModelImmutable>(factory->get<AppModel>());
    EXPECT_FALSE(factory->get<IdleTimeoutView>()->armed());
}

// The clock stands at 4.9, 5.1, 10.1, 1009.1 and 1010.2 s at the five checks. The steps fall just
// before or after the changes at 5, 10 and 1010 s: leaders for 5 s, slides for 5 s, then a game
// for 1000 s.
TEST_F(AppControllersFixture, PresentationCyclesLeadersSlidesAndGames) {
    settings(60, true);
    context->addView(factory->get<PresentationControllerView>());
    driver.advance(4.9);
    EXPECT_TRUE(heard.empty());
    driver.advance(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"SHOW_SLIDES"});
    driver.advance(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"SHOW_SLIDES", "HIDE_SLIDES", "SPECTATE_GAME"}));
    driver.advance(999);
    EXPECT_EQ(heard.size(), 3u);
    driver.advance(1.1);
    EXPECT_EQ(heard.back(), "SHOW_LEADERS") << "1010 s after the start";
}

} // namespace
} // namespace mrv
