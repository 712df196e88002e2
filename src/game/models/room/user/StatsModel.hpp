#pragma once
// A room user's score-grid figures (frags, deaths, wins, score) and the killing spree and multi-kill counter that
// the game server's kill handling keeps.

#include "game/models/AppObjectModel.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class Clock;

struct StatsModelMessage {
    static constexpr MessageType FRAGS_CHANGED{"FRAGS_CHANGED"};
    static constexpr MessageType DEATHS_CHANGED{"DEATHS_CHANGED"};
    static constexpr MessageType WINS_CHANGED{"WINS_CHANGED"};
    static constexpr MessageType SCORE_CHANGED{"SCORE_CHANGED"};
    static constexpr MessageType KILLING_SPREE_CHANGED{"KILLING_SPREE_CHANGED"};
};

/// The stats part of a room-user record; without JSON all four figures are 0.
class StatsVo final : public AbstractVo {
public:
    StatsVo() = default;
    explicit StatsVo(Json json);

    int frags() const { return frags_; }
    int deaths() const { return deaths_; }
    int wins() const { return wins_; }
    int score() const { return score_; }

private:
    int frags_ = 0, deaths_ = 0, wins_ = 0, score_ = 0;
};

class StatsModel final : public AppObjectModel {
public:
    explicit StatsModel(std::shared_ptr<const StatsVo> data);

    int frags() const { return frags_; }
    int deaths() const { return deaths_; }
    int wins() const { return wins_; }
    int score() const { return score_; }
    int killingSpree() const { return killingSpree_; }
    /// The id of the current multi-kill level.
    int multiKill() const { return multiKill_; }
    /// Milliseconds since start when the multi-kill counter was last set above 0.
    std::int64_t lastMultiKillUpdateTime() const { return lastMultiKillUpdateTime_; }
    Json json() const;

    // Each sends its message only on a change.
    StatsModel& setFrags(int value);
    StatsModel& setDeaths(int value);
    StatsModel& setWins(int value);
    StatsModel& setScore(int value);
    StatsModel& setKillingSpree(int value);
    /// No message; a value above 0 stamps the time.
    StatsModel& setMultiKill(int value);
    /// The four figures to 0 without messages; spree and multi-kill stay.
    StatsModel& reset();

    void init() override;

private:
    StatsModel& change(int& field, int value, const MessageType& message);

    Autowired<Clock> clock_{this};
    std::shared_ptr<const StatsVo> data_;
    int frags_ = 0, deaths_ = 0, wins_ = 0, score_ = 0, killingSpree_ = 0, multiKill_ = 0;
    std::int64_t lastMultiKillUpdateTime_ = 0;
};

using IStatsModel = StatsModel;
using IStatsModelImmutable = const StatsModel;

} // namespace mrv
