// The display tree's per-frame paths: walking and batching a crowded stage, and advancing tweens.
#include "platform/display/FrameClock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"

#include <benchmark/benchmark.h>

namespace mrv {
namespace {

void BM_StageFrameOfAThousandSprites(benchmark::State& state) {
    auto sheet = Texture::fromPixels(PixelImage(64, 64), 1.5);
    auto coin = Texture::region(sheet, Rect{0, 0, 16, 16});
    Stage stage(640, 360);
    auto layer = std::make_shared<Sprite>();
    stage.addChild(layer);
    for (int i = 0; i < 1000; ++i) {
        auto img = std::make_shared<Image>(coin);
        // Left to right, this is (i % 40) * 16 and (i / 40) * 14: 40 columns and 25 rows. The last
        // image, i = 999, is at x = 624, y = 336, inside the 640 by 360 stage.
        img->setPosition(i % 40 * 16, i / 40 * 14);
        img->setRotation(i * 0.01);
        layer->addChild(img);
    }
    NullPainter painter;
    for (auto _ : state) {
        painter.renderStage(stage);
        benchmark::DoNotOptimize(painter.vertexCount());
    }
    // Set once after the loop, so it reports the last frame and not a sum.
    state.counters["drawCalls"] = painter.drawCalls();
}
BENCHMARK(BM_StageFrameOfAThousandSprites);

void BM_AdvanceFiveHundredTweens(benchmark::State& state) {
    FrameClock clock;
    std::vector<std::shared_ptr<Sprite>> targets;
    // The clock is given a reference to each tween, so each needs an address that stays put while
    // the vector grows.
    std::vector<std::unique_ptr<Tween>> tweens;
    for (int i = 0; i < 500; ++i) {
        targets.push_back(std::make_shared<Sprite>());
        // At 1/60 a step, a length of 1e9 takes 6e10 steps, so the tweens stay unfinished.
        tweens.push_back(std::make_unique<Tween>(targets.back(), 1e9, Transition::EaseInOut));
        tweens.back()->moveTo(100, 100).fadeTo(0.5);
        clock.add(*tweens.back());
    }
    for (auto _ : state)
        clock.advanceTime(1.0 / 60.0);
}
BENCHMARK(BM_AdvanceFiveHundredTweens);

} // namespace
} // namespace mrv
