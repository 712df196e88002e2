/*
 * Checks how save slots are stored on disk and how permission answers turn into messages and
 * flags. The save tests run LocalCacheSaveModel on a real Storage in a scratch folder, where each
 * load leaves its result in the shared snapshot. The permission tests choose a platform kind,
 * build the checker on a fake, and then either set a state beforehand or answer a pending request
 * by number.
 */
#include "core/factory/AppFactory.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mrv {
namespace {

// Gives each save test its own folder and store. The storage is declared before the factory that
// refers to it and so outlives it.
struct SaveFixture : testing::Test {
    // Process id and test name keep runs apart: process 4711 would use
    // mrv_save_4711_SlotsRoundTripAndEmpty.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mrv_save_" + std::to_string(::getpid()) + "_" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Storage> storage;
    AppFactory factory;
    std::shared_ptr<LocalCacheSaveModel> store;
    int callbacks = 0;

    // Clears what an aborted run may have left under the same name, then maps storage and default
    // slot name before the store is requested.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        storage = std::make_unique<Storage>(folder);
        factory.mapToValue(typeKey<Storage>(), Value::ref(*storage));
        factory.mapToValue(typeKey<std::string>(), std::string("MRVGame"), "snapshotName");
        store = factory.get<LocalCacheSaveModel>();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::function<void()> counted() {
        return [this] { ++callbacks; };
    }
};

TEST_F(SaveFixture, SlotsRoundTripAndEmpty) {
    EXPECT_TRUE(store->initialized());
    store->load("lq_settings_snapshot", counted());
    EXPECT_TRUE(store->snapshot().is_null());
    EXPECT_EQ(callbacks, 1) << "the callback runs for an empty slot too";

    // The value of big does not fit in 32 bits, so the round trip also shows that wide integers
    // are not cut.
    Json object{{"sfx", true}, {"count", 3}, {"big", 180000000000LL}, {"list", {1, 2}}};
    store->save("lq_settings_snapshot", object, counted()).load("lq_settings_snapshot");
    EXPECT_EQ(store->snapshot(), object);
    EXPECT_EQ(callbacks, 2);

    store->load("lq_video_limit_snapshot");
    EXPECT_TRUE(store->snapshot().is_null()) << "each load replaces the shared result";

    // Saving null empties the slot, so the load reads the same as for a slot that was not written.
    store->save("lq_settings_snapshot", nullptr).load("lq_settings_snapshot");
    EXPECT_TRUE(store->snapshot().is_null());

    // save2 takes no slot name and writes to the one mapped as snapshotName, which is why loading
    // MRVGame finds the value.
    store->save2(Json{{"a", 1}}).load("MRVGame");
    EXPECT_EQ(store->snapshot(), (Json{{"a", 1}}));
}

TEST_F(SaveFixture, OtherMembersOfARecordSurviveAndBadNamesAreRefused) {
    // Written directly through the storage, so the record has members the save model did not put
    // there. Saving and then clearing the slot must remove just the model's own part.
    storage->write("form_register", Json{{"id", "7"}, {"nick", "Bob"}});
    store->save("form_register", Json{{"x", 1}});
    store->save("form_register", nullptr);
    EXPECT_EQ(storage->read("form_register"), (Json{{"id", "7"}, {"nick", "Bob"}}));

    // The name would lead out of the folder. Nothing is written, yet the callback still runs, so a
    // caller waiting for it is not left hanging.
    store->save("../escape", Json{{"x", 1}}, counted());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape"));
    store->load("../escape");
    EXPECT_TRUE(store->snapshot().is_null());
}

TEST(DesktopSaveModel, KeepsNothingButCallsBack) {
    DesktopSaveModel store;
    int calls = 0;
    // Both callbacks run although nothing is stored, so code that continues from them works the
    // same on the desktop.
    store.save("s", Json{{"a", 1}}, [&] { ++calls; }).load("s", [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(store.snapshot().is_null());
    EXPECT_FALSE(store.enabled());
}

// Builds the checker for a chosen platform kind and records its four messages in heard.
struct PermissionFixture : testing::Test {
    test::FakePermissions platform;
    AppFactory factory;
    std::vector<std::string> heard;

    std::shared_ptr<PermissionCheckerModel> make(PlatformKind kind, bool enabled) {
        setCurrentPlatform(kind);
        factory.mapToValue(typeKey<bool>(), enabled, "permissionCheckerModelEnabled");
        factory.mapToValue(typeKey<PermissionsPlatform>(), Value::ref<PermissionsPlatform>(platform));
        auto model = factory.get<PermissionCheckerModel>();
        for (auto* type :
             {&PermissionCheckerModelMessage::PERMISSION_GRANTED, &PermissionCheckerModelMessage::PERMISSION_DENIED,
              &PermissionCheckerModelMessage::PERMISSION_UNKNOWN, &PermissionCheckerModelMessage::PERMISSION_OS_ERR})
            model->addMessageListener(*type, [this](IMessage& m) { heard.push_back(std::string(m.type().name())); });
        return model;
    }
    // Restores the process-wide platform kind here and not in the tests, so it also happens when
    // an ASSERT ends one early.
    void TearDown() override { setCurrentPlatform(PlatformKind::Desktop); }
};

TEST_F(PermissionFixture, OffThePhoneEverythingIsGrantedAndNothingIsAsked) {
    auto model = make(PlatformKind::Desktop, true);
    EXPECT_TRUE(model->storagePermissionGranted());
    EXPECT_TRUE(model->cameraPermissionGranted());
    model->checkStorage();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(PermissionFixture, PhoneAnswersEachState) {
    auto model = make(PlatformKind::Android, true);
    EXPECT_FALSE(model->storagePermissionGranted());
    // With the state already granted, checkStorage reports at once and needs no answer from the
    // fake.
    platform.states[Permission::Storage] = PermissionState::Granted;
    model->checkStorage();
    EXPECT_EQ(heard, std::vector<std::string>{"PERMISSION_GRANTED"}) << "sent before the call returns";
    EXPECT_TRUE(model->storagePermissionGranted());

    // Without a grant each checkStorage leaves a request pending, which answer() then completes.
    platform.states[Permission::Storage] = PermissionState::Denied;
    struct Case {
        int state;
        const char* message;
        bool granted;
    };
    // Order matters: case 0 follows a grant and case 2 follows case 1, so both also show the flag
    // falling back to false. The number 9 is no known answer and sends no message.
    for (Case c :
         {Case{0, "PERMISSION_OS_ERR", false}, Case{1, "PERMISSION_GRANTED", true}, Case{2, "PERMISSION_DENIED", false},
          Case{3, "PERMISSION_UNKNOWN", false}, Case{9, nullptr, false}}) {
        heard.clear();
        model->checkStorage();
        ASSERT_TRUE(platform.pending);
        platform.answer(c.state);
        EXPECT_EQ(heard, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.state;
        EXPECT_EQ(model->storagePermissionGranted(), c.granted) << c.state;
    }
    heard.clear();
    // The same answer 0 gives PERMISSION_OS_ERR for storage but is silent for the camera.
    model->checkCamera();
    platform.answer(0);
    EXPECT_TRUE(heard.empty()) << "a failed camera answer reports nothing";
}

} // namespace
} // namespace mrv
