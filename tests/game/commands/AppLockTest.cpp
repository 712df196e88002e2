/*
 * Checks how the app lock is taken and released, and some rules of the app model that holds it.
 * The fixture wires a factory, the model and a context with a one-entry command table, and counts
 * the lock messages that reach the context. Commands run either by a message through the table and
 * its guard, or directly by their class.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/guards/AppGuards.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct TestMessage {
    static constexpr MessageType REQUEST{"REQUEST"};
};

class LockTestContext final : public AbstractContext {};

class LockTable final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;

protected:
    void mapMessagesToCommands() override {
        // The guard is negated: the command runs only while the app is not locked, and its payload
        // asks for a silent lock.
        map<LockAppCommand>(TestMessage::REQUEST, Json{{"silent", true}}).addGuardsNot<AppIsLockedGuards>();
    }
};

struct AppLockFixture : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AppModel> app;
    std::shared_ptr<LockTestContext> context;
    int lockMessages = 0;

    void SetUp() override {
        factory->mapObject<IAppFactory>(factory);
        // These values are mapped before the model is built, since the factory supplies them to
        // it.
        factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory->mapToValue(typeKey<bool>(), false, flag);
        app = factory->get<AppModel>();
        // Both interfaces lead to the one model, so a lock set through either is seen through the
        // other.
        factory->mapObject<IAppModel>(app);
        factory->mapObject<IAppModelImmutable>(app);
        context = factory->get<LockTestContext>();
        context->addModel(app);
        AbstractMessagesToCommandsMapping::build<LockTable>(*context);
        context->addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, [this](IMessage&) { ++lockMessages; });
    }
    // The factory is mapped into itself, so its mappings are dropped by hand.
    void TearDown() override { factory->clear(); }

    void request() {
        Message m(TestMessage::REQUEST, {}, false, context.get());
        context->tryToExecuteCommand(m);
    }
};

TEST_F(AppLockFixture, SilentLockTakenOnceAndReleasedByOneUnlock) {
    request();
    EXPECT_TRUE(app->locked());
    EXPECT_TRUE(app->silentLocked());
    // Running the command by class bypasses the table, so this shows that a lock already held
    // stays silent even without the guard, and sends no second message.
    context->executeCommand(classKey<LockAppCommand>(), Json{{"silent", false}});
    EXPECT_TRUE(app->silentLocked()) << "a second lock while locked changes nothing";
    EXPECT_EQ(lockMessages, 1);
    context->executeCommand(classKey<UnLockAppCommand>());
    EXPECT_FALSE(app->locked());
    EXPECT_FALSE(app->silentLocked());
    EXPECT_EQ(lockMessages, 2);
}

TEST_F(AppLockFixture, GuardKeepsALockedAppFromLockingAgain) {
    app->setLocked(true);
    // Locking the model directly may already have sent a message, so the count starts again here.
    lockMessages = 0;
    request();
    // The mapped command would have made the lock silent, so false shows that the guard stopped
    // it.
    EXPECT_FALSE(app->silentLocked());
    EXPECT_EQ(lockMessages, 0);
}

TEST(AppModel, MapIdBotCountsAndFilePaths) {
    AppFactory f;
    f.mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
    for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
        f.mapToValue(typeKey<bool>(), true, flag);
    f.mapToValue(typeKey<std::string>(), std::string("/app"), "applicationFolder");
    f.mapToValue(typeKey<std::string>(), std::string("/store"), "storageFolder");
    auto app = f.get<AppModel>();
    EXPECT_TRUE(app->forceUpdate());
    int mapMessages = 0;
    app->addMessageListener(AppModelMessage::APP_MAP_CHANGED, [&](IMessage&) { ++mapMessages; });
    app->setCurrentMapId(0);
    app->clearCurrentMap();
    app->clearCurrentMap();
    // Map id 0 counts as a real map: setting it sends one message, the first clear a second, and
    // clearing again none.
    EXPECT_EQ(mapMessages, 2);
    // Counts are capped at 5, while -1 is kept as it is.
    EXPECT_EQ(app->setMultiTeamBotCount(9).multiTeamBotCount(), 5);
    EXPECT_EQ(app->setMultiTeamBotCount(-1).multiTeamBotCount(), -1);
    EXPECT_EQ(app->getFilePath("assets/version"), "/app/assets/version");
    // The flag changes the root folder from /app to /store and leaves the relative path alone.
    EXPECT_EQ(app->setLoadAssetsFromStorage(true).getFilePath("assets/version"), "/store/assets/version");
}

} // namespace
} // namespace mrv
