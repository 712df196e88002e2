/*
 * Checks how a view's own container joins, leaves and is reordered in a layer on the stage, and
 * how showing or hiding either one affects the view. One factory makes the views and knows the
 * layers by name; another makes the context that the views are added to. Game views land in the
 * game layer and main views in the main layer. The recording view logs its hooks in order, so the
 * tests can compare whole sequences and not just the final state.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/GameView.hpp"
#include "game/views/MainView.hpp"
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/InputEvents.hpp"
#include "support/UIFixture.hpp"

namespace mrv {
namespace {

// Logs the hooks as they are called and gives the tests a public way to bind the back key.
class RecordingGameView final : public GameView {
public:
    std::vector<std::string> events;
    void bindBack(std::function<void()> f) { bindBackButtonToFunction(std::move(f)); }

protected:
    void initView() override {
        // The base version runs before the entry is logged. The two hooks below differ: they
        // replace the base versions without calling them.
        GameView::initView();
        events.push_back("initView");
    }
    void onContextViewContainerShown() override { events.push_back("shown"); }
    void clear() override { events.push_back("clear"); }
};

// Adds nothing, so the tests see what MainView does by itself.
class PlainMainView final : public MainView {};

class ViewTestContext final : public AbstractContext {};

/// The view factory as the engine and the main context leave it, with the three layers on the stage.
struct AppViewFixture : test::UIFixture {
    AppFactory views;
    std::shared_ptr<AppFactory> contexts = std::make_shared<AppFactory>();
    std::shared_ptr<ContextViewContainer> gameLayer, mainLayer;
    std::shared_ptr<ViewTestContext> context;

    void SetUp() override {
        // The base goes first because the rest uses its driver and factory.
        UIFixture::SetUp();
        gameLayer = std::make_shared<ContextViewContainer>();
        mainLayer = std::make_shared<ContextViewContainer>();
        // The main layer is added second and so lies above the game layer.
        driver->stage().addChild(gameLayer->canvasPtr());
        driver->stage().addChild(mainLayer->canvasPtr());
        views.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "uiFactory");
        // Both layers are mapped under the same type, so the name is what tells them apart.
        views.mapObject<IContextViewContainer>(gameLayer, "gameViewContainer");
        views.mapObject<IContextViewContainer>(mainLayer, "mainViewContainer");
        views.mapToValue(typeKey<Runtime>(), Value::ref(driver->runtime()), "nativeStage");
        // Mapped into itself before the context is requested from it on the next line.
        contexts->mapObject<IAppFactory>(contexts);
        context = contexts->get<ViewTestContext>();
    }
    void TearDown() override {
        // The reverse of SetUp: the contexts are emptied while the base fixture's driver and
        // factory are still there.
        contexts->clear();
        UIFixture::TearDown();
    }
    // Injects a press and its release, then runs one frame of 16 ms, so the effect can be checked
    // as soon as this returns.
    void pressKey(int code) {
        driver->runtime().injectKey(code, true);
        driver->runtime().injectKey(code, false);
        driver->runtime().frameFor(0.016, false);
    }
};

TEST_F(AppViewFixture, ContainerJoinsItsLayerAtTheFirstAdditionAndLeavesOnRemoval) {
    auto view = views.get<RecordingGameView>();
    EXPECT_FALSE(view->container().canvas().touchable()) << "views without controls let touches through";
    EXPECT_EQ(gameLayer->canvas().numChildren(), 0);
    context->addView(view);
    EXPECT_EQ(view->events, (std::vector<std::string>{"initView"}));
    EXPECT_EQ(view->container().canvas().parent(), &gameLayer->canvas());
    gameLayer->show();
    gameLayer->show();
    gameLayer->hide();
    EXPECT_EQ(view->events, (std::vector<std::string>{"initView", "shown", "shown", "clear"}))
        << "every show is heard, also when nothing changes; hiding the game layer clears";
    // Removal and disposal are two steps: the first takes the container off the layer, and the
    // view itself lives on until dispose is called.
    context->removeView(*view);
    EXPECT_EQ(gameLayer->canvas().numChildren(), 0);
    view->dispose();
    EXPECT_EQ(view->events.back(), "clear") << "dispose clears first";
}

TEST_F(AppViewFixture, BackKeyRunsOnlyWhileViewAndLayerAreShown) {
    auto view = views.get<RecordingGameView>();
    context->addView(view);
    gameLayer->show();
    int runs = 0;
    view->bindBack([&] { ++runs; });
    pressKey(keys::Escape);
    EXPECT_EQ(runs, 1);
    pressKey(keys::Back);
    EXPECT_EQ(runs, 1) << "the phone's Back key means nothing on a desktop";
    // Two cases follow, each with one of the pair hidden and the other shown: first the view
    // inside a shown layer, then a shown view inside a hidden layer.
    view->hide();
    pressKey(keys::Escape);
    view->show();
    gameLayer->hide();
    pressKey(keys::Escape);
    EXPECT_EQ(runs, 1) << "hidden view or hidden layer: nothing runs";
    // The view was shown again above, so showing the layer is enough for the key to work.
    gameLayer->show();
    int second = 0;
    view->bindBack([&] { ++second; });
    pressKey(keys::Escape);
    EXPECT_EQ(runs, 1) << "binding again replaces the first function";
    EXPECT_EQ(second, 1);
    // A null function removes the binding: after this key press the second counter is still 1.
    view->bindBack(nullptr);
    pressKey(keys::Escape);
    EXPECT_EQ(second, 1);
}

TEST_F(AppViewFixture, MainViewsUseTheFixedSizeContainerAndMoveToTop) {
    auto first = views.get<PlainMainView>();
    auto second = views.get<PlainMainView>();
    // The cast gives null for any other container type, so this checks the concrete class behind
    // the reference.
    EXPECT_NE(dynamic_cast<ConstantSizeUIContainer*>(&first->container()), nullptr);
    context->addView(first);
    context->addView(second);
    LayoutGroup& layer = mainLayer->canvas();
    ASSERT_EQ(layer.numChildren(), 2);
    // The last child is the topmost, so the view added later starts on top.
    EXPECT_EQ(layer.childAt(1), &second->container().canvas());
    // Counts how often the container is added to a parent. A move done by taking it out and
    // putting it back would show up here, even though the final order is the same.
    int added = 0;
    Listener l = second->container().canvas().on(events::Added, [&](Event&) { ++added; });
    second->moveContainerToTop();
    EXPECT_EQ(added, 0) << "already on top: nothing moves";
    // Here there is something to move: the first container goes from index 0 to index 1.
    first->moveContainerToTop();
    EXPECT_EQ(layer.childAt(1), &first->container().canvas());
    first->hide();
    EXPECT_TRUE(mainLayer->isShown()) << "hiding a view hides its container only";
    EXPECT_TRUE(second->isShown());
}

} // namespace
} // namespace mrv
