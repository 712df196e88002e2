#pragma once
// The small banners of the round-information layer: the next-round countdown, the contest warm-up line, the
// elimination sub-round band, the zero-zone warning and the dimming overlay behind the end-of-round panels.
// They hold no game rules and send nothing: the round-information mediator fills, shows and hides them. None
// takes touches.

#include "game/views/ui/base/AbstractUIComponent.hpp"

#include <memory>

namespace mrv {

class DelayedCall;
class Label;
class LayoutGroup;
class Team;

/// "Next round in N" at the top of the stage, or "soon" when no seconds are left.
class TimerUI final : public AbstractGameUIComponent {
public:
    void init() override;
    TimerUI& setNextRoundDelay(int delay);

    const Label& roundStartInfoLabel() const { return *info_; }
    const Label& roundStartInfoLabelNoTime() const { return *noTime_; }
    const Label& roundStartInfoTime() const { return *time_; }

protected:
    void localize() override;

private:
    std::shared_ptr<Label> info_, noTime_, time_;
};
using ITimerUI = TimerUI;

/// The contest's warm-up: a title and one line, either the users still awaited or the start countdown.
class WarmUpUI final : public AbstractGameUIComponent {
public:
    void init() override;
    void setRoundStartDelay(int timeLeft);
    void setUserCount(int userCount, int maxUserCount);

    int timeLeft() const { return timeLeft_; }
    const Label& titleLabel() const { return *title_; }
    const Label& infoLabel() const { return *info_; }

protected:
    void localize() override;

private:
    std::string text(const std::string& key) const;

    std::shared_ptr<Label> title_, info_;
    int timeLeft_ = 0;
};
using IWarmUpUI = WarmUpUI;

/// A band across the middle of the stage for 3 s at each elimination sub-round start and finish. Its lines keep
/// the language they were written in.
class SubRoundInfoUI final : public AbstractGameUIComponent {
public:
    SubRoundInfoUI();
    ~SubRoundInfoUI() override;
    void init() override;
    void roundStarted(int roundNumber);
    void roundFinished(int roundNumber, const Team& team);
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    const LayoutGroup& band() const { return *band_; }
    const Label& startedLabel() const { return *started_; }
    const Label& finishedLabel() const { return *finished_; }
    const Label& winnerTeamLabel() const { return *winner_; }

protected:
    void localize() override {}

private:
    std::string text(const std::string& key) const;

    std::shared_ptr<LayoutGroup> band_;
    std::shared_ptr<Label> started_, finished_, winner_;
    std::unique_ptr<DelayedCall> hideDelayedCall_;
};
using ISubRoundInfoUI = SubRoundInfoUI;

/// The red warning over the whole stage when the sub-round's clock has run out; it goes after 3 s.
class ZeroZoneUI final : public AbstractGameUIComponent {
public:
    ZeroZoneUI();
    ~ZeroZoneUI() override;
    void init() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    const LayoutGroup& zeroZoneGroup() const { return *group_; }
    const Label& zeroZoneLabel() const { return *label_; }

protected:
    void localize() override;

private:
    std::shared_ptr<LayoutGroup> group_;
    std::shared_ptr<Label> label_;
    std::unique_ptr<DelayedCall> hideDelayedCall_;
};
using IZeroZoneUI = ZeroZoneUI;

/// Dims the world behind the end-of-round panels; how strongly is the picture's own.
class OverlayUI final : public AbstractUIComponent {
public:
    void init() override;

protected:
    void localize() override {}
};
using IOverlayUI = OverlayUI;

} // namespace mrv
