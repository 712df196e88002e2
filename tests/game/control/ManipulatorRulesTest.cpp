/*
 * Checks the tables that turn stick positions, keys and mouse state into actions, with no stage,
 * player or context involved. Each test builds its own tables, and the stick tests pass positions
 * through an evaluator that calls back for every action that applies. The evaluator remembers
 * earlier calls, so the order of evaluations within a test is part of what is tested.
 */
#include "game/views/manipulators/ManipulatorRules.hpp"
#include "game/enums/ManipulatorAction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

// Collects action names in firing order. The callback captures this, so an instance must stay
// where it was made: a copy's fn would still write into the original's names.
struct Fired {
    std::vector<std::string> names;
    std::function<void(const ManipulatorAction&)> fn = [this](const ManipulatorAction& a) {
        names.emplace_back(a.name());
    };
};
using Names = std::vector<std::string>;

TEST(JoystickRules, TheMoveStickJumpsOnceUntilItComesBackAndReleasesStopEverything) {
    const auto tables = ManipulatorRuleTables::build();
    const auto& move = *tables.movePositionsToActions;
    JoystickRuleEvaluator eval;
    Fired f;
    eval.evaluate(move, 0, -60, 60, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"JUMP", "CLIMB_UP"}));
    f.names.clear();
    // The same position again: the jump is spent until the stick comes back, while climbing
    // repeats on each evaluation.
    eval.evaluate(move, 0, -60, 60, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"CLIMB_UP"})) << "once";
    f.names.clear();
    // Had -50 re-armed the jump, the step to -51 would have added a second JUMP.
    eval.evaluate(move, 0, -50, 50, false, false, f.fn);
    eval.evaluate(move, 0, -51, 51, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"CLIMB_UP", "CLIMB_UP"})) << "at the threshold it neither fires nor re-arms";
    f.names.clear();
    eval.evaluate(move, 0, -40, 40, false, false, f.fn);
    eval.evaluate(move, 0, -51, 51, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"CLIMB_UP", "JUMP", "CLIMB_UP"})) << "re-armed past the threshold";
    f.names.clear();
    eval.evaluate(move, 0.5, 50, 50, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"CLIMB_DOWN", "CROUCH"})) << "no run between -1 and 1";
    f.names.clear();
    // The two bounds differ: -1 still counts as rest, while 1 already runs.
    eval.evaluate(move, -1, 0, 1, false, false, f.fn);
    eval.evaluate(move, 1, 0, 1, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"RUN_RIGHT"})) << "dx -1 is no left run; 1 is a right run";
    f.names.clear();
    // With the last flag set, a resting stick fires all three stopping actions in one call.
    eval.evaluate(move, 0, 0, 0, false, true, f.fn);
    EXPECT_EQ(f.names, (Names{"STOP_HORIZONTAL", "STOP_VERTICAL", "STAY"}));
}

TEST(JoystickRules, TheAimStickHoldsExactlyOneAttackRuleLast) {
    const auto tables = ManipulatorRuleTables::build();
    JoystickRuleEvaluator eval;
    Fired f;
    eval.evaluate(*tables.aimPositionsToActions, 0, 0, 0, false, false, f.fn);
    EXPECT_TRUE(f.names.empty()) << "standard controls: no attack while the stick rests";
    tables.applyAlternativeControls(true);
    eval.evaluate(*tables.aimPositionsToActions, 0, 0, 0, false, false, f.fn);
    EXPECT_EQ(f.names, (Names{"ATTACK"})) << "alternative controls fire while touched";
    // Switching on twice and then off must replace the attack rule rather than pile up copies:
    // still four rules, the standard one last.
    tables.applyAlternativeControls(true);
    tables.applyAlternativeControls(false);
    ASSERT_EQ(tables.aimPositionsToActions->size(), 4u);
    EXPECT_EQ(tables.aimPositionsToActions->back(), tables.standardAttackRule);
    f.names.clear();
    eval.evaluate(*tables.aimPositionsToActions, 40, 0, 65, false, false, f.fn);
    // With the first flag set the resting stick gives AIM_START alone, so ATTACK comes from the
    // pushed stick before it.
    eval.evaluate(*tables.aimPositionsToActions, 0, 0, 0, true, false, f.fn);
    EXPECT_EQ(f.names, (Names{"AIM", "ATTACK", "AIM_START"}));
}

TEST(KeyRules, TheKeyTableIsTheNineteenRulesInOrder) {
    const auto tables = ManipulatorRuleTables::build();
    ASSERT_EQ(tables.keysToAction->size(), 19u);
    // Positions matter here: the rule at index 8 waits for two keys to be up, which is what lets a
    // run go on while one of them is still held.
    EXPECT_EQ(tables.keysToAction->at(8).keysUp(), (std::vector<unsigned>{37, 39}));
    EXPECT_EQ(tables.keysToAction->at(18).action().name(), "STAY");
    EXPECT_EQ(tables.mouseToAction->size(), 2u);
}

} // namespace
} // namespace mrv
