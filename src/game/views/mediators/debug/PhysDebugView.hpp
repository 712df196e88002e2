#pragma once
// A developer's overlay: the physics engine's own drawing of the whole space laid over the screen, and a
// mouse drag that pulls a dynamic body about. It draws in world units at scale 1 without the camera, so it
// lines up with the world only while the world container stands at the origin unscaled.

#include "game/views/GameView.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/physics/PhysicsTypes.hpp"

#include <memory>
#include <optional>

namespace mrv {

class ContextViewContainer;
class DisplayObject;
class PhysicsBody;
class PivotDragJoint;
class PhysicsSpace;
class Stage;
class TouchEvent;
class WorldPhysicsModel;

class PhysDebugView : public GameView {
public:
    /// Side of the square drawing area, in pixels.
    static constexpr double drawerSize = 3000;

    PhysDebugView();
    ~PhysDebugView() override;

    void dispose() override;

    /// The body being dragged, or null.
    PhysicsBody* grabbedBody() const;
    /// The drawing laid over the stage, or null before the view has entered the hierarchy or after disposal.
    const DisplayObject* drawing() const;

    class Drawer;

protected:
    void initView() override;

private:
    void initialise();
    void onUpdateWorld();
    void onTouch(TouchEvent& event);
    void grab(PhysicsVec point);
    void release();

    Autowired<const WorldPhysicsModel> worldPhysicsModel_{this};

    std::shared_ptr<Drawer> debug_;
    PhysicsSpace* space_ = nullptr;
    Stage* stage_ = nullptr;
    Listener touchListener_;
    // The drag: a soft pivot between a static holder and the grabbed body, made on a press and let go on release.
    std::unique_ptr<PhysicsBody> worldBody_;
    std::unique_ptr<PivotDragJoint> handJoint_;
};

using IPhysDebugView = PhysDebugView;

} // namespace mrv
