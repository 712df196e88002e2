#pragma once
// The name tag that floats over one fighter: its nick, a health bar in its team's colour, a thin armour bar and,
// for this client's own fighter, a reload bar that fills while the weapon reloads. The tag lives in the map
// objects layer and places itself over the body's centre of mass on every world frame.

#include "core/common/Disposable.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <string>

namespace mrv {

class BodyModel;
class ConditionModel;
class DisplayObject;
class FrameClock;
class IdentityModel;
class Label;
class LayoutGroup;
class Team;
class Tween;

class IUserIDUI : public IDisposable {
public:
    virtual DisplayObject& assets() const = 0;
    virtual IUserIDUI& show() = 0;
    virtual IUserIDUI& hide() = 0;
    virtual void setNick(const std::string& nick) = 0;
    virtual int id() const = 0;
    virtual void setId(int id) = 0;
    virtual void setBodyModel(std::shared_ptr<const BodyModel> body) = 0;
    virtual const std::shared_ptr<const BodyModel>& bodyModel() const = 0;
    virtual void update() = 0;
    virtual void reload(double milliseconds) = 0;
    virtual void setConditionModel(std::shared_ptr<const ConditionModel> condition) = 0;
    virtual void setIdentityModel(std::shared_ptr<const IdentityModel> identity) = 0;
    virtual void setIsMainPlayer(bool value) = 0;
    virtual const Point& globalPosition() = 0;
    virtual void stopReload() = 0;
};

class UserIDUI final : public IUserIDUI {
public:
    static constexpr double BAR_WIDTH = 40;
    static constexpr double BAR_HEIGHT = 4;

    /// The reload bar runs on `clock`, or on the display framework's shared clock when none is given.
    explicit UserIDUI(FrameClock* clock = nullptr);
    ~UserIDUI() override;

    DisplayObject& assets() const override;
    IUserIDUI& show() override;
    IUserIDUI& hide() override;
    void setNick(const std::string& nick) override;
    int id() const override { return id_; }
    void setId(int id) override { id_ = id; }
    void setBodyModel(std::shared_ptr<const BodyModel> body) override { body_ = std::move(body); }
    const std::shared_ptr<const BodyModel>& bodyModel() const override { return body_; }
    void update() override;
    void reload(double milliseconds) override;
    void setConditionModel(std::shared_ptr<const ConditionModel> condition) override;
    void setIdentityModel(std::shared_ptr<const IdentityModel> identity) override;
    void setIsMainPlayer(bool value) override;
    const Point& globalPosition() override;
    void stopReload() override;
    /// The pool's busy flag: a tag is in use while it sits in a layer.
    bool isBusy() const;
    void dispose() override;

    // Read side for the layer and for checks of the drawn state.
    const std::string& nick() const { return nick_; }
    const LayoutGroup& healthBar() const { return *healthBar_; }
    const LayoutGroup& armorBar() const { return *armorBar_; }
    const LayoutGroup& reloadBar() const { return *reloadBar_; }
    const Label& nickLabel() const { return *nickLabel_; }

private:
    FrameClock& animationClock() const;
    void redrawBars();

    std::shared_ptr<LayoutGroup> group_;
    std::shared_ptr<Label> nickLabel_;
    std::shared_ptr<LayoutGroup> bars_, healthBar_, armorBar_, reloadBar_, barBackground_;
    int currentHealth_ = 0;
    int id_ = 0;
    const Team* currentTeam_ = nullptr;
    bool hasInvisibility_ = false;
    std::shared_ptr<const BodyModel> body_;
    std::shared_ptr<const ConditionModel> condition_;
    std::shared_ptr<const IdentityModel> identity_;
    std::string nick_;
    bool nickSet_ = false;
    bool isMainPlayer_ = false;
    std::unique_ptr<Tween> reloadTween_;
    FrameClock* clock_;
    Point stagePoint_;
};

} // namespace mrv
