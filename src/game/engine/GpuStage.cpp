/*
 * Turns the runtime's resize events into messages and reports the stage ready from a delayed call
 * made in init. That call sends a resize first and the ready message second, so listeners know the
 * pixel size before they build on it.
 */
#include "game/engine/GpuStage.hpp"

#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

void GpuInitializer::init() {
    Runtime& runtime = *nativeStage;
    resizeListener_ =
        runtime.events().on<ResizeEvent>(events::Resize, [this](ResizeEvent& e) { resize(e.width(), e.height()); });
    // The stage exists once the runtime runs its first frame: report it ready then, after one resize.
    runtime.frameClock().delayCall(this, 0, [this] {
        Stage& stage = nativeStage->stage();
        resize(stage.stageWidth() * stage.contentScale(), stage.stageHeight() * stage.contentScale());
        dispatchMessage(GpuInitializerMessage::GPU_INITIALIZED);
    });
}

void GpuInitializer::resize(double width, double height) {
    resizeVo_.width = width;
    resizeVo_.height = height;
    // Listeners get a reference to the one reused object, so they must copy the numbers they want
    // to keep.
    dispatchMessage(GpuInitializerMessage::GPU_STAGE_RESIZE, Value::ref(resizeVo_));
}

void GpuInitializer::dispose() {
    resizeListener_.reset();
    // The delayed call holds a plain this and must not run after disposal.
    if (nativeStage) nativeStage->frameClock().cancel(this);
    MessageDispatcher::dispose();
}

} // namespace mrv
