/*
 * Checks which response guards allow for a given socket frame id, stored answer and pair of
 * channels. The id tests write socket->frameId and ask again, so a verdict is read as a function
 * of that id. The result test changes the JSON text in latest instead, and the last fixture test
 * changes the action and service set on it. That state belongs to the fixture and carries over
 * between checks in one test, so the order of the steps matters there.
 */
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/guards/GuardsFixture.hpp"
#include "game/models/communicators/http/HTTPService.hpp"

#include <functional>
#include <set>

namespace mrv {
namespace {

using testing_guards::GuardsFixture;

struct ResponseGuards : GuardsFixture {
    /// The ids in 0..1000 that the guard allows.
    template <typename G>
    std::set<int> allowedIds() {
        // A set makes the comparison independent of order, so a table row may list its ids in
        // whatever order reads best.
        std::set<int> ids;
        for (int id = 0; id <= 1000; ++id) {
            // The id is left at 1000 after a scan. The next scan overwrites it before asking, so
            // rows of the table do not influence each other.
            socket->frameId = id;
            if (allows<G>()) ids.insert(id);
        }
        return ids;
    }
};

struct IdCase {
    const char* guard;
    // Erases the guard's type, so that rows for different guard classes fit in one array.
    std::function<std::set<int>(ResponseGuards&)> allowed;
    std::set<int> expected;
};

template <typename G>
std::function<std::set<int>(ResponseGuards&)> idsOf() {
    // Captures nothing and takes the fixture as an argument, so nothing is scanned until the test
    // loop calls it.
    return [](ResponseGuards& f) { return f.allowedIds<G>(); };
}

TEST_F(ResponseGuards, EachActionGuardAllowsExactlyItsIds) {
    // The sets are compared whole, so an id too many fails just like one missing. Guards may share
    // ids: 126 stands under both CreateUserAchievements and JoinOrCreateRoom, and 68 under both
    // BusinessOperation and BalanceChange.
    const IdCase cases[] = {
        {"Login", idsOf<LoginResponseGuards>(), {1}},
        {"RoomData", idsOf<RoomDataResponseGuards>(), {7}},
        {"OtherUserLeft", idsOf<OtherUserLeftResponseGuards>(), {10}},
        {"Chat", idsOf<ChatResponseGuards>(), {29}},
        {"Ping", idsOf<PingResponseGuards>(), {36}},
        {"LevelUp", idsOf<LevelUpGuards>(), {39}},
        {"MeleeAttackFinish", idsOf<MeleeAttackFinishResponseGuards>(), {44}},
        {"HealthUpdate", idsOf<HealthUpdateResponseGuards>(), {57}},
        {"EnemyFlagPicked", idsOf<EnemyFlagPickedResponseCommandGuards>(), {73}},
        {"SubRoundFinish", idsOf<SubRoundFinishResponseGuards>(), {96}},
        {"BotLeft", idsOf<BotLeftResponseGuards>(), {118}},
        {"EnableOrDisable", idsOf<EnableOrDisableInteractiveObjectResponseGuards>(), {124}},
        {"CreateUserAchievements", idsOf<CreateUserAchievementsResponseGuards>(), {126}},
        {"MaintenanceCanceled", idsOf<MaintenanceCanceledResponseGuards>(), {133}},
        {"UnknownSocketAction", idsOf<UnknownSocketActionResponseGuards>(), {200}},
        {"UpdatePhysics", idsOf<InteractiveObjectUpdatePhysicsResponseGuards>(), {999}},
        {"Movement", idsOf<MovementResponseGuards>(), {12, 13, 14, 15, 16, 17, 18, 19, 108, 109, 110}},
        {"JoinRoom", idsOf<JoinRoomResponseGuards>(), {5, 48, 91, 75, 85, 86, 93, 87}},
        {"CreateRoom", idsOf<CreateRoomResponseGuards>(), {6, 49, 92, 76, 119, 82, 83, 94, 84}},
        {"JoinOrCreateRoom", idsOf<JoinOrCreateRoomResponseGuards>(), {111, 114, 126, 28, 58}},
        {"BusinessOperation", idsOf<BusinessOperationResponseGuards>(), {115, 52, 68, 33, 53, 54, 89, 90, 131, 132}},
        {"BalanceChange", idsOf<BalanceChangeResponseGuards>(), {68, 115, 52, 90, 89, 113}},
        {"SkillChange", idsOf<SkillChangeResponseGuards>(), {112, 113}},
        {"AddSilverForRewardedVideo", idsOf<AddSilverForRewardedVideoResponseGuards>(), {125, 129}},
    };
    for (const IdCase& c : cases)
        EXPECT_EQ(c.allowed(*this), c.expected) << c.guard;
}

TEST_F(ResponseGuards, FrameTypeFollowsTheActionTableAndUnknownIdsAreBinary) {
    // 12 and 36 are ids that guards above accept and yet are binary. 77 and 0 appear in no row of
    // that table.
    const std::pair<int, bool> cases[] = {{1, true},   {7, true},    {126, true}, {12, false},
                                          {36, false}, {200, false}, {77, false}, {0, false}};
    for (auto [id, json] : cases) {
        socket->frameId = id;
        EXPECT_EQ(allows<LatestSocketResponseIsJSONGuards>(), json) << id;
    }
}

TEST_F(ResponseGuards, LatestResultGuardsFollowTheStoredAnswerAndIgnoreBinaryFrames) {
    // With no answer stored, success and failure are both refused, so neither guard is the plain
    // negation of the other.
    EXPECT_FALSE(allows<LatestResponseSuccessGuards>());
    EXPECT_FALSE(allows<LatestResponseFailGuards>());
    EXPECT_FALSE(allows<LatestResponseFailOrUnknownGuards>()) << "nothing before the first JSON answer";

    latest->setJSONString(R"({"result":"ERROR","reason":"no"})");
    // This id stays set for the rest of the test, so the verdicts below also come from the stored
    // text while a binary frame is current.
    socket->frameId = SocketAction::BULLET_SHOT.id();
    EXPECT_TRUE(allows<LatestResponseFailGuards>()) << "a binary frame leaves the latest answer as it was";
    EXPECT_TRUE(allows<LatestResponseFailOrUnknownGuards>());

    latest->setJSONString("not json");
    EXPECT_TRUE(allows<LatestResponseFailGuards>()) << "an unparsable answer fails";

    // Valid JSON without a "result" key is a third state, and the one case here where Fail and
    // FailOrUnknown disagree.
    latest->setJSONString(R"({"chatMessage":{}})");
    EXPECT_FALSE(allows<LatestResponseFailGuards>());
    EXPECT_TRUE(allows<LatestResponseFailOrUnknownGuards>()) << "an unsolicited frame carries no result";
    EXPECT_FALSE(allows<LatestResponseSuccessGuards>());

    latest->setJSONString(R"({"result":"OK"})");
    EXPECT_TRUE(allows<LatestResponseSuccessGuards>());
    EXPECT_FALSE(allows<LatestResponseFailOrUnknownGuards>());
}

TEST_F(ResponseGuards, ThrowOnFailGuardsAskOnlyTheirOwnChannel) {
    EXPECT_FALSE(allows<LatestSocketResponseThrowErrorOnFailGuards>());
    EXPECT_FALSE(allows<LatestHTTPResponseThrowErrorOnFailGuards>());

    // One channel is set and the other cleared in the same chain, so each guard can be seen to
    // follow its own.
    latest->setSocketAction(&SocketAction::LOGIN).setHTTPService(nullptr);
    EXPECT_TRUE(allows<LatestSocketResponseThrowErrorOnFailGuards>());
    EXPECT_FALSE(allows<LatestHTTPResponseThrowErrorOnFailGuards>());

    latest->setSocketAction(nullptr).setHTTPService(&HTTPService::GET_SOCKET_SERVERS);
    EXPECT_FALSE(allows<LatestSocketResponseThrowErrorOnFailGuards>());
    EXPECT_TRUE(allows<LatestHTTPResponseThrowErrorOnFailGuards>());
    // The socket action is still null. Just the service changes, which shows that having a service
    // set is not enough to allow.
    latest->setHTTPService(&HTTPService::REGISTER);
    EXPECT_FALSE(allows<LatestHTTPResponseThrowErrorOnFailGuards>()) << "registration failures are quiet";
}

TEST(AppGuardsBase, AGuardThatDoesNotAnswerRefuses) {
    // Overrides nothing, so allows() gives the base class's default answer.
    class Silent final : public AbstractAppGuards {};
    EXPECT_FALSE(Silent().allows());
}

} // namespace
} // namespace mrv
