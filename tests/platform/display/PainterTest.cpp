/*
 * Renders small stages through a NullPainter and checks what it counted: draw calls, vertices,
 * pixels filled and pixels blended. Those figures show how sprites are batched, what is left out
 * as unseen, and how pictures are split into clear, opaque and blended cells. Some pictures are
 * rendered twice, because the cell data is not used until a first frame has taken the texture.
 * Atlas parsing and the colour filter's arithmetic are checked beside them without a painter.
 */
#include "platform/display/Painter.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SlicedImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/AllocationCounter.hpp"

namespace mrv {
namespace {

// The numbers are pixels, and a scale of 1.5 turns them into points: a coin's 30 pixels are 20
// points. `outside` would reach to 80 on a sheet of 60.
const char* AtlasXml = R"(<atlas image="sheet.png" scale="1.5">
  <texture name="coin_02" x="30" y="0" width="30" height="30"/>
  <texture name="coin_01" x="0" y="0" width="30" height="30" frameX="-3" frameY="-3" frameWidth="36" frameHeight="36"/>
  <texture name="panel" x="0" y="30" width="60" height="30"/>
  <texture name="outside" x="50" y="50" width="30" height="30"/>
</atlas>)";

std::shared_ptr<Texture> sheet() { return Texture::fromPixels(PixelImage(60, 60), 1.5); }

TEST(TextureAtlas, RegionsInPointsAtTheFileScale) {
    auto header = TextureAtlas::readHeader(AtlasXml);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->image, "sheet.png");
    EXPECT_EQ(header->scale, 1.5);
    auto atlas = TextureAtlas::parse(sheet(), AtlasXml);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->size(), 3); // the region outside the image is skipped
    auto coin = atlas->texture("coin_01");
    ASSERT_TRUE(coin);
    // The width is that of the untrimmed frame, 36 / 1.5 = 24, while the region itself is 20 wide.
    // The frame's offset of -3 pixels becomes a trim offset of +2 points.
    EXPECT_EQ(coin->width(), 24);
    EXPECT_EQ(coin->regionRect(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(coin->trimOffset(), (Point{2, 2}));
    EXPECT_EQ(atlas->texture("panel")->uv(), (Rect{0, 0.5, 1, 0.5}));
    // Sorted by name, though the file lists coin_02 first.
    EXPECT_EQ(atlas->names("coin_"), (std::vector<std::string>{"coin_01", "coin_02"}));
    EXPECT_EQ(atlas->texture("missing"), nullptr);

    std::string error;
    EXPECT_FALSE(TextureAtlas::parse(sheet(), "<atlas><texture", &error));
    EXPECT_FALSE(error.empty());
    // Well-formed XML with another root element is refused too.
    EXPECT_FALSE(TextureAtlas::parse(sheet(), "<other/>", &error));
}

TEST(Painter, AThousandSpritesOfOneAtlasAreOneDrawCallAndAnUnchangedFrameAllocatesNothing) {
    auto atlas = TextureAtlas::parse(sheet(), AtlasXml);
    ASSERT_TRUE(atlas);
    // Every sprite lies on the stage, turned as it may be: none is left out as unseen.
    Stage stage(700, 420);
    auto layer = std::make_shared<Sprite>();
    layer->setPosition(30, 30);
    stage.addChild(layer);
    for (int i = 0; i < 1000; ++i) {
        auto img = std::make_shared<Image>(atlas->texture(i % 2 ? "coin_01" : "coin_02"));
        // 40 columns by 25 rows, the division being a whole-number one. The farthest sprite starts
        // at 654, 366 on the stage, which leaves room for a turned coin.
        img->setPosition(i % 40 * 16, i / 40 * 14);
        img->setRotation(i * 0.01);
        img->setAlpha(0.5 + (i % 5) * 0.1);
        layer->addChild(img);
    }
    NullPainter painter;
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 1);
    EXPECT_EQ(painter.vertexCount(), 4000u);

    {
        // The frame rendered above has already let the painter's buffers grow, so the two frames
        // counted here need no new memory.
        test::AllocationCounter counter;
        painter.renderStage(stage);
        painter.renderStage(stage);
        EXPECT_EQ(counter.count(), 0);
    }
    EXPECT_EQ(painter.drawCalls(), 1);

    // Plain fills and up to eight base textures share the batch; a ninth texture or a blend mode breaks it.
    auto quad = std::make_shared<Quad>(10, 10);
    layer->addChildAt(quad, 500);
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 1);
    layer->addChildAt(quad, 0);
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 1) << "fills before the first sprite";
    std::vector<std::shared_ptr<Image>> others;
    for (int i = 0; i < MaxBatchTextures; ++i) {
        others.push_back(std::make_shared<Image>(Texture::blank(10, 10)));
        layer->addChildAt(others.back(), 500 + i);
        painter.renderStage(stage);
        // The atlas is one texture and each round adds another, so i + 2 are in use. At the ninth
        // a second batch starts, which then also takes the atlas sprites that follow, hence 2
        // calls and not 3.
        EXPECT_EQ(painter.drawCalls(), i + 2 <= MaxBatchTextures ? 1 : 2) << i + 2 << " textures";
    }
    // Leaves just the atlas sprites, back in one batch. The added sprite then splits it into what
    // comes before, itself, and what comes after.
    quad->removeFromParent();
    for (auto& other : others)
        other->removeFromParent();
    layer->childAt(10)->setBlendMode(BlendMode::Add);
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 3);
}

TEST(Painter, QuadsWhollyOutsideTheTargetAreLeftOutAndThoseThatTouchItAreDrawn) {
    Stage stage(100, 100);
    auto quad = std::make_shared<Quad>(20, 20);
    stage.addChild(quad);
    NullPainter painter;
    struct Case {
        double x, y, rotation;
        bool drawn;
    };
    // At -19 one pixel still shows; at -20 the quad merely touches the edge and is left out. Half
    // a turn swings it to the left of its position, so from -5 it spans -25 to -5 and from 5 it
    // spans -15 to 5. Turned by an eighth at -12, its right corner reaches about 2.1.
    const Case cases[] = {
        {40, 40, 0, true},      {-19, 40, 0, true},       {99, 40, 0, true},    {40, -19, 0, true},
        {40, 99, 0, true},      {-20, 40, 0, false},      {100, 40, 0, false},  {40, -20, 0, false},
        {40, 100, 0, false},    {-25, -25, 0, false},     {110, 110, 0, false}, {-5, 50, 3.14159, false},
        {5, 50, 3.14159, true}, {-12, 50, 0.78540, true},
    };
    for (const Case& c : cases) {
        quad->setPosition(c.x, c.y);
        quad->setRotation(c.rotation);
        painter.renderStage(stage);
        EXPECT_EQ(painter.vertexCount(), c.drawn ? 4u : 0u) << c.x << "," << c.y << " turned " << c.rotation;
        EXPECT_EQ(painter.drawCalls(), c.drawn ? 1 : 0) << c.x << "," << c.y << " turned " << c.rotation;
    }
}

TEST(Painter, PixelsFilledAreCountedInsideTheTargetTheClipAndAMasksBox) {
    Stage stage(100, 100);
    auto quad = std::make_shared<Quad>(40, 40);
    stage.addChild(quad);
    NullPainter painter;
    quad->setPosition(80, 80); // a quarter on the screen
    painter.renderStage(stage);
    // Of the 40 x 40 quad, 20 x 20 lie on the stage.
    EXPECT_DOUBLE_EQ(painter.pixelsFilled(), 400);
    quad->setPosition(0, 30);
    quad->setRotation(3.14159265358979 / 4); // on its corner at the left edge: half off the screen
    painter.renderStage(stage);
    // Half of 1600. The tolerance takes up the rounding in the angle.
    EXPECT_NEAR(painter.pixelsFilled(), 800, 1e-3);

    // Drawing under a mask stays in the mask's box (whole pixels and one around them): the mask shape drawn
    // twice, to set and to lift the stencil, and the quad within 0..11.
    quad->setRotation(0);
    quad->setPosition(0, 0);
    quad->setSize(100, 100);
    auto mask = std::make_shared<Quad>(10, 10);
    quad->setMask(mask);
    painter.renderStage(stage);
    EXPECT_NEAR(painter.pixelsFilled(), 100 + 100 + 11 * 11, 1e-3);
    EXPECT_NEAR(painter.pixelsBlended(), painter.pixelsFilled(), 1e-3);
}

TEST(Painter, AHalfClearPictureIsDrawnAroundItsClearCellsWhereItBlendsUprightAndLarge) {
    // Clear but for an opaque 32 x 32 block in the lower left corner: the block's cells and the ring of cells whose
    // filtered samples reach it, 48 x 48 texels, are all that needs drawing.
    PixelImage px(256, 256);
    // Rows 224 to 255 and columns 0 to 31. The block sits in the picture's corner, so the ring
    // adds 16 texels at the top and the right alone: 32 + 16 = 48 each way.
    for (int y = 224; y < 256; ++y)
        for (int x = 0; x < 32; ++x)
            px.at(x, y)[3] = 255;
    const auto texture = Texture::fromPixels(std::move(px));
    Stage stage(300, 300);
    auto picture = std::make_shared<Image>(texture);
    stage.addChild(picture);
    NullPainter painter;
    painter.renderStage(stage);
    EXPECT_DOUBLE_EQ(painter.pixelsFilled(), 256 * 256) << "drawn whole until its texture is taken";
    painter.renderStage(stage);
    EXPECT_DOUBLE_EQ(painter.pixelsFilled(), 48 * 48);
    EXPECT_EQ(painter.drawCalls(), 1);

    // `change` is given the painter as well, since the last case alters the painter and not the
    // picture.
    struct Case {
        const char* what;
        std::function<void(Image&, NullPainter&)> change;
        bool cut;
    };
    const Case cases[] = {
        {"moved by a fraction", [](Image& p, NullPainter&) { p.setPosition(10.3, 20.6); }, true},
        {"flipped", [](Image& p, NullPainter&) { p.setPosition(260, 0), p.setScaleX(-1); }, true},
        {"stretched", [](Image& p, NullPainter&) { p.setScale(1.13); }, true},
        {"shrunk", [](Image& p, NullPainter&) { p.setScale(0.6); }, true},
        {"added", [](Image& p, NullPainter&) { p.setBlendMode(BlendMode::Add); }, true},
        {"faded", [](Image& p, NullPainter&) { p.setAlpha(0.5); }, true},
        {"turned", [](Image& p, NullPainter&) { p.setRotation(0.3); }, false},
        {"copied", [](Image& p, NullPainter&) { p.setBlendMode(BlendMode::None); }, false},
        {"small", [](Image& p, NullPainter&) { p.setScale(0.15); }, false},
        {"with the cut off", [](Image&, NullPainter& painter) { painter.setDrawsByCells(false); }, false},
    };
    for (const Case& c : cases) {
        // A fresh image and the cut switched on again, so that nothing carries over from the case
        // before. The texture is shared and already taken, so the first frame can be cut.
        picture = std::make_shared<Image>(texture);
        stage.removeChildren();
        stage.addChild(picture);
        painter.setDrawsByCells(true);
        c.change(*picture, painter);
        painter.renderStage(stage);
        const double filled = painter.pixelsFilled();
        // The same scene without the cut gives the case's own yardstick, which holds whatever its
        // scale or clipping.
        painter.setDrawsByCells(false);
        painter.renderStage(stage);
        const double whole = painter.pixelsFilled();
        // A cut picture fills about 3.5 % of the whole, 2304 of 65536, so a quarter is a wide
        // margin. Where no cut applies, the two figures must agree exactly.
        EXPECT_EQ(filled < whole / 4, c.cut) << c.what;
        EXPECT_EQ(filled == whole, !c.cut) << c.what;
    }
}

TEST(Painter, AnOpaquePictureBlendedAtFullAlphaIsCopiedOverItsOpaqueCells) {
    // Opaque but for its last column: the cells that hold it are not opaque, and are blended beside the copied rest.
    PixelImage px(256, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 255; ++x)
            px.at(x, y)[3] = 255;
    const auto texture = Texture::fromPixels(std::move(px));
    Stage stage(300, 300);
    NullPainter painter;
    enum class Copied { Whole, AllButTheEdge, None };
    struct Case {
        const char* what;
        double width; ///< of the region drawn
        std::function<void(Image&)> change;
        Copied copied;
    };
    // A width of 230 ends inside the cell from 224 to 239, which is wholly opaque. A width of 256
    // takes in the cells from 240 on, and these hold the clear column 255.
    const Case cases[] = {
        {"short of the last column", 230, {}, Copied::Whole},
        {"short of it, stretched and flipped", 230, [](Image& p) { p.setPosition(290, 10), p.setScaleX(-1.3); },
         Copied::Whole},
        {"to the last column", 256, {}, Copied::AllButTheEdge},
        {"faded", 230, [](Image& p) { p.setAlpha(0.99); }, Copied::None},
        {"added", 230, [](Image& p) { p.setBlendMode(BlendMode::Add); }, Copied::None},
        {"turned", 230, [](Image& p) { p.setRotation(0.1); }, Copied::None},
    };
    for (const Case& c : cases) {
        auto picture = std::make_shared<Image>(Texture::region(texture, {0, 0, c.width, 128}));
        picture->setPosition(10, 10);
        stage.removeChildren();
        stage.addChild(picture);
        // The unchanged cases hold an empty function, and calling one would throw.
        if (c.change) c.change(*picture);
        // The frame without the cut comes first for two reasons: it gives the yardstick, all of it
        // blended, and it lets the texture be taken, so the next frame can already copy cells.
        painter.setDrawsByCells(false);
        painter.renderStage(stage);
        const double whole = painter.pixelsFilled();
        EXPECT_EQ(painter.pixelsBlended(), whole) << c.what;
        painter.setDrawsByCells(true);
        painter.renderStage(stage);
        // Copying changes how pixels are written, not how many, so the filled count stays as it
        // was.
        EXPECT_DOUBLE_EQ(painter.pixelsFilled(), whole) << c.what;
        const double blended = painter.pixelsBlended();
        switch (c.copied) {
        case Copied::Whole:
            EXPECT_EQ(blended, 0) << c.what;
            break;
        case Copied::AllButTheEdge:
            EXPECT_DOUBLE_EQ(blended, 16 * 128) << c.what << ": the last cells";
            break;
        case Copied::None:
            EXPECT_EQ(blended, whole) << c.what;
            break;
        }
    }
}

TEST(Painter, MasksFiltersAndSlicesReachTheBackEnd) {
    Stage stage(640, 360);
    auto tex = Texture::blank(30, 30);
    auto boxed = std::make_shared<NineSliceImage>(tex, Rect{10, 10, 10, 10});
    boxed->setSize(100, 50);
    stage.addChild(boxed);
    NullPainter painter;
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 1);
    EXPECT_EQ(painter.vertexCount(), 9u * 4u);

    // The corners are 10 points each and want 20 of the 12 there are, so only the four corner
    // pieces are left.
    boxed->setSize(12, 12); // smaller than both corners: the middle row and column vanish
    painter.renderStage(stage);
    EXPECT_EQ(painter.vertexCount(), 4u * 4u);

    // A normal mask draws its shape twice (in, out); an inverted one adds two full-target quads.
    auto mask = std::make_shared<Quad>(20, 20);
    boxed->setMask(mask);
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 3);
    boxed->setMask(mask, true);
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 5);
    // The mask is taken off before the filter goes on, or its extra draws would mix into the
    // filter's count.
    boxed->setMask(nullptr);
    boxed->setFilter(std::make_shared<GlowFilter>(0xFF0000, 2.0, 1.0));
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), 2); // the content, then the composite

    boxed->removeFromParent();
    auto bar = std::make_shared<ThreeSliceImage>(tex, 10, 10);
    bar->setSize(90, 15); // half as thick: the ends keep their aspect at 5 points each
    stage.addChild(bar);
    painter.renderStage(stage);
    EXPECT_EQ(painter.vertexCount(), 3u * 4u);
    EXPECT_EQ(bar->width(), 90);
}

TEST(ColorFilter, BrightnessAndContrast) {
    const ColorFilter none;
    EXPECT_DOUBLE_EQ(none.apply(0.3), 0.3);
    const ColorFilter darker(-0.5, -0.5);
    EXPECT_DOUBLE_EQ(darker.apply(1.0), 0.25);
    // Contrast and brightness together bring the middle value down to zero, the bottom of the
    // range.
    EXPECT_DOUBLE_EQ(darker.apply(0.5), 0.0);
    // A brightness of 0.8 on 0.5 ends at exactly 1, the top of the range.
    EXPECT_DOUBLE_EQ(ColorFilter(0.8, 0).apply(0.5), 1.0);
}

} // namespace
} // namespace mrv
