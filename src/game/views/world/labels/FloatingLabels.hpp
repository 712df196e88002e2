#pragma once
// The short-lived labels that float over fighters in the map objects layer: the flying label (a reward or
// pick-up notice that drifts up and vanishes after two seconds), the jumping text (a damage number thrown off
// in a falling arc, or a critical hit or heal that rises and fades in) and the chat cloud (a chat line or an
// emoji that follows its speaker for three seconds). Each builds its display objects, its one tween and its
// one delayed call once; a show only resets them.

#include "core/common/Disposable.hpp"
#include "core/common/Enum.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Random.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class BodyModel;
class DelayedCall;
class DisplayObject;
class GlowFilter;
class Label;
class LayoutGroup;
class Tween;

/// The kinds of flying labels.
class FlyingLabelUIType final : public Enum {
public:
    static const FlyingLabelUIType FULL;
    static const FlyingLabelUIType ACTIVE_POWER_UP;
    static const FlyingLabelUIType COINS;
    static const FlyingLabelUIType CASH;
    static const FlyingLabelUIType EXP;
    static const FlyingLabelUIType WEAPON_UPGRADE;

private:
    constexpr explicit FlyingLabelUIType(const char* name)
        : Enum(name) {}
};

inline constexpr FlyingLabelUIType FlyingLabelUIType::FULL{"FULL"};
inline constexpr FlyingLabelUIType FlyingLabelUIType::ACTIVE_POWER_UP{"HAS_ACTIVE_POWER_UP"};
inline constexpr FlyingLabelUIType FlyingLabelUIType::COINS{"COINS"};
inline constexpr FlyingLabelUIType FlyingLabelUIType::CASH{"CASH"};
inline constexpr FlyingLabelUIType FlyingLabelUIType::EXP{"EXP"};
inline constexpr FlyingLabelUIType FlyingLabelUIType::WEAPON_UPGRADE{"WEAPON_UPGRADE"};

/// What the three labels share: the clock they run on and the random source of their motion.
class FloatingLabelBase : public AbstractDisposable {
public:
    /// The random source its motion draws from; none: a source of its own.
    void setRandom(Random* random) { random_ = random ? random : &ownRandom_; }

protected:
    FloatingLabelBase(Random* random, FrameClock* clock);
    FrameClock& animationClock() const;
    /// A whole number from 0 to `count` - 1.
    int randomUpTo(int count);
    double unitRandom() { return random_->next(); }

private:
    Random* random_;
    /// Seeded apart for each label, so that labels made without a source still move and size differently.
    Random ownRandom_;
    FrameClock* clock_;
};

class FlyingLabelUI final : public FloatingLabelBase {
public:
    /// The label's scale is drawn once, here, between 0.75 and 1.25.
    explicit FlyingLabelUI(Random* random = nullptr, FrameClock* clock = nullptr);
    ~FlyingLabelUI() override;

    FlyingLabelUI& show(const FlyingLabelUIType& type, double x, double y, int value, bool toTheRight,
                        const std::optional<std::string>& text = std::nullopt);
    FlyingLabelUI& hide();
    DisplayObject& assets() const;
    const std::shared_ptr<LayoutGroup>& group() const { return group_; }
    const Label& label() const { return *label_; }
    const LayoutGroup& icon() const { return *icon_; }
    void dispose() override;

private:
    std::shared_ptr<LayoutGroup> group_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<LayoutGroup> icon_;
    std::unique_ptr<DelayedCall> delayedCall_;
    std::unique_ptr<Tween> tween_;
    std::shared_ptr<GlowFilter> glow_;
};

class JumpingTextUI final : public FloatingLabelBase, public Animatable {
public:
    explicit JumpingTextUI(Random* random = nullptr, FrameClock* clock = nullptr);
    ~JumpingTextUI() override;

    /// A value of 0 or less falls in an arc (critical ones rise instead); a heal rises and fades in.
    JumpingTextUI& show(int value, int x, int y, const std::optional<std::string>& prefix = std::nullopt,
                        bool critical = false, std::optional<double> speedX = std::nullopt,
                        std::optional<double> speedY = std::nullopt);
    JumpingTextUI& hide();
    DisplayObject& assets() const;
    /// One step of the falling arc, whatever the frame's duration.
    void advanceTime(double seconds) override;
    void dispose() override;

    const Label& label() const { return *label_; }
    const LayoutGroup& criticalIcon() const { return *criticalIcon_; }
    double speedX() const { return speedX_; }
    double speedY() const { return speedY_; }
    double gravity() const { return gravity_; }

private:
    std::shared_ptr<LayoutGroup> group_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<LayoutGroup> criticalIcon_;
    double speedX_ = 0, speedY_ = 0, gravity_ = 0;
    std::unique_ptr<DelayedCall> delayedCall_;
    std::unique_ptr<Tween> tween_;
};

class ChatCloudUI final : public FloatingLabelBase, public Animatable {
public:
    static constexpr double SHOW_SECONDS = 3;

    explicit ChatCloudUI(FrameClock* clock = nullptr);
    ~ChatCloudUI() override;

    /// Shows the line as typed (never as markup), or the emoji picture when the line is exactly an emoji code.
    /// Its left edge stays 15 left of the anchor's centre of mass and its bottom edge 50 above it.
    ChatCloudUI& show(std::shared_ptr<const BodyModel> anchor, const std::string& text, std::int32_t userId);
    ChatCloudUI& hide();
    std::int32_t userId() const { return userId_; }
    DisplayObject& assets() const;
    /// Keeps the cloud over its speaker.
    void advanceTime(double seconds) override;
    void dispose() override;

    const Label& label() const { return *label_; }
    const LayoutGroup& group() const { return *group_; }

private:
    void place();

    std::shared_ptr<LayoutGroup> group_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<const BodyModel> anchor_;
    std::int32_t userId_ = 0;
    std::unique_ptr<DelayedCall> delayedCall_;
    std::unique_ptr<Tween> tween_;
};

using IFlyingLabelUI = FlyingLabelUI;
using IJumpingTextUI = JumpingTextUI;
using IChatCloudUI = ChatCloudUI;

} // namespace mrv
