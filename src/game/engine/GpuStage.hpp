#pragma once
// The framework's GPU-stage extension: the stage's configuration and the initializer that brings the stage up on
// the runtime's window, reports it ready and relays every resize. It knows nothing of the game.

#include "core/mvc/message/MessageDispatcher.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <string>

namespace mrv {

class Runtime;

struct GpuInitializerMessage {
    static constexpr MessageType GPU_INITIALIZED{"GPU_INITIALIZED"};
    static constexpr MessageType GPU_STAGE_RESIZE{"GPU_STAGE_RESIZE"};
};

/// The new size of the native stage in pixels, reused for every resize message.
class GpuStageResizeVo final : public PropertySource {
public:
    double width = 0;
    double height = 0;
    void describeProperties(PropertyVisitor& visitor) const override {
        visitor.property("width", width);
        visitor.property("height", height);
    }
};

class GpuConfig {
public:
    GpuConfig(int stageWidth, int stageHeight, std::string scaleMode, std::string renderMode, int antiAliasing,
              std::string context3DProfile, bool resizeRoot, bool skipUnchangedFrames)
        : stageWidth(stageWidth)
        , stageHeight(stageHeight)
        , scaleMode(std::move(scaleMode))
        , renderMode(std::move(renderMode))
        , antiAliasing(antiAliasing)
        , context3DProfile(std::move(context3DProfile))
        , resizeRoot(resizeRoot)
        , skipUnchangedFrames(skipUnchangedFrames) {}

    const int stageWidth;
    const int stageHeight;
    const std::string scaleMode;
    const std::string renderMode;
    const int antiAliasing;
    const std::string context3DProfile;
    const bool resizeRoot;
    const bool skipUnchangedFrames;
};

struct GpuConfigBuilder {
    int stageWidth = 800;
    int stageHeight = 600;
    std::string scaleMode = "none";
    std::string renderMode = "auto";
    int antiAliasing = 0;
    std::string context3DProfile = "baselineConstrained";
    bool resizeRoot = false;
    bool skipUnchangedFrames = true;

    GpuConfig build() const {
        return GpuConfig(stageWidth, stageHeight, scaleMode, renderMode, antiAliasing, context3DProfile, resizeRoot,
                         skipUnchangedFrames);
    }
};

class GpuInitializer final : public MessageDispatcher {
public:
    void init() override;
    void dispose() override;

    Runtime& gpu() const { return *nativeStage; }

private:
    void resize(double width, double height);

    Autowired<Runtime> nativeStage{this};
    Autowired<const GpuConfig> config{this};
    GpuStageResizeVo resizeVo_;
    Listener resizeListener_;
};

using IGpuInitializer = GpuInitializer;

} // namespace mrv
