/*
 * Builds small particle packages in memory, loads them and checks which emitters come out, in what
 * order and with which images. A package holds a descriptor, emitter files and an atlas picture
 * with its XML; loading without a descriptor or an atlas has to throw. The last test reads the
 * built asset package and is skipped when that file cannot be opened.
 */
#include "game/particles/emitters/SimLoaderShort.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/Emitter.hpp"
#include "support/ZipBuilder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

// The picture goes through a temporary file because savePng writes to a path. The process id in
// the name keeps test processes running side by side from overwriting each other's file.
std::string pngBytes() {
    PixelImage image(8, 4);
    auto path = std::filesystem::temp_directory_path() / ("mrv-particles-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(savePng(image, path.string()));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    return bytes;
}

// The two 4 by 4 tiles lie side by side in the 8 by 4 picture. Their names tie them to the blood
// emitter, which leaves smoke without images.
constexpr const char* kAtlas = R"(<atlas image="atlas_0.png" scale="1">
  <texture name="emitter_blood_image_01" x="4" y="0" width="4" height="4"/>
  <texture name="emitter_blood_image_00" x="0" y="0" width="4" height="4"/>
</atlas>)";
constexpr const char* kEmitter = R"(<emitter><clock type="blast" count="3"/><lifetime min="1" max="1"/>
  <image/><age/><spawn emitter="blood" count="1"/></emitter>)";

std::vector<std::uint8_t> package(const std::string& version) {
    return test::ZipBuilder()
        .add("descriptor.json", R"({"version": ")" + version + R"("})")
        .add("emitter_smoke.xml", "<emitter><clock type=\"steady\" rate=\"10\"/></emitter>")
        .add("emitter_blood.xml", kEmitter)
        .add("atlas_0.png", pngBytes())
        .add("atlas_0.xml", kAtlas)
        .build();
}

TEST(SimLoaderShort, EmittersInEntryOrderWithTheirImagesAndSelfSpawn) {
    SimLoaderShort loader;
    int completes = 0;
    auto l = loader.on(events::Complete, [&](Event&) { ++completes; });
    loader.loadSim(package("2.1"));
    EXPECT_EQ(completes, 1);
    ASSERT_EQ(loader.emitterCount(), 2);
    auto smoke = loader.getNewEmitter(0);
    EXPECT_EQ(smoke->name(), "smoke");
    EXPECT_TRUE(smoke->images().empty());
    auto blood = loader.getNewEmitter(1);
    auto again = loader.getNewEmitter(1);
    EXPECT_NE(blood.get(), again.get());
    ASSERT_EQ(blood->images().size(), 2u);
    EXPECT_EQ(blood->images()[0]->width(), 4);
    // The spawn element is the last one in the emitter's XML, so its action is expected at the
    // back.
    auto* spawn = dynamic_cast<SpawnAction*>(blood->actions().back().get());
    ASSERT_TRUE(spawn);
    blood->setActive(true);
    blood->update(0.5);
    // 0.5 and 0.6 add up to 1.1, past the lifetime of 1. The three particles of the blast die, and
    // each spawns one, which makes three again.
    blood->update(0.6);
    EXPECT_EQ(blood->particleCount(), 3) << "each dying particle spawns one into its own emitter";
    EXPECT_THROW(loader.getNewEmitter(2), std::out_of_range);
}

TEST(SimLoaderShort, PackagesWithoutDescriptorOrAtlasFail) {
    SimLoaderShort loader;
    EXPECT_THROW(loader.loadSim(test::ZipBuilder().add("atlas_0.png", pngBytes()).build()), std::runtime_error);
    EXPECT_THROW(loader.loadSim(test::ZipBuilder().add("descriptor.json", "{}").build()), std::runtime_error);
    // Uses the loader that has just failed twice, so a failed load must not block a later one.
    EXPECT_NO_THROW(loader.loadSim(package("2.0"))) << "an old version only warns";
    EXPECT_TRUE(loader.projectLoaded());
}

TEST(SimLoaderShort, TheShippedPackageGivesTheBloodEmitterFirstAndTheSmokeEmitterSecond) {
    std::ifstream in(std::filesystem::path(MRV_BINARY_DIR) / "assets/particles/sde/project.sde", std::ios::binary);
    if (!in) GTEST_SKIP() << "assets not built";
    SimLoaderShort loader;
    loader.loadSim({std::istreambuf_iterator<char>(in), {}});
    // Here blood has index 0 and smoke index 1, the reverse of the package built above; callers
    // that use fixed indices depend on this order.
    ASSERT_EQ(loader.emitterCount(), 2);
    auto blood = loader.getNewEmitter(0);
    auto smoke = loader.getNewEmitter(1);
    EXPECT_EQ(blood->name(), "blood");
    EXPECT_EQ(smoke->name(), "smoke");
    EXPECT_EQ(blood->images().size(), 3u);
    EXPECT_EQ(smoke->images().size(), 2u);
}

} // namespace
} // namespace mrv
