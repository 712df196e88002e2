#pragma once
// Flies the map's main camera through a level script's way points with letterbox bars at the top and
// bottom of the screen, reporting each point once it has been reached and held.

#include "core/common/Enum.hpp"
#include "game/views/GameView.hpp"
#include "platform/display/FrameClock.hpp"

#include <memory>
#include <optional>

namespace mrv {

class Camera;
class CinematicModel;
class CinematicUI;
class CinematicWayPointVo;

struct CinematicViewMessage {
    static constexpr MessageType POINT_REACHED{"POINT_REACHED"};
};

class CinematicView : public GameView {
public:
    /// The camera's transition time outside a run.
    static constexpr double defaultTransitionTime = 0.3;
    CinematicView();
    ~CinematicView() override;
    void dispose() override;

    /// The map's main camera, owned by the terrain view; forgotten when the terrain view lets it go.
    void setCamera(std::weak_ptr<Camera> camera) { camera_ = std::move(camera); }
    bool isPlaying() const { return isPlaying_; }
    /// Whether the bars are on the screen (sliding in, shown or sliding out).
    bool barsShown() const;
    void clear() override;

protected:
    void initView() override;

private:
    void cinematicStart();
    void gotoNextWayPoint();
    void pointReached();
    void dispatchReached();
    void onWorldUpdate();
    void cinematicStop();

    Autowired<const CinematicModel> cinematicModel_{this};
    std::weak_ptr<Camera> camera_;
    bool isPlaying_ = false;
    std::optional<double> finalDelaySec_;
    std::shared_ptr<CinematicUI> bars_;
    DelayedCall cameraDelayedCall_;
    DelayedCall actionStartDelayedCall_;
};

using ICinematicView = CinematicView;

} // namespace mrv
