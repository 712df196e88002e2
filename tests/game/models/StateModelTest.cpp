/*
 * Checks the lobby state model's current state, its data and its history, along with lookups and
 * transition settings of the state constants. States are compared by address, so each constant
 * stands for exactly one object. A fixture builds a fresh model per test and counts its change
 * messages.
 */
#include "game/models/state/StateModel.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct StateModelFixture : testing::Test {
    std::shared_ptr<StateModel> model = std::make_shared<StateModel>();
    int changes = 0;
    void SetUp() override {
        model->addMessageListener(StateModelMessage::STATE_CHANGED, [this](IMessage&) { ++changes; });
    }
};

TEST_F(StateModelFixture, SettingTheCurrentStateAgainKeepsItsData) {
    // The second call names the current state, so it is dropped whole: its data 2 is not stored
    // and no message follows.
    model->setCurrentState(LobbyState::PLAY, 1).setCurrentState(LobbyState::PLAY, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model->stateData().asNumber(), 1);
}

TEST_F(StateModelFixture, BackStepReturnsOneEntryAndKeepsTheData) {
    model->setCurrentState(LobbyState::MAIN_MENU)
        .setCurrentState(LobbyState::PLAY)
        .setCurrentState(LobbyState::CHAT, 3);
    model->setPrevState();
    EXPECT_EQ(model->currentState(), &LobbyState::PLAY);
    EXPECT_EQ(model->history().size(), 2u);
    EXPECT_EQ(model->stateData().asNumber(), 3);
    // Two entries are left, so the first call returns to MAIN_MENU and the second has nothing to
    // undo.
    model->setPrevState().setPrevState();
    EXPECT_EQ(model->currentState(), &LobbyState::MAIN_MENU) << "no step back past the first entry";
    EXPECT_FALSE(model->hasPrevState());
    EXPECT_EQ(model->prevState(), nullptr);
}

TEST_F(StateModelFixture, HistoryCuts) {
    for (auto* s :
         {&LobbyState::MAIN_MENU, &LobbyState::PLAY, &LobbyState::CHAT, &LobbyState::SHOP_GOLD, &LobbyState::PROFILE})
        model->setCurrentState(*s);
    model->clearHistoryAfterState(LobbyState::PLAY);
    EXPECT_EQ(model->history(), (std::vector<const AbstractState*>{&LobbyState::MAIN_MENU, &LobbyState::PLAY}));
    // SETTINGS is not in the history, and cutting after an absent state empties it instead of
    // leaving it alone.
    model->clearHistoryAfterState(LobbyState::SETTINGS);
    EXPECT_TRUE(model->history().empty());
    changes = 0;
    // The history restarts with the given state as its one entry, yet the current state stays
    // PROFILE and no message is sent: this edits history only.
    model->clearHistory(&LobbyState::MAIN_MENU);
    EXPECT_EQ(model->history().size(), 1u);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(model->currentState(), &LobbyState::PROFILE);
}

TEST(LobbyState, LookupByNameAndTransitionTimes) {
    EXPECT_EQ(&LobbyState::fromName("PLAY"), &LobbyState::PLAY);
    EXPECT_THROW(LobbyState::fromName("NOPE"), std::invalid_argument);
    EXPECT_DOUBLE_EQ(LobbyState::MAIN_MENU.transitionTime(), 1.0);
    EXPECT_DOUBLE_EQ(MainState::PRELOADER.transitionTime(), 0.3);
    EXPECT_EQ(&MainState::GAME.transitionType(), &TransitionType::FADE_IN_OUT);
}

} // namespace
} // namespace mrv
