#pragma once
// The read-outs at the top centre of the HUD: one plate per game type (deathmatch place and time, the team
// scores with the score limit, elimination scores with the sub-round timer), the two rows of team icons beside
// the elimination plate, and the mission panel with its counter or countdown, caption and five-second hint.
// They only show what the HUD hands them; the mission panel alone counts down by itself.

#include "platform/controls/LayoutGroup.hpp"

#include <array>
#include <memory>
#include <string>

namespace mrv {

class DelayedCall;
class FrameClock;
class Label;

/// Base of the plates: anchored top 0, centred, its background the plate's picture. Plates are built in two
/// steps (construct, then `build`), so that the subclasses' choices are in place when the children are made.
class AbstractScoreGroup : public LayoutGroup {
public:
    AbstractScoreGroup();
    /// Sets the look and makes the children; the HUD calls it once, right after construction.
    virtual void build();

protected:
    virtual std::string getStyleName() const = 0;
    std::shared_ptr<Label> addScoreLabel(double width, std::optional<double> left, std::optional<double> right);
};

/// The three team plates: the blue score on the left, the red on the right, and the score limit.
class AbstractTeamScoreGroup : public AbstractScoreGroup {
public:
    void build() override;
    void setScoreLimit(int value);
    void setTeamScore(int team1Score, int team2Score);
    const Label& team1Label() const { return *team1_; }
    const Label& team2Label() const { return *team2_; }
    const Label& scoreLimitLabel() const { return *limit_; }

protected:
    virtual std::string getScoreLimitStyleName() const = 0;
    virtual std::shared_ptr<AnchorLayoutData> getScoreLimitLayoutData() const;
    virtual std::shared_ptr<Label> createScoreLimitLabel();

    std::shared_ptr<Label> team1_, team2_, limit_;
};

class DmGameScoreGroup final : public AbstractScoreGroup {
public:
    void build() override;
    /// "mm:ss" with the minutes including whole hours.
    void setTimeLeft(int value);
    /// 0 (the user is no player) shows "-".
    void setPlayerPlace(int value);
    const Label& placeLabel() const { return *place_; }
    const Label& timeLabel() const { return *time_; }

protected:
    std::string getStyleName() const override;

private:
    std::shared_ptr<Label> place_, time_;
};

class TdmGameScoreGroup final : public AbstractTeamScoreGroup {
protected:
    std::string getStyleName() const override;
    std::string getScoreLimitStyleName() const override;
};

class CtfGameScoreGroup final : public AbstractTeamScoreGroup {
protected:
    std::string getStyleName() const override;
    std::string getScoreLimitStyleName() const override;
};

/// Elimination: the scores, the sub-round timer (red from 5 s down) and the sub-round caption; no limit.
class ElmGameScoreGroup final : public AbstractTeamScoreGroup {
public:
    void build() override;
    void setRoundLabel(const std::string& value);
    void setSubTimeLeft(int timeLeft);
    const Label& timerLabel() const { return *timer_; }

protected:
    std::string getStyleName() const override;
    std::string getScoreLimitStyleName() const override;
    std::shared_ptr<Label> createScoreLimitLabel() override;

private:
    std::shared_ptr<Label> timer_, round_;
};

/// One team's row of three member icons: the living first, next to the plate, then the dead.
class UsersGroup final : public LayoutGroup {
public:
    static constexpr int SLOTS = 3;
    static constexpr const char* ALIVE_ICON = "Ingame/Elimination/alive-hud-icon.png";
    static constexpr const char* DEAD_ICON = "Ingame/Elimination/dead-hud-icon.png";

    /// `horizontalAlign` "left" or "right": slot 0 stands at that edge.
    explicit UsersGroup(const std::string& horizontalAlign);
    void update(int totalUserCount, int aliveUserCount);
    const LayoutGroup& slot(int i) const { return *slots_[static_cast<std::size_t>(i)]; }

private:
    std::array<std::shared_ptr<LayoutGroup>, SLOTS> slots_;
};

/// The mission panel: icon and counter (or countdown) over a caption, and a hint under the box that hides
/// itself 5 s after it was first shown.
class MissionInfoGroup final : public LayoutGroup {
public:
    static constexpr double HINT_SECONDS = 5;

    /// `clock`: where the hint's hiding waits (the UI clock when null).
    explicit MissionInfoGroup(FrameClock* clock = nullptr);
    ~MissionInfoGroup() override;

    /// A texture name shows the icon; empty hides it and takes it out of the row.
    void setIconStyleName(const std::string& value);
    void setTopLabelText(const std::string& value);
    void setBottomLabelText(const std::string& value);
    void setInfoLabelText(const std::string& value);
    /// Counts down once a second on the shared one-second timer.
    void startTimer(int durationSec);
    void stopTimer();
    bool timerRunning() const;
    int timeLeft() const { return timeLeft_; }
    /// Hiding also ends the countdown; showing does not start it again.
    void setVisible(bool v) override;
    void dispose() override;

    const LayoutGroup& icon() const { return *icon_; }
    const Label& topLabel() const { return *top_; }
    const Label& hintLabel() const { return *hint_; }

private:
    void tick();

    FrameClock* clock_;
    std::shared_ptr<LayoutGroup> box_, iconRow_, icon_;
    std::shared_ptr<Label> top_, bottom_, hint_;
    std::unique_ptr<DelayedCall> hintCall_;
    int timeLeft_ = 0;
};

} // namespace mrv
