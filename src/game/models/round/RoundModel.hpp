#pragma once
// The state, limits, clock and winner of the room's current round. The sub-round model is the same for the inner
// rounds of elimination and differs only in the messages it sends. Each room owns one of each.

#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace mrv {

class Clock;
class RoundState;
class RoundLimitType;
class Team;
class RoomUserModel;

struct RoundModelMessage {
    static constexpr MessageType STATE_CHANGED{"STATE_CHANGED"};
    static constexpr MessageType NEXT_ROUND_START_DELAY_CHANGED{"NEXT_ROUND_START_DELAY_CHANGED"};
    static constexpr MessageType RESETED{"RESETED"};
};

struct SubRoundModelMessage {
    static constexpr MessageType STATE_CHANGED{"STATE_CHANGED"};
    static constexpr MessageType NEXT_ROUND_START_DELAY_CHANGED{"NEXT_ROUND_START_DELAY_CHANGED"};
    static constexpr MessageType RESETED{"RESETED"};
};

/// The round part of a room record: at the room object's top level, or its "subRound" object.
class RoundVo final : public AbstractVo {
public:
    explicit RoundVo(Json json = {});

    bool started() const { return started_; }
    int timeLimit() const { return timeLimit_; }
    int scoreLimit() const { return scoreLimit_; }
    int timePassed() const { return timePassed_; }

private:
    bool started_ = false;
    int timeLimit_ = 0, scoreLimit_ = 0, timePassed_ = 0;
};

class RoundModel : public AbstractModel {
public:
    // Read-only side.
    /// Seconds left of the time limit, never below 0; reading it brings the time passed up to date.
    int secondsLeft() const;
    const RoundLimitType& limitType() const;
    int timeLimit() const { return timeLimit_; }
    int scoreLimit() const { return scoreLimit_; }
    const Team* winnerTeam() const { return winnerTeam_; }
    const RoomUserModel* winner() const { return winner_.get(); }
    const std::string& winnerNick() const { return winnerNick_; }
    /// Whole seconds since the state last became STARTED; 0 before that.
    int durationSec() const;
    /// As last brought up to date by `secondsLeft`.
    int timePassed() const { return timePassed_; }
    const RoundState* prevState() const { return prevState_; }
    const RoundState* currentState() const { return currentState_; }
    int nextRoundStartDelaySec() const { return nextRoundStartDelaySec_; }

    // Writable side.
    /// Limits and time from the record; the state becomes STARTED, else WARM_UP in a contest, else UNDEFINED.
    RoundModel& setData(const RoundVo& data, bool isContest = false);
    /// A state equal to the current one changes nothing; null is a valid state.
    RoundModel& setCurrentState(const RoundState* state);
    RoundModel& setNextRoundStartDelaySec(int seconds);
    RoundModel& setTimeLimit(int seconds);
    RoundModel& setScoreLimit(int value);
    RoundModel& setWinnerTeam(const Team* team);
    /// Keeps the last winner's nick when set to none.
    RoundModel& setWinner(std::shared_ptr<const RoomUserModel> user);
    /// Time passed back to 0; state, limits and winners stay.
    RoundModel& reset();

protected:
    virtual void dispatchStateChanged() const { dispatchMessage(RoundModelMessage::STATE_CHANGED, {}, true); }
    virtual void dispatchNextRoundStartDelayChanged() const {
        dispatchMessage(RoundModelMessage::NEXT_ROUND_START_DELAY_CHANGED, {}, true);
    }
    virtual void dispatchReseted() const { dispatchMessage(RoundModelMessage::RESETED, {}, true); }
    void removedFromHierarchy() override;

private:
    std::int64_t nowSec() const;

    Autowired<Clock> clock_{this};
    const RoundState* currentState_ = nullptr;
    int timeLimit_ = 0;
    mutable int timePassed_ = 0;
    int scoreLimit_ = 0;
    const Team* winnerTeam_ = nullptr;
    std::shared_ptr<const RoomUserModel> winner_;
    int nextRoundStartDelaySec_ = 0;
    mutable std::int64_t timePassedLastUpdateTime_ = 0;
    const RoundState* prevState_ = nullptr;
    std::optional<std::int64_t> roundStartedTimeMs_;
    std::string winnerNick_;
};

class SubRoundModel final : public RoundModel {
protected:
    void dispatchStateChanged() const override { dispatchMessage(SubRoundModelMessage::STATE_CHANGED, {}, true); }
    void dispatchNextRoundStartDelayChanged() const override {
        dispatchMessage(SubRoundModelMessage::NEXT_ROUND_START_DELAY_CHANGED, {}, true);
    }
    void dispatchReseted() const override { dispatchMessage(SubRoundModelMessage::RESETED, {}, true); }
};

using IRoundModel = RoundModel;
using IRoundModelImmutable = const RoundModel;
using ISubRoundModel = SubRoundModel;
using ISubRoundModelImmutable = const SubRoundModel;

} // namespace mrv
