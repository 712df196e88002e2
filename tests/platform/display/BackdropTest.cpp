#include "platform/display/Backdrop.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace mrv {
namespace {

// A 64 x 64 picture, opaque but for one texel at (48, 8) of alpha `hole`, its opaque cells recorded as when it
// goes to the renderer.
std::shared_ptr<Image> tile(std::uint8_t hole = 255, bool uploaded = true) {
    PixelImage px(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            px.at(x, y)[3] = 255;
    px.at(48, 8)[3] = hole;
    auto texture = Texture::fromPixels(std::move(px));
    if (uploaded) {
        texture->base().recordOpaqueCells();
        texture->base().releasePixels();
    }
    return std::make_shared<Image>(texture);
}

OpaqueArea areaOf(const DisplayObject& root) { return OpaqueArea::of(root, OpaqueArea::picturesOf(root)); }

TEST(OpaqueArea, CoversOnlyWhatOpaquePicturesDrawOpaquely) {
    struct Case {
        const char* what;
        std::function<void(Sprite& art, Image& picture)> change;
        Rect probe;
        bool covered;
    };
    const Case cases[] = {
        {"inside an opaque picture", {}, {2, 2, 30, 60}, true},
        {"across two pictures that meet", {}, {50, 20, 30, 20}, true},
        {"past the pictures' edge", {}, {100, 10, 40, 10}, false},
        {"hidden", [](Sprite&, Image& p) { p.setVisible(false); }, {2, 2, 30, 30}, false},
        {"see-through", [](Sprite&, Image& p) { p.setAlpha(0.99); }, {2, 2, 30, 30}, false},
        {"added light", [](Sprite&, Image& p) { p.setBlendMode(BlendMode::Add); }, {2, 2, 30, 30}, false},
        {"turned", [](Sprite&, Image& p) { p.setRotation(0.1); }, {20, 20, 10, 10}, false},
        {"in a faded group", [](Sprite& art, Image&) { art.setAlpha(0.5); }, {2, 2, 30, 30}, false},
        {"stretched", [](Sprite&, Image& p) { p.setScale(2); }, {2, 2, 100, 100}, true},
    };
    for (const Case& c : cases) {
        Sprite root;
        auto art = std::make_shared<Sprite>();
        auto first = tile(), second = tile();
        second->setPosition(64, 0);
        art->addChild(first);
        art->addChild(second);
        root.addChild(art);
        if (c.change) c.change(*art, *first);
        const OpaqueArea area = areaOf(root);
        EXPECT_EQ(area.covers(c.probe), c.covered) << c.what;
    }

    // A texel short of opaque leaves out its cell and the cell whose filtered samples reach it.
    Sprite root;
    root.addChild(tile(254));
    const OpaqueArea area = areaOf(root);
    EXPECT_FALSE(area.covers({50, 2, 4, 4}));
    EXPECT_FALSE(area.covers({40, 2, 4, 4})) << "the cell beside it samples it at their edge";
    EXPECT_TRUE(area.covers({20, 2, 4, 4}));
    EXPECT_TRUE(area.covers({0, 32, 64, 32}));
    EXPECT_EQ(area.corners().size(), 4u);

    // A picture whose texture has not gone to the renderer is left for later; one that left the subtree since
    // its pictures were taken is not read.
    Sprite later;
    later.addChild(tile(255, false));
    auto taken = tile();
    later.addChild(taken);
    const auto pictures = OpaqueArea::picturesOf(later);
    taken->removeFromParent();
    const OpaqueArea pending = OpaqueArea::of(later, pictures);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(pending.pending(), 1);
}

TEST(Backdrop, DrawsLittleMoreThanWhatTheWallLeavesShownHoweverManyRectanglesThatTakes) {
    struct Case {
        const char* what;
        std::vector<Rect> pictures;
        double mostDrawn; ///< of what the wall leaves shown
    };
    // Three gaps down and two across, as a level's back terrain leaves them: eight rectangles, and the blocks at
    // the pictures' corners. A grid of pictures, each corner drawing the sky near it: more rectangles than are
    // kept, some gaps drawn over to save clips.
    Case cases[] = {{"gaps down and across",
                     {{0, 0, 128, 128},
                      {160, 0, 192, 128},
                      {384, 0, 192, 128},
                      {0, 160, 128, 128},
                      {160, 160, 192, 128},
                      {384, 160, 192, 128}},
                     1.4},
                    {"a grid of pictures", {}, 1.5}};
    for (int y = 0; y < 320; y += 160)
        for (int x = 0; x < 640; x += 160)
            cases[1].pictures.push_back({double(x), double(y), 128, 128});
    for (const Case& c : cases) {
        Stage stage(640, 320);
        auto scene = std::make_shared<Sprite>();
        scene->addChild(std::make_shared<Quad>(640, 320));
        auto wall = std::make_shared<Sprite>();
        double wallArea = 0;
        for (const Rect& r : c.pictures) {
            auto picture = tile();
            picture->setPosition(r.x, r.y);
            picture->setSize(r.width, r.height);
            wall->addChild(picture);
            wallArea += r.width * r.height;
        }
        scene->addChild(wall);
        stage.addChild(scene);
        NullPainter painter;
        painter.renderStage(stage);
        const int wholeCalls = painter.drawCalls();
        scene->setOccluder(wall);
        painter.renderStage(stage);
        const double sky = painter.pixelsFilled() - wallArea, shown = 640 * 320 - wallArea;
        EXPECT_GE(sky, shown) << c.what;
        EXPECT_LE(painter.drawCalls(), wholeCalls * (Backdrop::maxClips + 1)) << c.what;
        EXPECT_LT(sky, shown * c.mostDrawn) << c.what;
    }
}

} // namespace
} // namespace mrv
