/*
 * Checks how the settings are loaded, saved, changed and announced, and which storage slots the
 * debug clearing commands remove. Each test runs commands through a small context whose factory
 * maps one settings model and one local store over a temporary folder. Commands and test therefore
 * work on the same objects: a test prepares the model or the storage, runs a command, then reads
 * back the model, the files or the list of messages heard.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/save/SaveModel.hpp"
#include "game/commands/main/FailureCommands.hpp"
#include "game/commands/main/SettingsCommands.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Storage.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mrv {
namespace {

class SettingsTestContext final : public AbstractContext {};

struct SettingsFixture : testing::Test {
    // The test's name is part of the path as well as the process id, so tests do not meet each
    // other's files even within one process.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("mrv_settings_" + std::to_string(::getpid()) + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Storage> storage;
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<SettingsModel> settings;
    std::shared_ptr<LocalCacheSaveModel> store;
    std::shared_ptr<SettingsTestContext> context;
    std::vector<std::string> heard;
    // Read through a lambda whenever the model asks, so a test may change the list after `SetUp`
    // and before it loads the settings.
    std::vector<std::string> languages{"de-DE", "en"};

    void SetUp() override {
        std::filesystem::remove_all(folder);
        storage = std::make_unique<Storage>(folder);
        // The factory now owns a shared pointer to itself. `TearDown` has to clear it, or neither
        // the factory nor the objects mapped in it would be released.
        factory->mapObject<IAppFactory>(factory);
        factory->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*factory)), "modelFactory");
        factory->mapToValue(typeKey<Storage>(), Value::ref(*storage));
        factory->mapToValue(typeKey<std::string>(), std::string("MRVGame"), "snapshotName");
        settings = factory->get<SettingsModel>();
        settings->setPreferredLanguages([this] { return languages; });
        store = factory->get<LocalCacheSaveModel>();
        factory->mapObject<ISettingsModel>(settings);
        factory->mapObject<ISettingsModelImmutable>(settings);
        factory->mapObject<ISaveModel>(store, "localSaveModel");
        context = factory->get<SettingsTestContext>();
        context->addModel(settings);
        // Only these six messages are recorded, in the order they are sent. A change of another
        // setting, such as the sound effects, leaves no trace in `heard`.
        for (auto* t :
             {&SettingsModelMessage::POPULATED, &SettingsModelMessage::CROUCH_WITH_JOYSTICK_CHANGED,
              &SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED, &SettingsModelMessage::RATE_US_IS_SHOWN_CHANGED,
              &SettingsModelMessage::LOCALE_CHANGED, &SettingsModelMessage::ENABLED_BOTS_CHANGED})
            settings->addMessageListener(*t, [this](IMessage& m) { heard.push_back(std::string(m.type().name())); });
    }
    void TearDown() override {
        factory->clear();
        std::filesystem::remove_all(folder);
    }
    void run(TypeKey command) { context->executeCommand(command); }
};

TEST_F(SettingsFixture, FirstLaunchGivesTheDefaultsAndOnePopulated) {
    run(classKey<LoadSettingsCommand>());
    EXPECT_EQ(heard, std::vector<std::string>{"POPULATED"});
    EXPECT_TRUE(settings->initialLaunch());
    EXPECT_TRUE(settings->sfx() && settings->music() && settings->effects());
    EXPECT_EQ(settings->localeCode(), "en") << "no stored object: the preferred languages are not consulted";
    EXPECT_FALSE(settings->privacyPolicyAccepted());
}

TEST_F(SettingsFixture, StoredObjectRules) {
    // Written straight to the storage, not through the save command, so the file can hold what a
    // save would not produce: absent fields, a null and the old key `alternativeControls`.
    storage->write(SettingsModel::SLOT, Json{{"snapshot",
                                              {{"initialLaunch", false},
                                               {"privacyPolicyAccepted", true},
                                               {"music", true},
                                               {"alternativeControls", true},
                                               {"crouchWithJoystick", nullptr}}}});
    run(classKey<LoadSettingsCommand>());
    EXPECT_FALSE(settings->initialLaunch());
    EXPECT_TRUE(settings->privacyPolicyAccepted());
    EXPECT_FALSE(settings->sfx()) << "a missing sfx reads as false";
    EXPECT_TRUE(settings->music());
    EXPECT_TRUE(settings->showGameEvents()) << "a missing showGameEvents keeps its default";
    EXPECT_FALSE(settings->alternativeControls()) << "only alternativeControls_2 is read";
    EXPECT_EQ(settings->localeCode(), "de") << "first preferred language, cut and lowered";
    EXPECT_EQ(heard, std::vector<std::string>{"POPULATED"}) << "restoring sends no change messages";
}

TEST_F(SettingsFixture, ChangesRoundTripThroughTheSlot) {
    settings->setSfx(false).setLocaleCode("ru").setAlternativeControls(true).setShowVisuals(false);
    run(classKey<SaveSettingsCommand>());
    Json stored = storage->read(SettingsModel::SLOT)->at("snapshot");
    // The exact count guards the stored form: a field added to or dropped from the snapshot fails
    // here. `showVisuals` was changed above and still must not be stored.
    EXPECT_EQ(stored.size(), 11u);
    EXPECT_EQ(stored.at("alternativeControls_2"), true);
    EXPECT_FALSE(stored.contains("showVisuals"));

    // Asking for the concrete class gives a second model, so the comparison does not merely read
    // back the one that was saved.
    auto fresh = factory->get<SettingsModel>();
    fresh->setSnapshot(stored);
    EXPECT_EQ(fresh->snapshot(), stored);
}

TEST_F(SettingsFixture, SettersAnnounceAsTheirRuleSays) {
    // The setters follow different rules: setting the locale to `en` sends nothing here, while
    // `setRateUsIsShown(true)` announces itself both times although the second call changes
    // nothing.
    settings->setLocaleCode("en").setRateUsIsShown(true).setRateUsIsShown(true).setEnabledBots(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"RATE_US_IS_SHOWN_CHANGED", "RATE_US_IS_SHOWN_CHANGED",
                                               "ENABLED_BOTS_CHANGED"}));
    heard.clear();
    // Crouch is switched on first so that the command has something to switch off. The four
    // messages are this call, then alternative controls on with crouch off as its consequence,
    // then alternative controls off alone.
    settings->setCrouchWithJoystick(true);
    run(classKey<AlternativeControlsChangeCommand>());
    EXPECT_TRUE(settings->alternativeControls());
    EXPECT_FALSE(settings->crouchWithJoystick());
    run(classKey<AlternativeControlsChangeCommand>());
    EXPECT_FALSE(settings->crouchWithJoystick()) << "switching off leaves crouch alone";
    EXPECT_EQ(heard, (std::vector<std::string>{"CROUCH_WITH_JOYSTICK_CHANGED", "ALTERNATIVE_CONTROLS_CHANGED",
                                               "CROUCH_WITH_JOYSTICK_CHANGED", "ALTERNATIVE_CONTROLS_CHANGED"}));
    for (auto [command, getter] : std::initializer_list<std::pair<TypeKey, bool (SettingsModel::*)() const>>{
             {classKey<ChangeMusicStateCommand>(), &SettingsModel::music},
             {classKey<ChangeSfxStateCommand>(), &SettingsModel::sfx},
             {classKey<ChangeSoundEffectsStateCommand>(), &SettingsModel::effects},
             {classKey<ShowGameEventsChangeCommand>(), &SettingsModel::showGameEvents}}) {
        // The value is read before the command and compared with its opposite after, so the test
        // does not depend on the defaults.
        bool before = ((*settings).*getter)();
        run(command);
        EXPECT_EQ(((*settings).*getter)(), !before);
    }
}

TEST_F(SettingsFixture, ClearingTheUserKeepsTheLastAccount) {
    // All three slots are filled, so the file that is left after the first command was spared and
    // not simply never there.
    for (const char* slot : {"lq_user", "lq_alt_reg", "lq_account"})
        store->save(slot, Json{{"accountId", "a"}});
    run(classKey<DebugClearUserModelCacheCommand>());
    EXPECT_FALSE(storage->exists("lq_user"));
    EXPECT_FALSE(storage->exists("lq_alt_reg"));
    EXPECT_TRUE(storage->exists("lq_account"));
    run(classKey<DebugClearAllCacheCommand>());
    EXPECT_FALSE(storage->exists("lq_account"));
}

TEST_F(SettingsFixture, ClearingTheCachesForgetsThePlayersOffers) {
    auto items = factory->get<GameItemsSpecModel>();
    factory->mapObject<IGameItemsSpecModelImmutable>(items);
    auto user = factory->get<UserModel>();
    factory->mapObject<IUserModel>(user);
    factory->mapObject<IUserModelImmutable>(user);
    // The user's id picks the slot to clear: with 7 the command removes `specialOfferSlot(7)` and
    // leaves `specialOfferSlot(8)`.
    user->setId(7);
    const std::string mine = specialOfferSlot(7);
    for (const std::string& slot : {mine, specialOfferSlot(8), std::string("lq_user")})
        store->save(slot, Json{{"list", Json::array()}});
    run(classKey<DebugClearSpecialOffersCacheCommand>());
    EXPECT_FALSE(storage->exists(mine));
    EXPECT_TRUE(storage->exists(specialOfferSlot(8))) << "another player's offers stay";
    EXPECT_TRUE(storage->exists("lq_user"));

    // Saved again because the first command has just removed it; otherwise the check after the
    // second command would pass without that command doing anything.
    store->save(mine, Json{{"list", Json::array()}});
    run(classKey<DebugClearAllCacheCommand>());
    EXPECT_FALSE(storage->exists(mine));
    EXPECT_FALSE(storage->exists("lq_user"));
}

} // namespace
} // namespace mrv
