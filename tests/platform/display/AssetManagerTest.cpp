/*
 * Loads real files and made-up sources through an AssetManager and checks what arrives, in which
 * order and on which thread. Items are queued with the enqueue calls, load takes the whole queue,
 * and results and callbacks come through the TaskQueue, which the test's own thread drains.
 * Nothing is therefore seen until pump or drain runs. Some tests then drop a picture's pixels, as
 * a renderer would, and check whether they can be had again.
 */
#include "platform/display/AssetManager.hpp"
#include "platform/data/FileBytes.hpp"
#include "platform/data/JpegEncoder.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/TaskQueue.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// A folder of sample assets that lasts as long as the object. Tests declare it first, so it is
// destroyed last and the files outlive the manager that reads them. The process id in the path
// keeps parallel runs apart, and the constructor clears what an earlier run may have left there.
struct Files {
    fs::path root = fs::temp_directory_path() / ("mrv-assets-" + std::to_string(::getpid()));
    Files() {
        fs::remove_all(root);
        fs::create_directories(root / "ui");
        PixelImage img(30, 15);
        // Channels 0 and 3 are red and alpha, so the picture is opaque red. Later checks look for
        // 255 in channel 0.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 30; ++x)
                img.at(x, y)[0] = img.at(x, y)[3] = 255;
        EXPECT_TRUE(savePng(img, (root / "ui" / "theme.png").string()));
        EXPECT_TRUE(savePng(img, (root / "logo.png").string()));
        auto jpeg = encodeJpeg({img.rgba, img.width, img.height, PixelLayout::Rgba});
        std::ofstream(root / "ui" / "banner.jpg", std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
        // The region "dot" is the left half of the 30 by 15 page.
        std::ofstream(root / "ui" / "theme.xml")
            << R"(<atlas image="theme.png"><texture name="dot" x="0" y="0" width="15" height="15"/></atlas>)";
        // The leading spaces and the .txt extension make sure that JSON is recognised by its
        // content, past any white space.
        std::ofstream(root / "ui" / "Weapon.txt") << "  [{\"id\": 1}]";
        std::ofstream(root / "ui" / "notes.csv") << "key,en\nhello,Hello\n";
        // The PNG signature is right and the rest is junk, so this fails in decoding and not for
        // want of a known format.
        std::ofstream(root / "broken.png") << "\x89PNG\r\n\x1a\n garbage";
    }
    ~Files() { fs::remove_all(root); }
};

// Drains the event-thread queue until the load has completed (or a second passes).
void pump(TaskQueue& q, const bool& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The flag is a reference that a callback sets inside drain, on this same thread, so it needs
    // no lock. The deadline turns a load that never completes into a failed check instead of a
    // hang.
    while (!done && std::chrono::steady_clock::now() < end) {
        q.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(AssetManager, LoadsFoldersAtlasesImagesJsonAndBytesOnTheEventThread) {
    Files files;
    TaskQueue events;
    AssetManager assets(events);
    assets.enqueueFolder(files.root / "ui");
    assets.enqueueFile((files.root / "logo.png").string());
    assets.enqueueFile((files.root / "broken.png").string());
    assets.enqueueFile((files.root / "missing.json").string());
    // The ui folder has five files, but theme.png and theme.xml pair up as one atlas, which makes
    // four items; the three single files bring it to seven.
    EXPECT_EQ(assets.queued(), 7);

    std::vector<double> progress;
    std::vector<std::string> errors;
    bool done = false;
    const auto eventThread = std::this_thread::get_id();
    auto load = assets.load({[&](double p) { progress.push_back(p); },
                             [&](const std::string& name, const std::string&) { errors.push_back(name); },
                             [&] {
                                 EXPECT_EQ(std::this_thread::get_id(), eventThread);
                                 done = true;
                             }});
    EXPECT_EQ(assets.queued(), 0);
    pump(events, done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(load.isDone());
    // Failed items count as progress too: seven items give seven calls, and the last one reports
    // 1.0 despite two errors.
    EXPECT_EQ(progress.size(), 7u);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(errors, (std::vector<std::string>{"broken", "missing"}));

    auto atlas = assets.atlas("theme");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture("dot")->width(), 10); // 15 pixels at 1.5
    EXPECT_EQ(assets.atlasTexture("dot"), atlas->texture("dot"));
    EXPECT_FALSE(assets.has("theme.png"));
    ASSERT_TRUE(assets.texture("logo"));
    // Textures report their size in points, 30 / 1.5 = 20, while base().pixelWidth() below keeps
    // the 30 pixels of the file.
    EXPECT_EQ(assets.texture("logo")->width(), 20);
    ASSERT_TRUE(assets.texture("banner"));
    EXPECT_EQ(assets.texture("banner")->base().pixelWidth(), 30);
    const PixelImage* banner = assets.texture("banner")->base().pixels();
    EXPECT_GT(banner->at(5, 5)[0], 200); // red survives the JPEG round trip
    ASSERT_TRUE(assets.json("Weapon"));  // JSON by content, whatever the extension
    EXPECT_EQ((*assets.json("Weapon"))[0]["id"], 1);
    ASSERT_TRUE(assets.bytes("notes"));
    // The text is neither picture nor JSON, so it is kept as raw bytes: 7 for the first row and 12
    // for the second, line ends included.
    EXPECT_EQ(assets.bytes("notes")->size(), 19u);

    assets.remove("logo");
    EXPECT_FALSE(assets.has("logo"));
}

TEST(AssetManager, AnAtlasPageKeptAsItsFileCanBeGivenBackAndHadAgain) {
    // The same page twice: kept as its file (a lobby page) and let go once drawn (the round's page).
    Files files;
    TaskQueue events;
    AssetManager assets(events);
    const std::string png = (files.root / "ui" / "theme.png").string(),
                      xml = (files.root / "ui" / "theme.xml").string();
    assets.enqueueAtlas(png, xml, "lobby", AssetManager::PictureFile::Kept);
    assets.enqueueAtlas(png, xml, "round");
    bool done = false;
    auto load = assets.load({{}, {}, [&] { done = true; }});
    pump(events, done);
    ASSERT_TRUE(done);
    const auto lobby = assets.atlas("lobby"), round = assets.atlas("round");
    ASSERT_TRUE(lobby && round);
    EXPECT_TRUE(lobby->texture("dot")->base().isReloadable());
    EXPECT_FALSE(round->texture("dot")->base().isReloadable());
    // As a renderer does once it holds its copy: the kept page's pixels come back from its file.
    for (const auto& atlas : {lobby, round}) {
        const TextureBase& page = atlas->texture("dot")->base();
        ASSERT_TRUE(page.pixels());
        page.releasePixels();
    }
    // Asking for pixels after a release is what triggers the new decoding. The "round" page kept
    // nothing to decode from, so the same call gives null below.
    const PixelImage* again = lobby->texture("dot")->base().pixels();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 30);
    EXPECT_EQ(again->at(3, 3)[0], 255);
    EXPECT_EQ(round->texture("dot")->base().pixels(), nullptr);
}

TEST(AssetManager, APictureKeptAsAFileOnDiskIsReadAgainFromThereAndOneFetchedIsHeld) {
    Files files;
    TaskQueue events;
    AssetManager assets(events);
    const fs::path png = files.root / "ui" / "theme.png";
    const auto pngBytes = readFileBytes(png);
    ASSERT_TRUE(pngBytes);
    // The loader is chosen by the part of the source before "://". This one answers any such
    // source with the bytes of theme.png.
    assets.setSourceLoader("test", [&](const std::string&, std::string*) { return pngBytes; });
    assets.enqueueAtlas(png.string(), (files.root / "ui" / "theme.xml").string(), "lobby",
                        AssetManager::PictureFile::Kept);
    assets.enqueueFile((files.root / "logo.png").string(), "card", AssetManager::PictureFile::Kept);
    assets.enqueueFile("test://server/card.png", "fetched", AssetManager::PictureFile::Kept);
    bool done = false;
    auto load = assets.load({{}, {}, [&] { done = true; }});
    pump(events, done);
    ASSERT_TRUE(done);
    const TextureBase &page = assets.atlas("lobby")->baseTexture()->base(), &card = assets.texture("card")->base(),
                      &fetched = assets.texture("fetched")->base();
    // Taken as a renderer takes them: the files read from disk go, the fetched one stays, and all come back.
    for (const TextureBase* picture : {&page, &card, &fetched}) {
        ASSERT_TRUE(picture->pixels());
        picture->releasePixels();
        EXPECT_TRUE(picture->isReloadable());
    }
    // A picture read from disk needs to remember only its path, so it holds no file bytes. The
    // fetched one has no local file to go back to and keeps its whole compressed file in memory.
    EXPECT_EQ(page.heldFileBytes(), 0u);
    EXPECT_EQ(card.heldFileBytes(), 0u);
    EXPECT_EQ(fetched.heldFileBytes(), pngBytes->size());
    for (const TextureBase* picture : {&page, &card, &fetched}) {
        const PixelImage* again = picture->pixels();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->at(3, 3)[0], 255);
        // Released once more, so that the next pixels() call has to go back to the file; pixels
        // still in memory would hide the changes made to the disk below.
        picture->releasePixels();
    }
    // What is on disk now is what comes back, and a file gone from there leaves the picture for good.
    PixelImage blue(30, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 30; ++x)
            blue.at(x, y)[2] = blue.at(x, y)[3] = 255;
    ASSERT_TRUE(savePng(blue, png.string()));
    fs::remove(files.root / "logo.png");
    const PixelImage* repainted = page.pixels();
    ASSERT_TRUE(repainted);
    EXPECT_EQ(repainted->at(3, 3)[0], 0);
    EXPECT_EQ(repainted->at(3, 3)[2], 255);
    // The failed read is what marks the picture as lost, so isReloadable is asked after pixels().
    // The page, whose file was only replaced, stays reloadable.
    EXPECT_FALSE(card.pixels());
    EXPECT_FALSE(card.isReloadable());
    EXPECT_TRUE(page.isReloadable());
}

TEST(AssetManager, CancelledLoadsDeliverNothingAndSeamsPlugIn) {
    Files files;
    TaskQueue events;
    AssetManager assets(events);
    assets.setSourceLoader("test", [](const std::string& source, std::string*) {
        const std::string body = "{\"from\": \"" + source + "\"}";
        return std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>(body.begin(), body.end()));
    });
    // Decoders are chosen by file extension and their result is stored without its type. Whoever
    // fetches it must cast back to the type made here, a std::size_t holding the byte count, 5 for
    // "12345".
    assets.setDecoder("snd", [](std::vector<std::uint8_t> bytes, std::string*) {
        return std::static_pointer_cast<void>(std::make_shared<std::size_t>(bytes.size()));
    });
    std::ofstream(files.root / "shot.snd") << "12345";
    assets.enqueueFile("test://server/config", "config");
    assets.enqueueFile((files.root / "shot.snd").string());
    // No loader is set for this scheme. The item ends in an error and the rest of the load goes
    // on.
    assets.enqueueFile("nothing://x", "unknown");
    bool done = false;
    std::string error;
    auto load =
        assets.load({nullptr, [&](const std::string&, const std::string& e) { error = e; }, [&] { done = true; }});
    pump(events, done);
    EXPECT_EQ((*assets.json("config"))["from"], "test://server/config");
    EXPECT_EQ(*std::static_pointer_cast<std::size_t>(assets.decoded("shot")), 5u);
    EXPECT_NE(error.find("no loader"), std::string::npos);

    assets.enqueueFile((files.root / "logo.png").string());
    bool heard = false;
    auto cancelled = assets.load({[&](double) { heard = true; }, nullptr, [&] { heard = true; }});
    cancelled.cancel();
    // Gives background work time to finish and post its result, so that the drain would run a
    // delivery that had slipped past the cancel.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    events.drain();
    EXPECT_FALSE(heard);
    EXPECT_FALSE(assets.has("logo"));
}

TEST(AssetManager, HandsItemsOverInQueueOrderWhenLaterOnesDecodeFirst) {
    TaskQueue events;
    AssetManager assets(events);
    // The first item waits until the last has been read, so that the last is ready first where items load side by
    // side; the order the callbacks see stays the queue's.
    std::promise<void> lastRead;
    std::shared_future<void> lastReadSeen = lastRead.get_future().share();
    assets.setSourceLoader("test", [&](const std::string& source, std::string* error) {
        // The wait has a limit because a manager that loads one item at a time would not reach
        // "last" while "first" is still waiting.
        if (source == "test://first") lastReadSeen.wait_for(std::chrono::seconds(2));
        if (source == "test://last") lastRead.set_value();
        if (source == "test://bad") {
            *error = "refused";
            // An empty optional reports the failure, and the reason goes out through the error
            // pointer.
            return std::optional<std::vector<std::uint8_t>>();
        }
        const std::string body = "{}";
        return std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>(body.begin(), body.end()));
    });
    for (const char* name : {"first", "bad", "middle", "last"})
        assets.enqueueFile(std::string("test://") + name, name);
    // At each step, what has arrived so far.
    std::vector<std::string> steps;
    std::string errors;
    bool done = false;
    auto load =
        assets.load({[&](double p) {
                         // Records the percentage, the errors so far and the names already
                         // available. With four items p moves in quarters, which a double holds
                         // exactly, so the cut to int gives 25, 50, 75 and 100.
                         std::string step = std::to_string(int(p * 100)) + ":" + errors;
                         for (const char* name : {"first", "middle", "last"})
                             if (assets.has(name)) step += std::string(" ") + name;
                         steps.push_back(step);
                     },
                     [&](const std::string& name, const std::string&) { errors += "!" + name; }, [&] { done = true; }});
    pump(events, done);
    ASSERT_TRUE(done);
    // The second step already shows "!bad" at 50, so an item's error is reported before its
    // progress; likewise "first" is available by the time its own progress call comes.
    EXPECT_EQ(steps, (std::vector<std::string>{"25: first", "50:!bad first", "75:!bad first middle",
                                               "100:!bad first middle last"}));

    bool emptyDone = false;
    auto empty = assets.load({nullptr, nullptr, [&] { emptyDone = true; }});
    pump(events, emptyDone);
    EXPECT_TRUE(emptyDone) << "a load with nothing queued completes too";
}

} // namespace
} // namespace mrv
