// Level scripts: map command records run through a runner at once or after their delays, each run with its own
// parameters and the user of the moment the list started; an unknown command alias skips its record, while an
// unknown guard alias fails the reading and a missing or mistyped parameter fails the run; guards named by alias
// decide when the record runs; pending records can be cancelled. Cinematics run their way points and then their
// own list.
#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/game/cinematic/CinematicCommands.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/map/MapCommandVo.hpp"
#include "game/models/world/body/interactive/InteractiveBodyCommandVo.hpp"
#include "platform/display/FrameClock.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace mrv {
namespace {

// One noted run. Records are appended as commands execute, so their order is the order of
// execution.
struct Ran {
    std::string name;
    int userId;
    Json params;
};
// The commands are created by the framework and out of a test's reach, so they report through this
// shared list. SetUp empties it, and a test that checks several cases clears it between them.
std::vector<Ran> ran;

/// A level-script command that notes its run.
class NoteCommand final : public AbstractAppCommand {
public:
    void execute() override { ran.push_back({*name, *userId, Json{{"value", *value}}}); }

private:
    // Each value is injected by its key from the run's parameters. The fallbacks let a record omit
    // any of them: without "value" the run is noted with 0, and without a user with -1.
    Autowired<std::string> name{this, "name", orElse(std::string())};
    Autowired<std::int32_t> userId{this, "userId", orElse(-1)};
    Autowired<std::int32_t> value{this, "value", orElse(0)};
};

/// A command with a required parameter.
class NeedsPointCommand final : public AbstractAppCommand {
public:
    // The point id is stored in the userId slot of Ran, so a check of userId on a "point" entry is
    // really a check of pointId.
    void execute() override { ran.push_back({"point", *pointId, {}}); }

private:
    // Without orElse there is no fallback: an absent key or a value of another type makes the run
    // throw.
    Autowired<std::int32_t> pointId{this, "pointId"};
};

/// Allows when "open" is true.
class OpenGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return *open; }

private:
    // Closed by default, so a record with this guard runs only when "open" is given as true, by
    // the guard entry or by the record itself.
    Autowired<bool> open{this, "open", orElse(false)};
};

/// Runs the list it is given.
class ListRunner final : public AbstractDelayedCommand {
public:
    MapCommandVoList list;

protected:
    // The aliasing constructor with an empty owner gives a pointer that neither counts nor frees.
    // It stays valid only while the runner lives, and it sees whatever list currently holds.
    std::shared_ptr<const MapCommandVoList> getCommandList() override { return {std::shared_ptr<void>(), &list}; }
};

class ScriptContext final : public AbstractContext {};

// Joins a factory, a context and a hand-driven clock, so that delays pass only when a test
// advances the time. The factory refers to the clock by reference, and the clock is destroyed
// before it, which is why TearDown empties the factory first.
struct MapScriptsTest : testing::Test {
    std::shared_ptr<AppFactory> own = std::make_shared<AppFactory>();
    std::shared_ptr<ScriptContext> context;
    FrameClock clock;
    std::shared_ptr<CinematicModel> cinematic = std::make_shared<CinematicModel>();

    void SetUp() override {
        ran.clear();
        // The registry is one instance for the whole process, so these aliases outlive the test
        // and are registered again by each SetUp.
        auto& r = ClassRegistry::instance();
        r.alias<NoteCommand>("test_note");
        r.alias<NeedsPointCommand>("test_point");
        r.alias<OpenGuards>("test_open");
        // Lets a record in a command list start a cinematic, as the nested cinematic test needs.
        r.alias<PlayCinematicCommand>(PlayCinematicCommand::ALIAS);
        // The mappings are in place before the context is requested from the factory, so that they
        // can be resolved when it is built.
        own->mapToValue(typeKey<IAppFactory>(), Value::ref(*own));
        own->mapToValue(typeKey<FrameClock>(), Value::ref(clock));
        own->mapObject<ICinematicModel>(cinematic);
        context = own->get<ScriptContext>();
        context->addModel(cinematic);
    }
    void TearDown() override {
        // Must come before the factory is cleared, because runner() looks the singleton up in that
        // factory.
        runner().stopDelayedCalls();
        own->clear();
    }

    // The same instance comes back on each call. The list set here is therefore the one that the
    // executed command runs, and its pending calls can be counted or stopped from a test.
    ListRunner& runner() { return *own->singleton<ListRunner>(); }
    // Replaces the runner's list, then starts it with the user as a parameter of this start.
    // Reading errors are thrown by listFrom before anything runs.
    void run(const char* records, int userId) {
        runner().list = MapCommandVo::listFrom(Json::parse(records));
        context->executeCommand(classKey<ListRunner>(), Json{{"userId", userId}});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Ran& r : ran)
            out.push_back(r.name);
        return out;
    }
};

TEST_F(MapScriptsTest, RecordsRunInTheOrderOfTheirDelaysCountedFromTheStart) {
    run(R"([{"alias": "test_note", "name": "late", "delay": 1.0},
            {"alias": "test_note", "name": "now"},
            {"alias": "test_note", "name": "soon", "delay": 0.5},
            {"alias": "test_note", "name": "zero", "delay": 0}])",
        1);
    EXPECT_EQ(names(), (std::vector<std::string>{"now", "zero"}));
    // At 0.6 s the 0.5 s record is due and the 1.0 s one is not. Were delays chained from record
    // to record, "soon" would wait until 1.5 s and be missing here.
    clock.advanceTime(0.6);
    EXPECT_EQ(names(), (std::vector<std::string>{"now", "zero", "soon"}));
    // The total is now 1.1 s, past the 1.0 s of "late".
    clock.advanceTime(0.5);
    EXPECT_EQ(names(), (std::vector<std::string>{"now", "zero", "soon", "late"}));
}

TEST_F(MapScriptsTest, EachRunGetsTheUserOfItsOwnStartUnlessTheRecordNamesOne) {
    const char* records = R"([{"alias": "test_note", "name": "a"},
                              {"alias": "test_note", "name": "b", "userId": 9},
                              {"alias": "test_note", "name": "c", "delay": 2}])";
    run(records, 1);
    // The second start replaces the list while record "c" of the first is still pending; that call
    // must still run, and with user 1.
    run(records, 2);
    clock.advanceTime(2.5);
    ASSERT_EQ(ran.size(), 6u);
    std::vector<int> users;
    for (const Ran& r : ran)
        users.push_back(r.userId);
    // A later run must not act as the first run's user, nor the delayed record as the latest.
    EXPECT_EQ(users, (std::vector<int>{1, 9, 2, 9, 1, 2}));
    EXPECT_FALSE(runner().list.front()->params().contains("userId")) << "the shared record stays unchanged";
}

TEST_F(MapScriptsTest, AnUnknownCommandIsSkippedWhileAnUnknownGuardOrAMissingParameterFails) {
    run(R"([{"alias": "no_such_command"}, {"alias": "test_point", "pointId": 4}])", 1);
    ASSERT_EQ(ran.size(), 1u) << "a record without a command is only left out";
    // This is the pointId of the record, noted in the userId slot.
    EXPECT_EQ(ran[0].userId, 4);

    try {
        MapCommandVo::listFrom(Json::parse(R"([{"alias": "test_note", "guardList": [{"alias": "no_such_guard"}]}])"));
        ADD_FAILURE() << "a record with an unknown guard is read";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Alias not registered: no_such_guard");
    }

    // The first case lacks pointId, the second gives it as a string, which is not converted to a
    // number. In both, the note after it must not run.
    for (const char* records : {R"([{"alias": "test_point"}, {"alias": "test_note", "name": "after"}])",
                                R"([{"alias": "test_point", "pointId": "four"}, {"alias": "test_note"}])"}) {
        ran.clear();
        EXPECT_ANY_THROW(run(records, 1)) << records;
        EXPECT_TRUE(ran.empty()) << "the failing record stops the run: " << records;
    }
    ran.clear();
    runner().list = MapCommandVo::listFrom(Json::parse(R"([{"alias": "test_point", "delay": 1}])"));
    context->executeCommand(classKey<ListRunner>(), Json{{"userId", 1}});
    // Starting the list succeeds, since parameters are resolved only at the run; the exception
    // then comes out of the clock's advance.
    EXPECT_ANY_THROW(clock.advanceTime(1.5)) << "a delayed record fails when it runs";
}

TEST_F(MapScriptsTest, AnUnknownGuardAliasFailsTheReadingOfTheRecord) {
    // In the second case a known guard comes first and the bad alias is a number, so each entry
    // must be checked, and a non-string alias must give the same kind of error as an unknown one.
    for (const char* record : {R"({"alias": "test_note", "guardList": [{"alias": "no_such_guard"}]})",
                               R"({"alias": "test_note", "guardList": [{"alias": "test_open"}, {"alias": 7}]})"}) {
        try {
            MapCommandVo::listFrom(Json::array({Json::parse(record)}));
            ADD_FAILURE() << "read: " << record;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("Alias not registered"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(MapCommandVo(Json::parse(R"({"alias": "no_such_command"})")).clazz(), nullptr)
        << "an unknown command alias only leaves the record without a class";
}

TEST_F(MapScriptsTest, GuardsAreAskedWhenTheRecordRunsAndRecordKeysWinOverGuardKeys) {
    // "shut" is stopped by its guard's false. "open" has the same guard entry, but its own true
    // overrides it. "value" passes and also takes 3 from the guard entry.
    run(R"([{"alias": "test_note", "name": "shut", "guardList": [{"alias": "test_open", "open": false}]},
            {"alias": "test_note", "name": "open", "guardList": [{"alias": "test_open", "open": false}], "open": true},
            {"alias": "test_note", "name": "value", "guardList": [{"alias": "test_open", "open": true, "value": 3}]}])",
        1);
    EXPECT_EQ(names(), (std::vector<std::string>{"open", "value"}));
    // Index 1 is the "value" record, because "shut" left no entry.
    EXPECT_EQ(ran[1].params["value"], 3) << "a guard entry's keys are parameters of the command too";
}

TEST_F(MapScriptsTest, PendingRecordsAreCancelled) {
    run(R"([{"alias": "test_note", "name": "later", "delay": 3}])", 1);
    EXPECT_EQ(runner().pendingDelayedCalls(), 1);
    runner().stopDelayedCalls();
    clock.advanceTime(5);
    EXPECT_TRUE(ran.empty());
}

TEST_F(MapScriptsTest, ACinematicVisitsItsPointsThenStopsCompletesAndRunsItsList) {
    std::vector<std::string> seen;
    for (const MessageType* t : {&CinematicModelMessage::START, &CinematicModelMessage::PROGRESS,
                                 &CinematicModelMessage::STOP, &CinematicModelMessage::COMPLETE})
        cinematic->addMessageListener(*t, [&seen, t](IMessage&) { seen.emplace_back(t->name()); });
    Json params{{"wayPoints", Json::parse(R"([{"x": 1, "y": 2, "time": 0.7, "finalDelay": 2}, {"x": 3, "y": 4,
                                              "time": 1}])")},
                {"onComplete", Json::parse(R"([{"alias": "test_note", "name": "done"}])")},
                {"exitMapOnComplete", true}};
    // Starting also moves to the first way point at once, which accounts for the first PROGRESS
    // right after START.
    context->executeCommand(classKey<PlayCinematicCommand>(), params);
    EXPECT_TRUE(cinematic->isPlaying());
    EXPECT_TRUE(cinematic->exitMapOnComplete());
    ASSERT_TRUE(cinematic->currentWayPoint());
    EXPECT_EQ(cinematic->currentWayPoint()->finalDelaySec(), 2);
    context->executeCommand(classKey<GotoNextCinematicPointCommand>());
    EXPECT_TRUE(cinematic->currentPointIsLast());
    // Moving on from the last point ends the cinematic: STOP, then COMPLETE. The list does not run
    // by itself at that moment; a separate command runs it below.
    context->executeCommand(classKey<GotoNextCinematicPointCommand>());
    EXPECT_FALSE(cinematic->isPlaying());
    EXPECT_EQ(seen, (std::vector<std::string>{"START", "PROGRESS", "PROGRESS", "STOP", "COMPLETE"}));
    context->executeCommand(classKey<ExecuteCinematicOnCompleteCommandListCommand>());
    EXPECT_EQ(names(), (std::vector<std::string>{"done"}));

    // The next cinematic without the flag does not leave the map; one without points does not start.
    context->executeCommand(classKey<PlayCinematicCommand>(), Json{{"wayPoints", Json::parse(R"([{"x": 0, "y": 0,
                                                                                "time": 1}])")}});
    EXPECT_FALSE(cinematic->exitMapOnComplete());
    // Ends the running cinematic before the log is cleared, so that its messages are not counted
    // against the empty one.
    cinematic->stop();
    seen.clear();
    context->executeCommand(classKey<PlayCinematicCommand>(), Json{{"wayPoints", Json::array()}});
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(cinematic->isPlaying());
    // One with a point that is no place and time fails: a way point's place and travel time are required.
    EXPECT_THROW(
        context->executeCommand(
            classKey<PlayCinematicCommand>(),
            Json{{"wayPoints", Json::parse(R"([{"x": 1, "y": 1, "time": 1}, {"x": "1", "y": 0, "time": 1}])")}}),
        std::invalid_argument);
    // The first point is valid, yet nothing was announced: all points are read before the
    // cinematic starts.
    EXPECT_TRUE(seen.empty());
}

TEST_F(MapScriptsTest, ACinematicWhoseListStartsAnotherRunsACopyOfItsList) {
    Json inner = Json::parse(R"({"alias": "inter_cinematic", "wayPoints": [{"x": 0, "y": 0, "time": 1}],
                                 "onComplete": [{"alias": "test_note", "name": "second"}]})");
    // The nested cinematic stands first in the list, so starting it replaces the model's list
    // while "first" is still to be run. Without a copy, that record could be lost.
    Json params{{"wayPoints", Json::parse(R"([{"x": 1, "y": 1, "time": 1}])")},
                {"onComplete", Json::array({inner, Json{{"alias", "test_note"}, {"name", "first"}}})}};
    context->executeCommand(classKey<PlayCinematicCommand>(), params);
    context->executeCommand(classKey<GotoNextCinematicPointCommand>());
    context->executeCommand(classKey<ExecuteCinematicOnCompleteCommandListCommand>());
    // "second" is absent because the second cinematic has only started; its own list has not been
    // run.
    EXPECT_EQ(names(), (std::vector<std::string>{"first"})) << "the whole first list ran";
    EXPECT_TRUE(cinematic->isPlaying()) << "and the second cinematic started";
}

TEST(InteractiveBodyCommandVo, ARecordWithoutItsOwnTargetActsOnItsBody) {
    ClassRegistry::instance().alias<OpenGuards>("test_open");
    // Pairs a record with the "id" expected in its parameters when the body is "barrel". An
    // explicit null counts as no target, while an id in a guard entry counts as one, giving
    // "gate".
    struct Case {
        const char* record;
        Json id;
    } cases[] = {{R"({"alias": "note"})", "barrel"},
                 {R"({"alias": "note", "id": "wall"})", "wall"},
                 {R"({"alias": "note", "id": null})", "barrel"},
                 {R"({"alias": "note", "guardList": [{"alias": "open", "id": "gate"}]})", "gate"}};
    // Needed before the records are built, since an unknown guard alias throws on reading. The
    // command alias "note" needs no class here, as only the parameters are checked.
    ClassRegistry::instance().alias<OpenGuards>("open");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const InteractiveBodyCommandVo record(Json::parse(c.record), "barrel");
        // An absent key would read as null and match no case, so the id must really be written
        // into the parameters.
        EXPECT_EQ(record.params().value("id", Json()), c.id);
    }
}

} // namespace
} // namespace mrv
