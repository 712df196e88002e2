/*
 * Checks how item and flag views choose which parts of their clips are visible, using clips from
 * the built asset bundle. Models are parsed from short JSON records, handed to a view, and then
 * changed through their own setters, so each expectation follows the path from model change to
 * visible child. The second test leaves the bundle's clips aside and builds the item map view
 * through the factory, to see that an error raised in the view travels back through the model's
 * setter. The bundle must be loaded in SetUp, with the UI clock already installed, before a test
 * can ask for a clip.
 */
#include "../room/RoomFixture.hpp"

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/view/View.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/map/MapItemsView.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "support/BundleLoading.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace mrv::testing_room {
namespace {

struct MapItemViewsTest : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
        // Skipping returns from SetUp at once, so neither the clock nor the bundle is set and the
        // test body does not run. GoogleTest still calls TearDown, which therefore uses nothing
        // created below this point.
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
        setUiClock(&frameClock);
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        bundle = factory->get<IClipBundle>();
        // Loading is spread over clock steps: the callback moves the UI clock on by 0.01 seconds
        // each time the loader calls it. The clock must be installed before this line.
        const int loaded = test::loadBundleStepping(*bundle, bytes, [&] { frameClock.advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);
    }
    void TearDown() override {
        setUiClock(nullptr);
        RoomFixture::TearDown();
    }
    std::shared_ptr<RoomItemModel> item(const char* record, const char* spec) {
        return build<RoomItemModel>(std::make_shared<const RoomItemVo>(parse(record)),
                                    std::make_shared<const ItemSpecVo>(parse(spec)));
    }
    // Reads the visible flag of the clip's named child clips alone. A clip nested deeper is not
    // counted, and neither is the state of the parent.
    static int shownChildren(const TimelineClip& clip) {
        int n = 0;
        for (const auto& [name, child] : *clip.allClips())
            n += child->canvas().visible() ? 1 : 0;
        return n;
    }
    std::shared_ptr<TimelineClipBundle> bundle;
};

TEST_F(MapItemViewsTest, APickupShowsOnlyTheLookOfItsTypeAndAFlagHidesWhileCarried) {
    auto medkit = item(R"({"pointId": 4, "type": 2})", R"({"pointId": 4, "types": [2, 9], "respawnTime": 5000})");
    auto clip = bundle->getNewClip("map_item");
    MapItemUI view(clip, medkit.get());
    view.setItemType(&MapItemType::MEDKIT);
    EXPECT_EQ(shownChildren(*clip), 1);
    EXPECT_TRUE(clip->getClipByName("medkit_mapskin")->canvas().visible());
    // The same view is switched to a second type, so this also proves that the earlier look is
    // taken away: a view that merely added the new skin would count 2 here.
    view.setItemType(&MapItemType::POWER_UP_SPEED);
    EXPECT_EQ(shownChildren(*clip), 1);
    EXPECT_FALSE(clip->getClipByName("medkit_mapskin")->canvas().visible());
    EXPECT_TRUE(clip->getClipByName("power_speed_mapskin")->canvas().visible());
    EXPECT_EQ(view.respawnPointId(), 4);

    auto flag = build<RoomFlagModel>(std::make_shared<const FlagItemVo>(20), ItemSpecVo::flag(20), Team::BLUE);
    auto flagClip = bundle->getNewClip("flag_mapskin");
    FlagItemUI flagView(flagClip, flag.get());
    TimelineClip* skin = flagClip->getClipByName("skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_FALSE(skin->getClipByName("flag_red")->canvas().visible()) << "a blue flag";
    EXPECT_TRUE(skin->getClipByName("flag_blue")->canvas().visible());
    // Setting a carrier is enough to hide the flag, with no world update or clock step in between.
    // Clearing it with null below brings the flag back the same way.
    flag->setCollectedBy(user(userRecord(3, 2)));
    EXPECT_FALSE(skin->getClipByName("flag_blue")->canvas().visible()) << "carried away";
    EXPECT_TRUE(skin->getImageByName("base")->canvas().visible()) << "the base stays";
    flag->setCollectedBy(nullptr);
    EXPECT_TRUE(skin->getClipByName("flag_blue")->canvas().visible()) << "back at its base";
    flagView.dispose();
}

// The pickup views and the room's items come from one item map: an item message for a point without a view is
// a broken pairing, raised to the caller rather than passed over.
TEST_F(MapItemViewsTest, AnItemMessageForAPointWithoutAPickupViewIsRaised) {
    registerWorldModelClasses(ClassRegistry::instance());
    auto world = factory
                     ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                      WorldPhysicsDataVo::withGravity(0, 980)))})
                     .get<WorldPhysicsModel>();
    // The mappings up to the loop over the layer names come before the view is created, because
    // the factory resolves the view's dependencies from them. The const in the key has to match
    // the const reference passed as the value.
    factory->mapToValue(typeKey<const WorldPhysicsModel>(), Value::ref(std::as_const(*world)));
    factory->mapObject<ContextViewContainer>(std::make_shared<ContextViewContainer>(), "gameViewContainer");
    factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "uiFactory");
    for (const char* layer : {"mapObjectsContainer", "effectsContainer", "mapItemsContainer"})
        factory->mapObject<DisplayObjectContainer>(std::make_shared<DisplayObjectContainer>(), layer);
    auto views = std::make_shared<ViewContainer>();
    auto view = factory->getInstance(classKey<MapItemsView>()).get<MapItemsView>();
    views->addView(view);
    // The item is built after the view has joined its container and is never given to the world,
    // so the view holds no pickup for point 4. Registering the view by hand is what lets the
    // item's message reach it.
    auto stray = item(R"({"pointId": 4, "type": 2})", R"({"pointId": 4, "types": [2, 9], "respawnTime": 5000})");
    stray->registerExtraMessageHandler(*view);
    try {
        // The setter dispatches synchronously, so the view's exception comes out of this call. If
        // it returned normally, the next line would record a failure.
        stray->setItemType(&MapItemType::POWER_UP_SPEED);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "mapItemUI not found for point id: 4");
    }
    // The item outlives the view's removal, so the handler is taken off first. Otherwise the item
    // would still list a view that has left its container.
    stray->unRegisterExtraMessageHandler(*view);
    views->removeView(*view, true);
    world->disposeWithAllChildren();
}

} // namespace
} // namespace mrv::testing_room
