#pragma once
// Three small pieces that other parts of the game place over the running round: the local player's aiming
// cross, whose four arms move apart as the shot gets less accurate; the tutorial's hint banner at the top
// centre, which fades in when it appears; and the letterbox bars of a cinematic camera run.

#include "core/common/Disposable.hpp"
#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/display/Tween.hpp"

#include <memory>
#include <string>

namespace mrv {

class Label;
class LayoutGroup;
class PlayerArmed;
class PlayerDying;
class TimelineClip;
struct AnchorLayoutData;
using IBundleClip = TimelineClip;
using IPlayerArmedImmutable = const PlayerArmed;
using IPlayerDyingImmutable = const PlayerDying;

class AimUI final : public AbstractDisposable {
public:
    static constexpr double MOVE_SECONDS = 0.05;

    AimUI();
    ~AimUI() override;

    /// Disposes the clip held before and drops the armed binding: bind the armed component after the skin.
    AimUI& setSkin(std::shared_ptr<IBundleClip> skin);
    AimUI& setPositionXY(double x, double y);
    AimUI& setArmed(IPlayerArmedImmutable* armed);
    AimUI& setDying(IPlayerDyingImmutable* dying);
    /// Takes effect at the next `setPositionXY`.
    AimUI& alwaysShow(bool value);
    void dispose() override;

    int spread() const { return spread_; }
    /// The arms' distance from the centre: (100 - accuracy) x view distance / 50, cut toward zero.
    static int spreadFor(int accuracy, int viewDistance);
    IBundleClip* skin() const { return skin_.get(); }

private:
    std::shared_ptr<IBundleClip> skin_;
    DisplayObject *up_ = nullptr, *down_ = nullptr, *left_ = nullptr, *right_ = nullptr;
    IPlayerArmedImmutable* armed_ = nullptr;
    IPlayerDyingImmutable* dying_ = nullptr;
    int spread_ = 0;
    bool alwaysShow_ = false;
    std::unique_ptr<Tween> positionTween_;
};

using IAimUI = AimUI;

class HintUI final : public AbstractDisposable {
public:
    static constexpr double FADE_SECONDS = 0.25;

    HintUI();
    ~HintUI() override;

    /// Builds the banner; the factory runs it, and whoever makes the banner directly calls it.
    void init() override;
    /// Sets the text; a hidden banner appears and fades in, a shown one only changes its text.
    HintUI& show(const std::string& text);
    /// At once, without a fade.
    HintUI& hide();
    bool isShown() const;
    DisplayObject& canvas() const;
    std::shared_ptr<DisplayObject> canvasPtr() const;
    const Label& label() const { return *label_; }
    void dispose() override;

private:
    std::shared_ptr<LayoutGroup> banner_;
    std::shared_ptr<Label> label_;
};

using IHintUI = HintUI;

class CinematicUI final : public AbstractGameUIComponent {
public:
    static constexpr double BAR_HEIGHT = 70;
    static constexpr double SLIDE_SECONDS = 1;

    CinematicUI();
    ~CinematicUI() override;

    void init() override;
    CinematicUI& show() override;
    CinematicUI& hide() override;
    /// Slides both bars out and hides the component when the top bar is out.
    CinematicUI& hideWidthTransition();
    void dispose() override;

    double topOffset() const;
    double bottomOffset() const;

protected:
    void localize() override {}

private:
    std::shared_ptr<LayoutGroup> top_, bottom_;
    std::shared_ptr<AnchorLayoutData> topData_, bottomData_;
    std::unique_ptr<Tween> topTween_, bottomTween_;
};

using ICinematicUI = CinematicUI;

} // namespace mrv
