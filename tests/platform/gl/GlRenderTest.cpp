#include "platform/data/Numbers.hpp"
#include "platform/display/Backdrop.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SlicedImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "support/AllocationCounter.hpp"
#include "support/PlatformDriver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace mrv {
namespace {

// A soft-edged disc of one colour, `size` pixels across.
PixelImage disc(int size, std::uint32_t rgb) {
    PixelImage img(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            std::uint8_t* p = img.at(x, y);
            p[0] = (rgb >> 16) & 0xFF;
            p[1] = (rgb >> 8) & 0xFF;
            p[2] = rgb & 0xFF;
            p[3] = static_cast<std::uint8_t>(std::clamp(r - d, 0.0, 1.0) * 255);
        }
    return img;
}

// Four 24-pixel cells: red, green and blue discs and a white square.
std::shared_ptr<Texture> sheet() {
    PixelImage img(96, 24);
    const std::uint32_t colors[3] = {0xE53935, 0x43A047, 0x1E88E5};
    for (int c = 0; c < 3; ++c) {
        const PixelImage d = disc(24, colors[c]);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                std::copy(d.at(x, y), d.at(x, y) + 4, img.at(c * 24 + x, y));
    }
    for (int y = 2; y < 22; ++y)
        for (int x = 74; x < 94; ++x)
            std::fill(img.at(x, y), img.at(x, y) + 4, 255);
    return Texture::fromPixels(std::move(img), 1.5);
}

const char* SheetXml = R"(<atlas image="sheet.png" scale="1.5">
  <texture name="red" x="0" y="0" width="24" height="24"/>
  <texture name="green" x="24" y="0" width="24" height="24"/>
  <texture name="blue" x="48" y="0" width="24" height="24"/>
  <texture name="box" x="72" y="0" width="24" height="24"/>
</atlas>)";

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const PixelImage& img, double stageX, double stageY, double scale = 1.5) {
    const std::uint8_t* p = img.at(toInt32(stageX * scale), toInt32(stageY * scale));
    return {p[0], p[1], p[2]};
}

bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12; }

class GlRender : public ::testing::Test {
protected:
    void SetUp() override {
        test::PlatformDriver::Options o;
        o.gl = true;
        driver = std::make_unique<test::PlatformDriver>(o);
        if (!driver->hasGl()) GTEST_SKIP() << "no offscreen GL ES 3 context here";
        atlas = TextureAtlas::parse(sheet(), SheetXml);
        ASSERT_TRUE(atlas);
    }
    std::shared_ptr<Image> image(const char* name, double x, double y, double scale = 1) {
        auto img = std::make_shared<Image>(atlas->texture(name));
        img->setPosition(x, y);
        img->setScale(scale);
        return img;
    }
    std::unique_ptr<test::PlatformDriver> driver;
    std::optional<TextureAtlas> atlas;
};

TEST_F(GlRender, DemoSceneDrawsClipsMasksFiltersAndTargets) {
    Stage& stage = driver->stage();
    ASSERT_EQ(stage.stageWidth(), 640);
    auto background = std::make_shared<Quad>(640, 360, 0x102A5C);
    background->setBlendMode(BlendMode::None);
    stage.addChild(background);

    // A nested clip: an arm of two segments, mirrored copy beside it.
    auto clip = std::make_shared<Sprite>();
    clip->setPosition(80, 90);
    for (int side = 0; side < 2; ++side) {
        auto arm = std::make_shared<Sprite>();
        arm->setPosition(side ? 60 : -60, 0);
        arm->setScaleX(side ? -1 : 1);
        auto upper = std::make_shared<Quad>(50, 14, 0xFFB300);
        upper->setPivot(0, 7);
        upper->setRotation(0.5);
        auto forearm = std::make_shared<Sprite>();
        forearm->setPosition(50, 0);
        auto lower = std::make_shared<Quad>(40, 10, 0xFF7043);
        lower->setPivot(0, 5);
        forearm->addChild(lower);
        forearm->setRotation(0.8);
        upper->setName("upper");
        auto joint = std::make_shared<Sprite>();
        joint->setRotation(0.5);
        joint->addChild(forearm);
        arm->addChild(upper);
        arm->addChild(joint);
        clip->addChild(arm);
    }
    stage.addChild(clip);

    // Stripes masked by a circle.
    auto stripes = std::make_shared<Sprite>();
    stripes->setPosition(180, 40);
    for (int i = 0; i < 10; ++i)
        stripes->addChild(std::make_shared<Quad>(10, 100, i % 2 ? 0xFFFFFF : 0x00BCD4));
    for (int i = 0; i < 10; ++i)
        stripes->childAt(i)->setX(i * 10);
    stripes->setMask(Mesh::circle(50, 50, 40, 0xFFFFFF));
    stage.addChild(stripes);

    // A yellow panel with a hole: the inverted mask is a circle elsewhere in the tree.
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(350, 90);
    auto hole = Mesh::circle(0, 0, 30, 0xFFFFFF);
    hole->setVisible(false);
    holder->addChild(hole);
    stage.addChild(holder);
    auto panel = std::make_shared<Quad>(120, 100, 0xFDD835);
    panel->setPosition(290, 40);
    panel->setMask(hole, true);
    stage.addChild(panel);

    // Glow (alpha 2 is a gain) around a disc, and a darkened, flattened copy of the atlas sheet.
    auto glowing = image("box", 470, 60, 2);
    glowing->setFilter(std::make_shared<GlowFilter>(0xFF0000, 2.0, 1.0));
    stage.addChild(glowing);
    auto dimmed = image("green", 550, 60, 2);
    dimmed->setFilter(std::make_shared<ColorFilter>(-0.5, -0.5));
    stage.addChild(dimmed);
    auto plain = image("green", 550, 110, 2);
    stage.addChild(plain);

    // A nine-slice panel and a render-to-texture copy of the clip.
    auto slices = std::make_shared<NineSliceImage>(atlas->texture("blue"), Rect{6, 6, 4, 4});
    slices->setSize(120, 40);
    slices->setPosition(20, 170);
    stage.addChild(slices);
    RenderTexture rt(160, 120, 1.5);
    driver->runtime().painter().drawToTexture(rt, *clip, Matrix::translation(80, 60));
    auto copy = std::make_shared<Image>(rt.texture());
    copy->setPosition(160, 160);
    copy->setAlpha(0.8);
    stage.addChild(copy);

    // A filled concave polygon.
    std::vector<Point> starOutline;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 18 : 45, a = std::numbers::pi * i / 5 - std::numbers::pi / 2;
        starOutline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto star = Mesh::polygon(starOutline, 0xFFBC09);
    star->setPosition(80, 290);
    stage.addChild(star);

    // Many sprites of one atlas.
    auto crowd = std::make_shared<Sprite>();
    crowd->setPosition(330, 170);
    const char* names[3] = {"red", "green", "blue"};
    for (int i = 0; i < 1000; ++i) {
        auto s = image(names[i % 3], (i % 50) * 6, (i / 50) * 9, 0.5);
        crowd->addChild(s);
    }
    stage.addChild(crowd);

    const PixelImage shot = driver->runtime().screenshot();
    ASSERT_EQ(shot.width, 960);
    ASSERT_EQ(shot.height, 540);
    std::filesystem::create_directories(test::PlatformDriver::picturesFolder());
    EXPECT_TRUE(savePng(shot, (test::PlatformDriver::picturesFolder() / "display-demo.png").string()));

    const Rgb bg{0x10, 0x2A, 0x5C}, yellow{0xFD, 0xD8, 0x35};
    // Mask: inside the circle the stripes show, at the corner of their box the background.
    EXPECT_TRUE(near(pixelAt(shot, 180 + 55, 40 + 50), {0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(near(pixelAt(shot, 180 + 3, 40 + 3), bg));
    // Inverted mask: a hole at the circle, panel around it.
    EXPECT_TRUE(near(pixelAt(shot, 350, 90), bg));
    EXPECT_TRUE(near(pixelAt(shot, 295, 45), yellow));
    // Glow: red beyond the square's edge (the square starts at 472.7 at scale 2), none far out.
    const Rgb halo = pixelAt(shot, 470.7, 76), far = pixelAt(shot, 462, 76);
    EXPECT_GT(halo.r, 90);
    EXPECT_LT(halo.g, 60);
    EXPECT_TRUE(near(far, bg));
    // The colour filter darkens and flattens.
    const Rgb bright = pixelAt(shot, 566, 126), dark = pixelAt(shot, 566, 76);
    EXPECT_LT(dark.g, bright.g - 40);
    // The star fills its points but not the notches between them.
    EXPECT_TRUE(near(pixelAt(shot, 80, 290 - 40), {0xFF, 0xBC, 0x09}));
    EXPECT_TRUE(near(pixelAt(shot, 80, 290 - 25 - 12), {0xFF, 0xBC, 0x09}));
    EXPECT_TRUE(near(pixelAt(shot, 80 + 20 * std::cos(-std::numbers::pi / 2 + std::numbers::pi / 5),
                             290 + 20 * std::sin(-std::numbers::pi / 2 + std::numbers::pi / 5)),
                     bg));
    // The render-texture copy shows the clip's colours.
    const Rgb fromTarget = pixelAt(shot, 160 + 20 + 8.8, 160 + 60 + 4.8);
    EXPECT_GT(fromTarget.r, 150);
}

TEST_F(GlRender, ASubtreeDrawnToATextureKeepsItsMaskFromElsewhere) {
    Stage& stage = driver->stage();
    auto screen = std::make_shared<Sprite>();
    screen->setPosition(100, 50);
    stage.addChild(screen);
    auto card = std::make_shared<Quad>(80, 40, 0x74C600);
    card->setPosition(20, 10);
    screen->addChild(card);
    auto spot = Mesh::circle(0, 0, 10, 0xFFFFFF); // in stage space, over the card's middle
    spot->setPosition(100 + 20 + 40, 50 + 10 + 20);
    spot->setVisible(false);
    stage.addChild(spot);
    card->setMask(spot, true);

    RenderTexture rt(80, 40, 2.0); // device pixels of a 2x screen
    driver->runtime().painter().drawToTexture(rt, *card, Matrix{});
    const PixelImage px = driver->runtime().painter().readPixels(&rt);
    ASSERT_EQ(px.width, 160);
    ASSERT_EQ(px.height, 80);
    std::filesystem::create_directories(test::PlatformDriver::picturesFolder());
    savePng(px, (test::PlatformDriver::picturesFolder() / "display-card-to-texture.png").string());
    EXPECT_EQ(px.at(80, 40)[3], 0);   // the hole, where the circle stands
    EXPECT_EQ(px.at(10, 10)[3], 255); // the card around it
    EXPECT_EQ(px.at(10, 10)[1], 0xC6);
}

TEST_F(GlRender, TheScreensClearGivesWayOnlyToAPictureCopiedOverAllOfIt) {
    Stage& stage = driver->stage();
    stage.setColor(0xC62828);
    const Rgb clear{0xC6, 0x28, 0x28}, sky{0x15, 0x65, 0xC0};
    auto backdrop = std::make_shared<Quad>(640, 360, 0x1565C0);
    backdrop->setBlendMode(BlendMode::None);
    stage.addChild(backdrop);
    auto spot = image("box", 300, 160);
    stage.addChild(spot);
    // Copied over the whole screen, then a sprite over it: no trace of the clear.
    PixelImage shot = driver->runtime().screenshot();
    EXPECT_TRUE(near(pixelAt(shot, 10, 10), sky));
    EXPECT_TRUE(near(pixelAt(shot, 630, 350), sky));
    EXPECT_TRUE(near(pixelAt(shot, 300 + 8, 160 + 8), {0xFF, 0xFF, 0xFF}));
    // A copy short of the screen's edge, one blended over it, or none at all: the clear shows around them.
    for (int step = 0; step < 3; ++step) {
        backdrop->setVisible(step != 2);
        backdrop->setSize(step == 0 ? 600 : 640, 360);
        backdrop->setBlendMode(step == 1 ? BlendMode::Normal : BlendMode::None);
        backdrop->setAlpha(step == 1 ? 0.0 : 1.0);
        shot = driver->runtime().screenshot();
        EXPECT_TRUE(near(pixelAt(shot, 630, 350), clear)) << "step " << step;
        EXPECT_TRUE(near(pixelAt(shot, 300 + 8, 160 + 8), {0xFF, 0xFF, 0xFF})) << "step " << step;
    }
}

TEST_F(GlRender, AThousandSpritesFillsAndAnotherPageShareDrawCalls) {
    auto crowd = std::make_shared<Sprite>();
    for (int i = 0; i < 1000; ++i)
        crowd->addChild(image(i % 2 ? "red" : "blue", (i % 40) * 16, (i / 40) * 14));
    // Plain fills among them (bars, backgrounds) join the sprites' call and keep their own colour.
    auto bar = std::make_shared<Quad>(30, 5, 0x00FF00);
    bar->setPosition(100, 354); // below the crowd
    crowd->addChildAt(bar, 10);
    auto tinted = std::make_shared<Quad>(30, 5, 0xFFBC09);
    tinted->setPosition(200, 354);
    tinted->setAlpha(0.5);
    crowd->addChild(tinted);
    // And so do sprites of other textures (a second atlas page, a text page).
    PixelImage magenta(15, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 15; ++x) {
            std::uint8_t* p = magenta.at(x, y);
            p[0] = 0xFF, p[1] = 0x00, p[2] = 0xFF, p[3] = 0xFF;
        }
    auto page = std::make_shared<Image>(Texture::fromPixels(std::move(magenta), 1.5));
    page->setPosition(300, 354);
    crowd->addChildAt(page, 500);
    driver->stage().addChild(crowd);
    const PixelImage shot = driver->runtime().screenshot();
    // A back end that samples one texture a call splits the crowd in three at the other page.
    EXPECT_EQ(driver->runtime().painter().drawCalls(), driver->runtime().painter().batchTextureLimit() > 1 ? 1 : 3);
    EXPECT_GT(pixelAt(shot, 16 + 8, 8).r, 200); // a red disc's centre
    EXPECT_GT(pixelAt(shot, 8, 8).b, 200);      // a blue one
    EXPECT_TRUE(near(pixelAt(shot, 115, 356.5), {0x00, 0xFF, 0x00}));
    EXPECT_TRUE(near(pixelAt(shot, 305, 356.5), {0xFF, 0x00, 0xFF}));
    const Rgb half = pixelAt(shot, 215, 356.5), under = pixelAt(shot, 400, 356.5);
    EXPECT_NEAR(half.r, (0xFF + under.r) / 2.0, 3);
    EXPECT_NEAR(half.g, (0xBC + under.g) / 2.0, 3);
    {
        test::AllocationCounter counter;
        driver->runtime().painter().renderStage(driver->stage());
        EXPECT_EQ(counter.count(), 0); // an unchanged frame
    }
}

TEST_F(GlRender, ABackdropClippedToWhatTheArtInFrontLeavesLooksAsOneDrawnWhole) {
    Stage& stage = driver->stage();
    // A sky and a far layer of soft discs behind a wall of six pictures, each placed by its own transform; one
    // has a window with a soft frame. The three lie straight in one container.
    auto backdrop = std::make_shared<Sprite>();
    PixelImage gradient(64, 36);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = gradient.at(x, y);
            p[0] = std::uint8_t(x * 4), p[1] = std::uint8_t(y * 7), p[2] = 200, p[3] = 255;
        }
    auto sky = std::make_shared<Image>(Texture::fromPixels(std::move(gradient), 0.1));
    sky->setBlendMode(BlendMode::None);
    backdrop->addChild(sky);
    auto layer = std::make_shared<Sprite>();
    for (int i = 0; i < 12; ++i)
        layer->addChild(image(i % 2 ? "red" : "blue", (i % 6) * 110 + 5, (i / 6) * 170 + 20, 3));
    backdrop->addChild(layer);
    stage.addChild(backdrop);

    auto world = std::make_shared<Sprite>();
    auto wall = std::make_shared<Sprite>();
    for (int n = 0; n < 6; ++n) {
        PixelImage px(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                std::uint8_t* p = px.at(x, y);
                const double d = std::hypot(x - 64.0, y - 64.0);
                p[0] = std::uint8_t(x * 2), p[1] = std::uint8_t(y * 2), p[2] = std::uint8_t(n * 40), p[3] = 255;
                if (n == 2) p[3] = std::uint8_t(std::clamp((d - 20) * 40, 0.0, 255.0));
            }
        auto piece = std::make_shared<Image>(Texture::fromPixels(std::move(px)));
        piece->setPosition((n % 3) * 128, (n / 3) * 128);
        wall->addChild(piece);
    }
    world->addChild(wall);
    world->setScale(2.37);
    backdrop->addChild(world);

    Painter& painter = driver->runtime().painter();
    for (int k = 0; k < 12; ++k) {
        const Point at{-300 + 280 * std::sin(k * 1.7) + k * 0.37, -150 + 140 * std::cos(k * 2.3) - k * 0.21};
        world->setPosition(at.x, at.y);
        backdrop->setOccluder(wall);
        const PixelImage clipped = driver->runtime().screenshot();
        const int clippedCalls = painter.drawCalls();
        backdrop->setOccluder(nullptr);
        const PixelImage whole = driver->runtime().screenshot();
        ASSERT_EQ(clipped.rgba.size(), whole.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.rgba.size(); i += 4)
            differing += !std::equal(&whole.rgba[i], &whole.rgba[i] + 4, &clipped.rgba[i]);
        EXPECT_EQ(differing, 0u) << "with the wall at " << at.x << ", " << at.y;
        EXPECT_LE(clippedCalls, painter.drawCalls() * (Backdrop::maxClips + 1));
    }
    // Close up, across an edge between the pictures' corners, the wall hides the whole backdrop: none of it is drawn.
    world->setScale(7);
    world->setPosition(-1400, -980);
    const int wholeCalls = (driver->runtime().screenshot(), painter.drawCalls());
    backdrop->setOccluder(wall);
    painter.renderStage(stage);
    EXPECT_EQ(painter.drawCalls(), wholeCalls - 2) << "the sky's call and the far layer's";
    {
        test::AllocationCounter counter;
        painter.renderStage(stage);
        EXPECT_EQ(counter.count(), 0);
    }
    std::filesystem::create_directories(test::PlatformDriver::picturesFolder());
    savePng(driver->runtime().screenshot(), (test::PlatformDriver::picturesFolder() / "display-backdrop.png").string());
}

TEST_F(GlRender, AClippedBackdropKeepsTheScreensClearUnlessItsSkyIsCopiedOverAllOfIt) {
    Stage& stage = driver->stage();
    stage.setColor(0xC62828);
    const Rgb clear{0xC6, 0x28, 0x28}, sky{0x15, 0x65, 0xC0};
    auto backdrop = std::make_shared<Sprite>();
    PixelImage blue(64, 36);
    for (std::size_t i = 0; i < blue.rgba.size(); i += 4)
        blue.rgba[i] = 0x15, blue.rgba[i + 1] = 0x65, blue.rgba[i + 2] = 0xC0, blue.rgba[i + 3] = 0xFF;
    auto picture = std::make_shared<Image>(Texture::fromPixels(std::move(blue), 0.1));
    picture->setBlendMode(BlendMode::None);
    backdrop->addChild(picture);
    // A solid wall over the left half: the sky is drawn in the right half only.
    PixelImage solid(64, 64);
    for (std::size_t i = 0; i < solid.rgba.size(); i += 4)
        solid.rgba[i] = 0x30, solid.rgba[i + 1] = 0x30, solid.rgba[i + 2] = 0x30, solid.rgba[i + 3] = 0xFF;
    auto wall = std::make_shared<Image>(Texture::fromPixels(std::move(solid)));
    wall->setSize(320, 360);
    backdrop->addChild(wall);
    stage.addChild(backdrop);
    backdrop->setOccluder(wall);
    PixelImage shot = driver->runtime().screenshot();
    EXPECT_TRUE(near(pixelAt(shot, 630, 350), sky));
    EXPECT_TRUE(near(pixelAt(shot, 10, 10), {0x30, 0x30, 0x30}));
    // A sky short of the screen's edge, or one blended: where the two leave the screen, the clear shows, not the
    // frame drawn before.
    for (int step = 0; step < 2; ++step) {
        picture->setSize(step == 0 ? 600 : 640, 360);
        picture->setBlendMode(step == 1 ? BlendMode::Normal : BlendMode::None);
        picture->setAlpha(step == 1 ? 0.0 : 1.0);
        driver->runtime().screenshot();
        shot = driver->runtime().screenshot();
        EXPECT_TRUE(near(pixelAt(shot, 630, 350), clear)) << "step " << step;
        EXPECT_TRUE(near(pixelAt(shot, 10, 10), {0x30, 0x30, 0x30})) << "step " << step;
        picture->setSize(640, 360);
        picture->setBlendMode(BlendMode::None);
        picture->setAlpha(1.0);
        driver->runtime().screenshot();
        shot = driver->runtime().screenshot();
        EXPECT_TRUE(near(pixelAt(shot, 630, 350), sky)) << "step " << step;
    }
}

TEST_F(GlRender, APictureKeptAsItsFileIsGivenBackWhileUndrawnAndLooksTheSameWhenDrawnAgain) {
    Stage& stage = driver->stage();
    stage.setColor(0x000000);
    const auto file = driver->storageFolder() / "card.png";
    ASSERT_TRUE(savePng(disc(96, 0x43A047), file.string()));
    std::ifstream in(file, std::ios::binary);
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                   std::istreambuf_iterator<char>());
    // One picture keeps its file for good, the other only until it is first drawn; the atlas stays in sight.
    auto kept = Texture::fromEncoded(bytes, 96, 96, 1.5, true);
    auto once = Texture::fromEncoded(bytes, 96, 96, 1.5, false);
    auto card = std::make_shared<Image>(kept), other = std::make_shared<Image>(once);
    card->setPosition(100, 100);
    other->setPosition(300, 100);
    stage.addChild(card);
    stage.addChild(other);
    stage.addChild(image("box", 500, 100));
    const auto look = [&](const PixelImage& shot) {
        return std::array{pixelAt(shot, 132, 132), pixelAt(shot, 101, 101), pixelAt(shot, 332, 132),
                          pixelAt(shot, 508, 108)};
    };
    const auto drawFrames = [&](int n) {
        for (int i = 0; i < n; ++i)
            driver->runtime().frameFor(1.0 / 60, true);
    };
    const PixelImage first = driver->runtime().screenshot();
    EXPECT_TRUE(near(look(first)[0], {0x43, 0xA0, 0x47}));
    // Hidden for a moment: both stay uploaded.
    card->setVisible(false);
    other->setVisible(false);
    drawFrames(5);
    EXPECT_TRUE(kept->base().gpu && once->base().gpu);
    // Hidden for longer: only the one with its file gives its copy back; the atlas drawn all along keeps its own.
    drawFrames(60);
    EXPECT_FALSE(kept->base().gpu);
    EXPECT_TRUE(once->base().gpu);
    EXPECT_TRUE(atlas->texture("box")->base().gpu);
    // Shown again, it is uploaded from its file before the frame is drawn, pixel for pixel as before.
    card->setVisible(true);
    other->setVisible(true);
    const PixelImage again = driver->runtime().screenshot();
    for (std::size_t i = 0; i < 4; ++i) {
        const Rgb a = look(first)[i], b = look(again)[i];
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "point " << i;
    }
    EXPECT_TRUE(kept->base().gpu);
    EXPECT_TRUE(kept->base().isReloadable()) << "the file is kept after the upload again";
}

// A page of texels that all differ from their neighbours, `width` x `height`.
PixelImage speckled(int width, int height) {
    PixelImage img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
            h = (h ^ (h >> 13)) * 0x5bd1e995u;
            std::uint8_t* p = img.at(x, y);
            for (int c = 0; c < 4; ++c)
                p[c] = static_cast<std::uint8_t>(h >> (8 * c));
            p[3] = static_cast<std::uint8_t>(128 + (p[3] >> 1));
        }
    return img;
}

TEST_F(GlRender, ATextureLaidOutAsAnotherPageLooksAsItDidThereToTheLastBit) {
    Stage& stage = driver->stage();
    stage.setColor(0x000000);
    // A piece of a page 256 x 200 texels large at (150, 130), moved with the ring of texels around it onto a page of
    // 64 x 64 at (5, 3): drawn at its coordinates on the first page, and drawn as a plain region of the second.
    const PixelImage wide = speckled(256, 200);
    PixelImage small(64, 64);
    for (int y = -1; y <= 30; ++y)
        for (int x = -1; x <= 40; ++x)
            std::copy(wide.at(150 + x, 130 + y), wide.at(150 + x, 130 + y) + 4, small.at(5 + x, 3 + y));
    auto there =
        TextureAtlas::parse(Texture::fromPixels(wide, 1.5),
                            R"(<atlas scale="1.5"><texture name="p" x="150" y="130" width="40" height="30"/></atlas>)");
    auto laidOut =
        TextureAtlas::parse(Texture::fromPixels(small, 1.5), R"(<atlas scale="1.5" layoutWidth="256" layoutHeight="200">
        <texture name="p" x="5" y="3" width="40" height="30" layoutX="150" layoutY="130"/></atlas>)");
    auto plain =
        TextureAtlas::parse(Texture::fromPixels(small, 1.5),
                            R"(<atlas scale="1.5"><texture name="p" x="5" y="3" width="40" height="30"/></atlas>)");
    ASSERT_TRUE(there && laidOut && plain);
    EXPECT_FALSE(laidOut->texture("p")->sampling() == Sampling{});
    // Drawn at its own size and scaled, turned and at fractions of a pixel, as the interface's pieces are.
    std::vector<std::shared_ptr<Image>> images;
    int index = 0;
    for (double scale : {1.0, 0.73, 1.37, 2.0, 2.61})
        for (double turn : {0.0, 0.31}) {
            auto img = std::make_shared<Image>(there->texture("p"));
            img->setPosition(20 + (index % 5) * 120 + 0.37 * index, 20 + (index / 5) * 150 + 0.29 * index);
            img->setScale(scale);
            img->setRotation(turn);
            stage.addChild(img);
            images.push_back(img);
            ++index;
        }
    const auto drawnFrom = [&](const TextureAtlas& atlas) {
        for (auto& img : images)
            img->setTexture(atlas.texture("p"));
        return driver->runtime().screenshot();
    };
    const PixelImage before = drawnFrom(*there);
    const PixelImage after = drawnFrom(*laidOut);
    EXPECT_TRUE(after.rgba == before.rgba) << "the laid-out piece looks as it did on its first page";
    // Sampled at its own page's coordinates instead, float rounding moves a filter weight here and there.
    EXPECT_FALSE(drawnFrom(*plain).rgba == before.rgba);
}

TEST_F(GlRender, APictureOfSomeRowsOfAPageDrawsThemAsTheWholePageDid) {
    Stage& stage = driver->stage();
    stage.setColor(0x000000);
    // Rows 37 to 100 of a page of 128 x 128 texels on a picture of their own, 128 x 64, as a bitmap font's second
    // page holds the rows of its glyphs beyond the first page's.
    const PixelImage whole = speckled(128, 128);
    PixelImage rows(128, 64);
    std::copy(whole.at(0, 37), whole.at(0, 101), rows.rgba.begin());
    const auto page = Texture::fromPixels(whole, 1.5);
    const auto laidOut = Texture::laidOutPage(Texture::fromPixels(rows, 1.5), 128, 128, 0, 37);
    // A glyph of rows 40 to 97, drawn as texts draw theirs: a part of the page's texture coordinates.
    const Rect glyph{10.0 / 128, 40.0 / 128, 50.0 / 128, 57.0 / 128};
    struct Glyph : DisplayObject {
        const Texture* texture = nullptr;
        Rect uv;
        void render(Painter& painter) const override { painter.drawTextureRect({0, 0, 33, 38}, *texture, uv); }
        Rect localBounds() const override { return {0, 0, 33, 38}; }
    };
    std::vector<std::shared_ptr<Glyph>> glyphs;
    int index = 0;
    for (double scale : {0.5, 0.66, 1.0, 1.41, 2.2}) {
        auto g = std::make_shared<Glyph>();
        g->uv = glyph;
        g->setPosition(20 + index * 110 + 0.43 * index, 30 + 0.27 * index);
        g->setScale(scale);
        stage.addChild(g);
        glyphs.push_back(g);
        ++index;
    }
    const auto drawnFrom = [&](const Texture& texture) {
        for (auto& g : glyphs)
            g->texture = &texture;
        return driver->runtime().screenshot();
    };
    const PixelImage before = drawnFrom(*page);
    EXPECT_TRUE(drawnFrom(*laidOut).rgba == before.rgba) << "the rows look as they did on the whole page";
}

TEST_F(GlRender, AHalfClearPictureDrawnAroundItsClearCellsLooksAsOneDrawnWhole) {
    Stage& stage = driver->stage();
    // Speckled ground under pictures of a page that are clear but for a soft-edged hull, a mast and a cabin whose
    // sharp edges lie a texel inside the 16-texel cells that hold them, a lone texel of alpha 1 and a neighbour on
    // the page two texels off; scaled, flipped, turned, placed at fractions of a pixel, tinted, faded, added and
    // masked; and a wall from the page's opaque part, copied where it is drawn at full alpha, and a ledge beside a
    // clear column of texels at its left edge.
    auto ground = std::make_shared<Image>(Texture::fromPixels(speckled(64, 36), 0.1));
    ground->setBlendMode(BlendMode::None);
    stage.addChild(ground);
    PixelImage page(512, 256);
    const PixelImage paint = speckled(512, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x) {
            std::uint8_t* p = page.at(x, y);
            std::copy(paint.at(x, y), paint.at(x, y) + 3, p);
            const double hull = std::clamp((y - 150 + 12 * std::sin(x * 0.05)) * 0.08, 0.0, 1.0);
            const bool mast = x >= 49 && x <= 62 && y >= 17;
            const bool cabin = x >= 113 && x <= 158 && y >= 97 && y <= 142;
            const bool neighbour = x >= 302 && y < 200 && !(x == 319 && y >= 116);
            p[3] = neighbour || mast || cabin ? 255 : x < 300 && y < 240 ? std::uint8_t(hull * 255) : 0;
        }
    page.at(200, 60)[3] = 1;
    auto ships = TextureAtlas::parse(Texture::fromPixels(std::move(page), 1.5),
                                     R"(<atlas scale="1.5"><texture name="ship" x="0" y="0" width="300" height="240"/>
        <texture name="wall" x="320" y="0" width="192" height="96"/>
        <texture name="ledge" x="320" y="112" width="192" height="64"/></atlas>)");
    ASSERT_TRUE(ships);
    struct Placing {
        double scaleX, scaleY, turn;
        std::uint32_t color;
        double alpha;
        BlendMode blend;
    };
    const Placing placings[] = {
        {1, 1, 0, 0xFFFFFF, 1, BlendMode::Auto},        {0.43, 0.43, 0, 0xFFFFFF, 1, BlendMode::Auto},
        {1.7, 1.3, 0, 0xFF8040, 1, BlendMode::Auto},    {-1, 1, 0, 0xFFFFFF, 1, BlendMode::Auto},
        {1.2, -0.8, 0, 0xFFFFFF, 0.6, BlendMode::Auto}, {-2.6, -2.6, 0, 0x80C0FF, 1, BlendMode::Auto},
        {0.9, 0.9, 0.3, 0xFFFFFF, 1, BlendMode::Auto},  {1.1, 0.7, 0, 0xFFFFFF, 0.8, BlendMode::Add},
        {0.77, 1.9, 0, 0xFFFFFF, 1, BlendMode::Auto},   {1.31, 1.31, 0, 0xFFFFFF, 1, BlendMode::Auto},
    };
    int index = 0;
    for (const Placing& p : placings) {
        auto ship = std::make_shared<Image>(ships->texture("ship"));
        ship->setPosition(30 + (index % 5) * 125 + 0.37 * index + (p.scaleX < 0 ? 200 * -p.scaleX : 0),
                          10 + (index / 5) * 170 + 0.29 * index + (p.scaleY < 0 ? 160 * -p.scaleY : 0));
        ship->setScaleX(p.scaleX);
        ship->setScaleY(p.scaleY);
        ship->setRotation(p.turn);
        ship->setColor(p.color);
        ship->setAlpha(p.alpha);
        ship->setBlendMode(p.blend);
        stage.addChild(ship);
        ++index;
    }
    const Placing walls[] = {
        {1, 1, 0, 0xFFFFFF, 1, BlendMode::Auto},     {0.81, 1.23, 0, 0xFFC080, 1, BlendMode::Auto},
        {-1.37, 1, 0, 0xFFFFFF, 1, BlendMode::Auto}, {1.1, 1.1, 0, 0xFFFFFF, 0.9, BlendMode::Auto},
        {1, 1, 0.2, 0xFFFFFF, 1, BlendMode::Auto},
    };
    for (const Placing& p : walls) {
        auto wall = std::make_shared<Image>(ships->texture(index % 2 ? "ledge" : "wall"));
        wall->setPosition(15 + (index % 5) * 125 + 0.41 * index + (p.scaleX < 0 ? 128 * -p.scaleX : 0),
                          250 + 0.23 * index);
        wall->setScaleX(p.scaleX);
        wall->setScaleY(p.scaleY);
        wall->setRotation(p.turn);
        wall->setColor(p.color);
        wall->setAlpha(p.alpha);
        stage.addChild(wall);
        ++index;
    }
    auto masked = std::make_shared<Image>(ships->texture("ship"));
    masked->setPosition(400.3, 200.6);
    masked->setScale(0.8);
    auto window = std::make_shared<Quad>(150, 90);
    window->setPosition(420, 230);
    masked->setMask(window);
    stage.addChild(masked);

    Painter& painter = driver->runtime().painter();
    painter.setDrawsByCells(false);
    driver->runtime().screenshot();
    const PixelImage whole = driver->runtime().screenshot();
    const int wholeCalls = painter.drawCalls();
    painter.setDrawsByCells(true);
    driver->runtime().screenshot();
    const PixelImage cut = driver->runtime().screenshot();
    EXPECT_GT(painter.drawCalls(), wholeCalls + 8) << "the pictures are drawn in pieces";
    ASSERT_EQ(cut.rgba.size(), whole.rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); i += 4)
        differing += !std::equal(&whole.rgba[i], &whole.rgba[i] + 4, &cut.rgba[i]);
    EXPECT_EQ(differing, 0u);
    {
        test::AllocationCounter counter;
        painter.renderStage(stage);
        EXPECT_EQ(counter.count(), 0);
    }
    std::filesystem::create_directories(test::PlatformDriver::picturesFolder());
    savePng(cut, (test::PlatformDriver::picturesFolder() / "display-clear-cells.png").string());
}

} // namespace
} // namespace mrv
