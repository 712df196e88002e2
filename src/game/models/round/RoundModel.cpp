/*
 * Tracks a round's state, limits, elapsed time and winner. Time is kept in two ways: timePassed_
 * advances only when secondsLeft() is called, while durationSec() measures from the moment the
 * state became STARTED. Messages go out through virtual methods, so a derived model can reuse the
 * logic and send its own.
 */
#include "game/models/round/RoundModel.hpp"

#include "game/enums/RoundEnums.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "platform/runtime/Clock.hpp"

namespace mrv {

RoundVo::RoundVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    started_ = r.boolean("started");
    timeLimit_ = r.int32("timeLimit");
    scoreLimit_ = r.int32("scoreLimit");
    timePassed_ = r.int32("timePassed");
}

std::int64_t RoundModel::nowSec() const { return clock_->sinceStartMs() / 1000; }

int RoundModel::secondsLeft() const {
    const std::int64_t now = nowSec();
    // With 10 seconds passed at second 100, a call at second 103 makes it 13, and a limit of 120
    // leaves 107. The update time must move along, or the same 3 seconds would count again.
    timePassed_ += static_cast<int>(now - timePassedLastUpdateTime_);
    timePassedLastUpdateTime_ = now;
    const int left = timeLimit_ - timePassed_;
    return left < 0 ? 0 : left;
}

const RoundLimitType& RoundModel::limitType() const {
    // A time limit above 0 decides the type even when a score limit is set too.
    return timeLimit_ > 0 ? RoundLimitType::TIME : RoundLimitType::SCORE;
}

int RoundModel::durationSec() const {
    if (!roundStartedTimeMs_) return 0;
    return static_cast<int>((clock_->sinceStartMs() - *roundStartedTimeMs_) / 1000);
}

RoundModel& RoundModel::setData(const RoundVo& data, bool isContest) {
    // Counting starts at loading, so earlier seconds are not added to the record's time. The state
    // is set last, so its listeners find the new limits in place.
    timePassedLastUpdateTime_ = nowSec();
    timeLimit_ = data.timeLimit();
    timePassed_ = data.timePassed();
    scoreLimit_ = data.scoreLimit();
    return setCurrentState(data.started() ? &RoundState::STARTED
                           : isContest    ? &RoundState::WARM_UP
                                          : &RoundState::UNDEFINED);
}

RoundModel& RoundModel::setCurrentState(const RoundState* state) {
    // States are compared by address; setting STARTED while already in it does not restart the
    // duration.
    if (state == currentState_) return *this;
    if (state == &RoundState::STARTED) roundStartedTimeMs_ = clock_->sinceStartMs();
    prevState_ = currentState_;
    currentState_ = state;
    dispatchStateChanged();
    return *this;
}

RoundModel& RoundModel::setNextRoundStartDelaySec(int seconds) {
    if (seconds == nextRoundStartDelaySec_) return *this;
    nextRoundStartDelaySec_ = seconds;
    dispatchNextRoundStartDelayChanged();
    return *this;
}

RoundModel& RoundModel::setTimeLimit(int seconds) {
    timeLimit_ = seconds;
    return *this;
}

RoundModel& RoundModel::setScoreLimit(int value) {
    scoreLimit_ = value;
    return *this;
}

RoundModel& RoundModel::setWinnerTeam(const Team* team) {
    winnerTeam_ = team;
    return *this;
}

RoundModel& RoundModel::setWinner(std::shared_ptr<const RoomUserModel> user) {
    winner_ = std::move(user);
    if (winner_) winnerNick_ = winner_->identityModelImmutable().nick().value_or("");
    return *this;
}

RoundModel& RoundModel::reset() {
    timePassed_ = 0;
    // Without this, the next secondsLeft() would add back time from before the reset.
    timePassedLastUpdateTime_ = nowSec();
    dispatchReseted();
    return *this;
}

void RoundModel::removedFromHierarchy() {
    // Cleared directly rather than through the setter, so no state message is sent.
    currentState_ = nullptr;
    prevState_ = nullptr;
}

} // namespace mrv
