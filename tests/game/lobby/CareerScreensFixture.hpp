#pragma once
// The career screens over the lobby layer of the screen tests: a signed-in player with the small item world of
// the player-data tests, the video limit on a manual clock and the lobby state model the mediators follow.

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Clock.hpp"
#include "support/BundleLoading.hpp"

namespace mrv::test {

class CareerScreensFixture : public LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        testing_player::populateEnumerationsOnce();
        factory.mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
        // The one-second timer of the app, which the offers and their icons both follow.
        timer = Timer::globalPtr();
        factory.mapObject<GlobalTimer>(timer);
        catalogue = factory.get<GameItemsSpecModel>();
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        factory.mapObject<IGameItemsSpecModelImmutable>(catalogue);
        factory.mapObject<const TexturesNames>(
            std::shared_ptr<const TexturesNames>(&shippedTextureNames(), [](auto*) {}));
        user = factory.get<UserModel>();
        user->setNickname("Rhea");
        user->setGold(100);
        user->setSilver(2500);
        setProfile(testing_player::parse(testing_player::profileRecord));
        factory.mapObject<IUserModelImmutable>(user);
        videoLimit = factory.get<VideoLimitModel>();
        factory.mapObject<IVideoLimitModelImmutable>(videoLimit);
        factory.mapToValue(typeKey<JsonKind>(), Json::parse(R"([{"id": "starter", "enabled": true, "durationSec": 7322,
                                            "iconStyleName": "BUNDLE_STARTER_PACK_ICON"}])"),
                           "specialOfferItemList");
        offers = factory.get<SpecialOfferListModel>();
        factory.mapObject<const SpecialOfferListModel>(offers);
        states = factory.get<StateModel>();
        factory.mapObject<IStateModelImmutable>(states, "lobbyStateModel");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref(static_cast<const AppFactory&>(factory)),
                           "uiFactory");
        app->setSelectedMod(&Mod::CAREER);
        loadSkinsBundle();
        // The pop-up layer over the screens, where the confirmations open.
        popups = std::make_shared<Sprite>();
        driver->stage().addChild(popups);
        PopUpManager::shared().setRoot(popups);
    }
    void setProfile(Json record) {
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    }
    ProfileModel& profile() { return *user->currentProfile(); }
    /// The fighters' clips, for the character previews, where the asset build has made them.
    void loadSkinsBundle() {
        const auto file = builtAssets() / "interObjects" / "hd" / "fla.zip";
        if (!std::filesystem::exists(file)) return;
        bundle = factory.get<IClipBundle>();
        const std::string bytes = readWholeFile(file);
        const int loaded = test::loadBundleStepping(
            *bundle, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), [&] { driver->frames(1); }, 500);
        if (loaded) factory.mapToValue(typeKey<IClipBundle>(), Value::ref(*bundle), "interObjectsSkinsBundle");
    }
    /// Gives the pictures that load from files (decoded off the event thread) time to arrive, then draws.
    void picture(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        LobbyScreenFixture::picture(name);
    }
    /// A mediator as the lobby makes it: injected, then entered into the hierarchy.
    template <typename V>
    std::shared_ptr<V> mediator() {
        auto view = factory.get<V>();
        view->addedToHierarchy();
        driver->stage().addChildAt(view->screen().canvasPtr(), 0);
        return view;
    }
    /// Records the messages a dispatcher sends, with their data.
    struct Sent {
        std::vector<std::string> names;
        std::vector<Json> data;
    };
    void record(const MessageDispatcher& from, std::initializer_list<const MessageType*> types, Sent& into) {
        for (const MessageType* type : types)
            from.addMessageListener(*type, [&into, type](IMessage& m) {
                into.names.emplace_back(type->name());
                into.data.push_back(m.data().isJson() ? m.data().asJson() : Json());
            });
    }

    ManualClock clock;
    std::shared_ptr<GlobalTimer> timer;
    std::shared_ptr<GameItemsSpecModel> catalogue;
    std::shared_ptr<UserModel> user;
    std::shared_ptr<VideoLimitModel> videoLimit;
    std::shared_ptr<StateModel> states;
    std::shared_ptr<SpecialOfferListModel> offers;
    std::shared_ptr<Sprite> popups;
    std::shared_ptr<IClipBundle> bundle;
};

} // namespace mrv::test
