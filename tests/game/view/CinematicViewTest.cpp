/*
 * Plays a CinematicModel's way points through a CinematicView and its Camera in simulated time,
 * and checks when points are reported and when the bars show. The model's messages reach the view
 * through listeners; the view moves the camera and answers with POINT_REACHED, after which the
 * test itself asks the model for the next point. Time passes only in run(), which advances the
 * clock and sends UPDATE_WORLD at each step.
 */
#include "game/views/mediators/world/CinematicView.hpp"
#include "core/factory/AppFactory.hpp"
#include "core/mvc/view/View.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/world/camera/Camera.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/PlatformDriver.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct CinematicViewTest : ::testing::Test {
    void SetUp() override {
        setUiClock(&clock);
        stage->addChild(layer->canvasPtr());
        world->addChild(std::make_shared<Quad>(3000, 1000));
        stage->addChild(world);
        camera.updateViewport(0, 0, 640, 360);
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "uiFactory");
        factory.mapToValue(typeKey<Runtime>(), Value::ref(driver.runtime()), "nativeStage");
        factory.mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory.mapToValue(typeKey<const CinematicModel>(), Value::ref(std::as_const(*model)));
        view = factory.getInstance(classKey<CinematicView>()).get<CinematicView>();
        views->addView(view);
        view->setCamera(cameraPtr);
        // The context hands the model's messages to its views.
        for (const MessageType* type :
             {&CinematicModelMessage::START, &CinematicModelMessage::PROGRESS, &CinematicModelMessage::STOP})
            model->addMessageListener(*type, [this, type](IMessage&) { view->dispatchMessage(*type); });
        // Stores the simulated time of the report, so that both the number of reports and their
        // moments can be checked.
        view->addMessageListener(CinematicViewMessage::POINT_REACHED, [this](IMessage&) { reached.push_back(t); });
    }
    void TearDown() override {
        views->removeView(*view, true);
        setUiClock(nullptr);
    }
    // The step of 0.025 limits how late a report can be noted, which the tolerance of 0.03 below
    // allows for. Taking 1e-9 off the end absorbs rounding in the summed t, which could otherwise
    // add a step.
    void run(double seconds) {
        for (double end = t + seconds - 1e-9; t < end;) {
            t += 0.025;
            clock.advanceTime(0.025);
            view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
        }
    }

    test::PlatformDriver driver;
    FrameClock clock;
    double t = 0;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<DisplayObjectContainer> world = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<Camera> cameraPtr = std::make_shared<Camera>(world, 0.3);
    // Refers to the object cameraPtr owns, so it must stay declared after it.
    Camera& camera = *cameraPtr;
    std::shared_ptr<CinematicModel> model = std::make_shared<CinematicModel>();
    AppFactory factory;
    std::shared_ptr<ViewContainer> views = std::make_shared<ViewContainer>();
    std::shared_ptr<CinematicView> view;
    std::vector<double> reached;
};

TEST_F(CinematicViewTest, EachPointIsReportedAfterItsTravelAndHoldAndTheBarsComeAndGo) {
    model->setWayPointList(
        {std::make_shared<const CinematicWayPointVo>(Json{{"x", 2000}, {"y", 500}, {"time", 0.7}, {"finalDelay", 2}}),
         std::make_shared<const CinematicWayPointVo>(Json{{"x", 500}, {"y", 500}, {"time", 0.5}})});
    model->start();
    EXPECT_TRUE(view->isPlaying());
    EXPECT_TRUE(view->barsShown());
    // Travel of 0.7 and a hold of 2 put the report at 2.7: 2.6 is too early, and 0.2 more is past
    // it.
    run(2.6);
    EXPECT_TRUE(reached.empty());
    run(0.2);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_NEAR(reached[0], 2.7, 0.03) << "travel plus hold";
    EXPECT_LT(world->x(), -1000) << "the camera went toward the point";
    EXPECT_EQ(camera.transitionTime(), 0.7);

    model->gotoNextWayPoint();
    // The second point travels for 0.5 and has no hold, so 0.55 is enough.
    run(0.55);
    ASSERT_EQ(reached.size(), 2u) << "a point without a hold is reported on arrival";
    model->stop();
    EXPECT_FALSE(view->isPlaying());
    // The way point's 0.7 must not stay behind in the camera after the run.
    EXPECT_EQ(camera.transitionTime(), CinematicView::defaultTransitionTime);
    run(1.1);
    EXPECT_FALSE(view->barsShown()) << "slid out";

    // A run that leaves the map keeps its bars until the layer hides.
    model->setExitMapOnComplete(true);
    model->start();
    model->stop();
    // The same 1.1 in which the bars slid out above leaves them in place here.
    run(1.1);
    EXPECT_TRUE(view->barsShown());
    layer->hide();
    EXPECT_FALSE(view->barsShown());
}

} // namespace
} // namespace mrv
