/*
 * Registers the fonts on construction, draws a loading bar as progress is reported, and on
 * completion removes the bar before calling back. `runGame` separately builds the runtime and the
 * application and runs them to the end.
 */
#include "game/StartUp.hpp"

#include "devkit/utils/FontUtils.hpp"
#include "game/app/Application.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"

#include <algorithm>

namespace mrv {

StartUp::StartUp(Runtime& runtime, std::function<void()> appLoaded)
    : runtime_(runtime)
    , appLoaded_(std::move(appLoaded)) {
    // One list a process: a test process starts many games.
    if (!FontUtils::embeddedFontClassListIsDefined()) FontUtils::setEmbeddedFontClassList(gameFaces);
    registerGameFaces(TextEngine::shared().fonts());
}

StartUp::~StartUp() {
    // Covers destruction before `complete()`, when the stage would still hold the bar.
    if (bar_ && bar_->parent()) bar_->removeFromParent();
}

void StartUp::progress(double bytesLoaded, double bytesTotal) {
    Stage& stage = runtime_.stage();
    // The first report creates the bar and later ones only resize it.
    if (!bar_) {
        bar_ = std::make_shared<Quad>(1, 10, BAR_COLOR);
        stage.addChild(bar_);
    }
    // A total of 0 gives an empty bar instead of a division by zero.
    const double share = bytesTotal > 0 ? std::clamp(bytesLoaded / bytesTotal, 0.0, 1.0) : 0.0;
    bar_->setX(200);
    bar_->setY((stage.stageHeight() - 10) / 2);
    // Leaves 200 on either side: a stage 1000 wide at half load gives 600 * 0.5 = 300. A stage
    // narrower than 400 gives 0, not a negative width.
    bar_->setWidth(std::max(0.0, (stage.stageWidth() - 400) * share));
    bar_->setHeight(10);
}

void StartUp::complete() {
    if (bar_ && bar_->parent()) bar_->removeFromParent();
    bar_.reset();
    // The callback is emptied before it runs, so a second `complete()` calls nothing.
    if (auto loaded = std::exchange(appLoaded_, nullptr)) loaded();
}

int runGame(int argc, char** argv) {
    RuntimeOptions options;
    // Skips `argv[0]`, the program's own name.
    options.arguments.assign(argv + 1, argv + argc);
    Runtime runtime(std::move(options));
    // Declared after the runtime it is built on, so it is destroyed first.
    Application application(runtime);
    application.start(runtime.arguments());
    return runtime.run();
}

} // namespace mrv
