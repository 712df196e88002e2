#pragma once
// Two small overlays of the game screen. The kill feed is a column of at most five rows at the top right,
// newest first, announcing kills, joins and leaves; each row goes 5 s after it was last filled, and a sixth
// line takes over the row of the oldest. The event badge pops one picture in at the top centre for a
// multi-kill, a level-up or the match point, holds it for 3 s and hides it.

#include "core/common/Disposable.hpp"
#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/Tween.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class AttackType;
class DelayedCall;
class Label;
class MultiKill;

/// One row of the kill feed: left text, critical-hit icon, kind icon, right text.
class LogItem final : public LayoutGroup {
public:
    static constexpr double LIFE_SECONDS = 5;

    explicit LogItem(FrameClock* clock);
    ~LogItem() override;

    LogItem& show(const std::string& style, const std::string& labelStyle, const std::string& iconStyle = {},
                  const std::string& leftText = {}, const std::string& rightText = {}, bool isCritical = false);
    /// Takes the row out of its column, if it is in one.
    void hide();
    void dispose() override;

    const Label& leftLabel() const { return *left_; }
    const Label& rightLabel() const { return *right_; }
    const LayoutGroup& criticalIcon() const { return *critical_; }
    const LayoutGroup& kindIcon() const { return *kind_; }

    /// The first `limit` - 2 UTF-16 units and "..." when longer than `limit`; a split surrogate pair is dropped.
    static std::string cut(const std::string& text, std::size_t limit);

private:
    FrameClock* clock_;
    std::shared_ptr<Label> left_, right_;
    std::shared_ptr<LayoutGroup> critical_, kind_;
    std::unique_ptr<DelayedCall> hideCall_;
    Listener removed_;
};

class LogUI final : public AbstractGameUIComponent {
public:
    static constexpr int POOL_SIZE = 5;

    void init() override;
    void dispose() override;

    /// Removes every row and shows the feed.
    LogUI& clear();
    LogUI& userJoined(const std::string& nick);
    LogUI& userLeft(const std::string& nick);
    LogUI& log(const std::string& text);
    LogUI& killed(const std::string& killerNick, const std::string& victimNick, const AttackType* attackType,
                  bool headShot = false, bool suicide = false, bool isCritical = false, bool killerOnly = false);

    /// The rows in the column, top first.
    std::vector<const LogItem*> rows() const;

protected:
    void localize() override {}

private:
    LogItem& nextItem();
    void add(LogItem& item);

    std::array<std::shared_ptr<LogItem>, POOL_SIZE> pool_;
    int handedOut_ = 0;
};

using ILogUI = LogUI;

class PlayerEventEffectUI final : public AbstractDisposable {
public:
    static constexpr double GROW_SECONDS = 0.3;
    static constexpr double HOLD_SECONDS = 3;

    PlayerEventEffectUI();
    ~PlayerEventEffectUI() override;

    void init() override;
    PlayerEventEffectUI& showMultiKill(const MultiKill& value);
    PlayerEventEffectUI& showLevelUp();
    PlayerEventEffectUI& showMatchPoint();
    /// Hides at once and stops the growth and the hold.
    PlayerEventEffectUI& hide();
    DisplayObject& canvas() const { return *badge_; }
    std::shared_ptr<DisplayObject> canvasPtr() const { return badge_; }
    const LayoutGroup& badge() const { return *badge_; }
    void dispose() override;

    /// The picture of a multi-kill level; none below DOUBLE.
    static std::optional<std::string> multiKillPicture(const MultiKill& value);

private:
    void showPicture(const std::string& picture);
    FrameClock* clock() const;

    Autowired<FrameClock> frameClock_{this, orElse()};
    std::shared_ptr<LayoutGroup> badge_;
    std::unique_ptr<Tween> tween_;
    std::unique_ptr<DelayedCall> hideCall_;
};

using IPlayerEventEffectUI = PlayerEventEffectUI;

} // namespace mrv
