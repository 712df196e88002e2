/*
 * Checks guards that read application-wide state: the selected mode, the lobby screen history, the
 * local save, the socket's pending request and a named flag. A test changes the model or stub
 * behind a guard and asks again through allows(), which fetches the guard from the factory and
 * injects the current mappings. Changes build up within a test, so the order of the steps is part
 * of what is checked.
 */
#include "devkit/save/SaveModel.hpp"
#include "game/commands/guards/AppGuards.hpp"
#include "game/commands/guards/mission/MissionGuards.hpp"
#include "game/commands/guards/mod/ModGuards.hpp"
#include "game/commands/guards/net/NetGuards.hpp"
#include "game/enums/Mod.hpp"
#include "game/guards/GuardsFixture.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"

namespace mrv {
namespace {

using testing_guards::GuardsFixture;

/// Local storage with one slot whose content the test sets.
class StubSave final : public SaveModel {
public:
    bool initialized() const override { return true; }
    bool enabled() const override { return true; }
    SaveModel& save(const std::string&, const Json&, const Callback&) override { return *this; }
    // Answers at once: the snapshot is replaced before the callback runs, so a caller that reads
    // it inside the callback already sees the stored content. The slot name is kept so that a test
    // can count the reads.
    SaveModel& load(const std::string& slot, const Callback& callback) override {
        loads.push_back(slot);
        snapshot_ = stored;
        if (callback) callback();
        return *this;
    }
    SaveModel& save2(const Json&, const Callback&) override { return *this; }
    SaveModel& load2(const Callback&) override { return *this; }

    // Set by the test before a guard is asked; load() copies it whatever slot is named.
    Json stored;
    std::vector<std::string> loads;
};

struct AppStateGuards : GuardsFixture {
    std::shared_ptr<AppModel> app;

    void SetUp() override {
        GuardsFixture::SetUp();
        // The timeout and the three flags are values the application model takes by name, so they
        // are mapped before it is requested below.
        factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory->mapToValue(typeKey<bool>(), false, flag);
        app = factory->get<AppModel>();
        factory->mapObject<IAppModel>(app);
    }

    /// The answers of the four mode guards: single, arena, career, online.
    std::array<bool, 4> modeAnswers() {
        // The order is fixed by the expectation table, whose rows list the answers as single,
        // arena, career, online.
        return {allows<SelectedGameModIsSingleGuards>(), allows<SelectedGameModIsArenaGuards>(),
                allows<SelectedGameModIsCareerGuards>(), allows<SelectedGameModIsOnlineGuards>()};
    }
};

TEST_F(AppStateGuards, ModeGuardsFollowTheSelectedModeAndRefuseWithoutOne) {
    using A = std::array<bool, 4>;
    EXPECT_EQ(modeAnswers(), (A{false, false, false, false}));
    // With no mode selected, the offline and the online guard both refuse. They are opposites only
    // once a mode is set, so one can't be replaced by negating the other.
    EXPECT_FALSE(allows<IsOfflineSelectedGameModGuards>());
    EXPECT_FALSE(allows<IsOnlineSelectedGameModGuards>());

    // The modes overlap: ARENA_MP counts as arena and as online, CAREER as career and as online.
    // The last column is the expected online answer, and the offline guard must give its reverse.
    const std::tuple<const Mod*, A, bool> cases[] = {
        {&Mod::SINGLE, {true, false, false, false}, false},
        {&Mod::ARENA_SP, {false, true, false, false}, false},
        {&Mod::ARENA_MP, {false, true, false, true}, true},
        {&Mod::CAREER, {false, false, true, true}, true},
    };
    for (const auto& [mod, answers, online] : cases) {
        app->setSelectedMod(mod);
        EXPECT_EQ(modeAnswers(), answers) << mod->name();
        EXPECT_EQ(allows<IsOnlineSelectedGameModGuards>(), online) << mod->name();
        EXPECT_EQ(allows<IsOfflineSelectedGameModGuards>(), !online) << mod->name();
    }
}

TEST_F(AppStateGuards, LobbyScreenGuardsReadTheCurrentAndThePreviousScreen) {
    auto states = factory->get<StateModel>();
    factory->mapObject<IStateModel>(states);
    states->setCurrentState(LobbyState::PLAY);
    EXPECT_TRUE(allows<CurrentLobbyStateIsPlayGuards>());
    EXPECT_FALSE(allows<PrevLobbyStateIsPlayGuards>()) << "a single screen in the history has no previous one";
    states->setCurrentState(LobbyState::MISSION_SELECTION);
    EXPECT_TRUE(allows<CurrentLobbyStateIsMissionSelectionGuards>());
    EXPECT_FALSE(allows<CurrentLobbyStateIsPlayGuards>());
    EXPECT_TRUE(allows<PrevLobbyStateIsPlayGuards>());
    // The history is now PLAY, MISSION_SELECTION, CLOTHES. The previous screen is
    // MISSION_SELECTION, so PLAY, two steps back, no longer counts.
    states->setCurrentState(LobbyState::CLOTHES);
    EXPECT_TRUE(allows<CurrentLobbyStateIsClothesGuards>());
    EXPECT_FALSE(allows<PrevLobbyStateIsPlayGuards>());
}

TEST_F(AppStateGuards, MissionSyncNeedsASavedProfileWithAReceivedReward) {
    auto save = std::make_shared<StubSave>();
    factory->mapObject<ISaveModel>(save, "localSaveModel");
    // The rows go from no save at all, through a save without a profile, to missions with reward
    // 0, and these all refuse. In the last row a single mission with reward 2 is enough, even
    // beside one with 0.
    const std::pair<const char*, bool> cases[] = {
        {"null", false},
        {R"({"id": 3})", false},
        {R"({"currentProfile": {"missions": [{"missionId": 1, "rewardReceived": 0}]}})", false},
        {R"({"currentProfile": {"missions": [{"missionId": 1, "rewardReceived": 0},
                                              {"missionId": 2, "rewardReceived": 2}]}})",
         true},
    };
    for (const auto& [stored, expected] : cases) {
        save->stored = *parseJson(stored);
        EXPECT_EQ(allows<NeedToSyncMissionsGuards>(), expected) << stored;
    }
    // Four rows give four reads. A guard that kept the first snapshot would load once and answer
    // from old data.
    EXPECT_EQ(save->loads, std::vector<std::string>(4, "lq_user")) << "the slot is read afresh every time";
}

TEST_F(AppStateGuards, RequestLockFollowsTheActionTableById) {
    // Whether a pending request locks the application depends on its action id alone; the socket
    // is not connected while these rows run.
    const std::pair<int, bool> cases[] = {{1, true}, {7, true}, {53, true}, {13, false}, {20, false}, {77, false}};
    for (auto [id, locks] : cases) {
        socket->requestId = id;
        EXPECT_EQ(allows<RequestSocketActionLocksAppGuards>(), locks) << id;
    }
    EXPECT_FALSE(allows<ConnectedToSocketGuards>());
    socket->isConnected = true;
    EXPECT_TRUE(allows<ConnectedToSocketGuards>());
}

TEST_F(AppStateGuards, FastStartIsOffUnlessTheChoiceAsksForIt) {
    EXPECT_FALSE(allows<IsFastStartGuards>());
    // The flag is mapped for this one call and unmapped afterwards. The refusal that follows shows
    // that no earlier true is left behind in the guard.
    EXPECT_TRUE(allowsWith<IsFastStartGuards>({{"fastStart", true}}));
    EXPECT_FALSE(allows<IsFastStartGuards>()) << "an absent value returns to its default";
}

} // namespace
} // namespace mrv
