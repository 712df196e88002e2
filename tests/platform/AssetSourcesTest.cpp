// The asset manager loading from the network and decoding sounds through this layer's seams.
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/net/FetchUrl.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// Four files are queued: a JSON file and a sound the local server has, one it answers with 404,
// and one on another host. The last two must be reported by name without keeping the load from
// completing.
TEST(AssetSources, LoadsAddressesAndDecodesSounds) {
    std::ifstream in(fs::path(MRV_SOURCE_DIR) / "tests/platform/audio/fixtures/tone.mp3", std::ios::binary);
    std::stringstream mp3;
    mp3 << in.rdbuf();
    test::LoopbackHttpServer server([&](const test::HttpTestRequest& r) -> test::HttpTestResponse {
        if (r.path == "/static/config/main.json") return {200, {}, R"({"latestAssetsVersion":"17.5.1"})"};
        if (r.path == "/static/sounds/hint.mp3") return {200, {}, mp3.str()};
        return {404, {}, ""};
    });
    AudioEngine audio(AudioOptions{8, 44100, true});
    TaskQueue events;
    AssetManager assets(events);
    addUrlSources(assets, UrlPolicy{});
    addSoundDecoders(assets);
    assets.enqueueFile(server.url("/static/config/main.json"), "config");
    // No name is given here; the sound is found below as "hint", its file name without the
    // extension.
    assets.enqueueFile(server.url("/static/sounds/hint.mp3"));
    assets.enqueueFile(server.url("/static/none.json"), "none");
    assets.enqueueFile("http://example.org/outside.json", "outside");
    std::vector<std::string> failed;
    bool done = false;
    auto load = assets.load(
        {nullptr, [&](const std::string& name, const std::string&) { failed.push_back(name); }, [&] { done = true; }});
    // The load reports through the event queue, so this thread has to drain it until the
    // completion callback sets done.
    ASSERT_TRUE(test::pumpUntil([&] { return done; }, [&] { events.drain(); }));
    ASSERT_TRUE(assets.json("config"));
    EXPECT_EQ((*assets.json("config"))["latestAssetsVersion"], "17.5.1");
    auto hint = soundAsset(assets, "hint");
    ASSERT_TRUE(hint);
    EXPECT_GT(hint->lengthMs(), 200);
    EXPECT_TRUE(audio.play(*hint));
    // The asset "config" did load, so this shows that the lookup minds the kind of an asset and
    // not just its name.
    EXPECT_FALSE(soundAsset(assets, "config")) << "JSON is no sound";
    // The two failures may arrive in either order, so they are sorted before the comparison.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"none", "outside"}));
}

} // namespace
} // namespace mrv
