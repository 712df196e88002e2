// The timeline runtime on small hand-made libraries: playback, labels, layers and bundle errors.

#include "platform/timeline/TimelineMovie.hpp"
#include "platform/data/Json.hpp"
#include "platform/timeline/TimelineData.hpp"
#include "platform/timeline/TimelineImage.hpp"
#include "platform/timeline/TimelineLibrary.hpp"
#include "platform/timeline/TimelinePlaceholders.hpp"

#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

namespace mrv {
namespace {

// A PNG header is all the parser reads of an atlas page.
std::vector<std::uint8_t> pngHeader(int w, int h) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width and height are appended as four bytes each, highest byte first as PNG stores them, so
    // 64 becomes 0, 0, 0, 64.
    for (const int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
    return png;
}

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct Files {
    std::map<std::string, std::vector<std::uint8_t>> files;
    TimelineFileReader reader() const {
        // The returned function keeps a pointer to this object, so the Files must outlive it. A
        // name that isn't in the map gives nullopt, which is how the "missing page" case below
        // differs from a page with no bytes.
        return [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
};

// The movies go into library.json unchanged, so a damaged description reaches the parser as
// written. Without an atlas text the default page is used: its "dot" is 6 by 9 pixels at scale
// 1.5, which makes it 4 by 6 points.
Files makeFiles(const Json& movies, const std::string& atlasXml = {}) {
    Files f;
    f.files["atlas0.png"] = pngHeader(64, 64);
    f.files["atlas0.xml"] = bytes(atlasXml.empty() ? R"(<atlas image="atlas0.png" scale="1.5">
        <texture name="dot" x="2" y="2" width="6" height="9"/></atlas>)"
                                                   : atlasXml);
    Json library = {
        {"format", "mrv-timeline"},  {"version", 1},
        {"frameRate", 30},           {"baseScale", 1},
        {"atlases", {"atlas0.xml"}}, {"images", {{"dot", {{"texture", "dot"}, {"originX", 1}, {"originY", 2}}}}},
        {"movies", movies}};
    f.files["library.json"] = bytes(library.dump());
    return f;
}

std::shared_ptr<TimelineLibrary> makeLibrary(const Json& movies) {
    // f has to be a named local: the reader points into it while the files are parsed. The library
    // gets no textures, because these tests look at structure, positions and sizes and not at
    // pixels.
    const Files f = makeFiles(movies);
    return std::make_shared<TimelineLibrary>(
        std::make_shared<const TimelineLibraryData>(parseTimelineFiles(f.reader())),
        std::vector<std::shared_ptr<Texture>>{});
}

// Six frames, labels at 0, 2 and 4; a "dot" layer moving in x, a layer empty on frames 3-4 and a
// nested two-frame movie.
Json sampleMovies() {
    // "foot" tweens x from 0 to 8 between frames 0 and 4, so it moves 2 a frame. "hand" repeats
    // the same y and scaleX in both of its placing keys, which makes them constants. "light" in
    // "blink" has an empty key on frame 1, so its absence shows that the nested movie has moved
    // on.
    return Json::parse(R"({
      "blink": {"frames": 2, "labels": [{"name": "on", "frame": 0}],
                "layers": [{"name": "light", "keys": [{"frame": 0, "symbol": "dot"}, {"frame": 1}]}]},
      "marked": {"frames": 2, "layers": [{"name": "pivot", "keys": [{"frame": 0, "symbol": "dot", "x": 5, "y": 7}]},
                                         {"name": "@tf:score:#24", "keys": [{"frame": 0, "symbol": "dot"}]}]},
      "walk": {"frames": 6,
               "labels": [{"name": "start", "frame": 0}, {"name": "loop", "frame": 2}, {"name": "last", "frame": 4}],
               "layers": [
                 {"name": "foot", "keys": [{"frame": 0, "symbol": "dot", "x": 0, "tween": true}, {"frame": 4, "symbol": "dot", "x": 8}]},
                 {"name": "hand", "keys": [{"frame": 0, "symbol": "dot", "y": 5, "scaleX": 2}, {"frame": 3}, {"frame": 5, "symbol": "dot", "y": 5, "scaleX": 2}]},
                 {"name": "eye", "keys": [{"frame": 0, "symbol": "blink"}]}]}
    })");
}

struct Recorder {
    std::vector<std::string> labels;
    // The listener captures this Recorder by pointer, so the Recorder must stay where it is for as
    // long as the movie may report labels.
    void attach(TimelineMovie& m) {
        m.setLabelListener([this](const std::string& l) { labels.push_back(l); });
    }
};

TEST(TimelineMovie, PlaysToTheEndAtItsOwnFrameRateReportingLabels) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    Recorder rec;
    rec.attach(*walk);
    EXPECT_FALSE(walk->isPlaying());
    walk->play();
    // 60 ticks a second move a 30-frame movie one frame every second tick.
    std::vector<int> frames;
    for (int i = 0; i < 12; ++i) {
        walk->advanceTime(1.0 / 60.0);
        frames.push_back(walk->currentFrame());
    }
    // Ticks 2, 4, 6, 8 and 10 each enter a new frame. Frame 5 is the last one, so the twelfth tick
    // finds the movie stopped and does not wrap to frame 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}));
    EXPECT_FALSE(walk->isPlaying());
    // "start" is absent because the playhead already stands on frame 0 when play begins. Labels
    // are reported for frames that playback enters.
    EXPECT_EQ(rec.labels, (std::vector<std::string>{"loop", "last"}));
}

TEST(TimelineMovie, JumpsAndPlayToTargets) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    Recorder rec;
    rec.attach(*walk);

    walk->gotoLabel("last");
    EXPECT_EQ(walk->currentFrame(), 4);
    EXPECT_FALSE(walk->isPlaying()) << "a jump keeps the play state";
    EXPECT_EQ(rec.labels, (std::vector<std::string>{"last"}));

    // Playing to a frame behind the playhead runs on through frame 0.
    walk->playTo("loop");
    // From frame 4 the playhead goes 5, 0, 1, 2, which is four steps. Ten seconds would be 300
    // frames, so this also checks that the time left over after the target is dropped.
    walk->advanceTime(10.0);
    EXPECT_EQ(walk->currentFrame(), 2);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_EQ(rec.labels, (std::vector<std::string>{"last", "start", "loop"}));

    walk->gotoFrame(5);
    walk->play(); // already on the last frame: stops there at the next tick
    EXPECT_TRUE(walk->isPlaying());
    // One second is worth 30 frames, yet plain play does not wrap: the movie stays on frame 5 and
    // only its play state changes.
    walk->advanceTime(1.0);
    EXPECT_EQ(walk->currentFrame(), 5);
    EXPECT_FALSE(walk->isPlaying());
    // This brings the playhead to frame 2, a position that differs from both ends, so the refused
    // calls below can be seen to leave it alone.
    walk->playTo("loop");
    walk->advanceTime(10.0);
    rec.labels.clear();

    EXPECT_THROW(walk->gotoLabel("missing"), TimelineError);
    // Frames count from 0, so a six-frame movie ends at 5 and 6 is the first number refused.
    EXPECT_THROW(walk->gotoFrame(6), TimelineError);
    EXPECT_THROW(walk->playTo(-1), TimelineError);
    EXPECT_EQ(walk->currentFrame(), 2);
    EXPECT_TRUE(walk->hasLabel("start"));
    EXPECT_FALSE(walk->hasLabel("Start"));
}

TEST(TimelineMovie, AListenerThatJumpsDuringPlaybackKeepsItsPosition) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    // The movie is captured by reference and not by a copied pointer, so the listener stored in it
    // does not keep its own movie alive.
    walk->setLabelListener([&](const std::string& label) {
        if (label == "last") walk->gotoLabel("loop");
    });
    walk->play();
    // The four steps enter frames 1, 2, 3 and 4, and the listener jumps to 2 during the last one.
    // If the advance wrote its own frame again after the listener returned, the result would be 4.
    walk->advanceTime(4.0 / 30.0); // reaches "last" on the fourth frame and is sent back
    EXPECT_EQ(walk->currentFrame(), 2);
    EXPECT_TRUE(walk->isPlaying());
}

TEST(TimelineMovie, ChildrenFollowTheirLayers) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    // Child order is layer order, the first layer at index 0. Frame 0 is already laid out when the
    // movie is created, without any advance.
    ASSERT_EQ(walk->numChildren(), 3);
    EXPECT_EQ(walk->childAt(0)->name(), "foot");
    EXPECT_EQ(walk->childAt(1)->name(), "hand");
    const auto hand = walk->childByName("hand");
    const auto foot = walk->childByName("foot");
    EXPECT_EQ(hand->pivotX(), 1.0) << "images are placed by their origin";

    walk->gotoFrame(2);
    // Frame 2 lies 2/4 of the way between the keys at 0 and 4, so x is 0 + 8 * 0.5 = 4.
    EXPECT_DOUBLE_EQ(foot->x(), 4.0) << "tweened half way";
    walk->gotoFrame(3);
    EXPECT_EQ(walk->childByName("hand"), nullptr) << "an empty key takes the child out";
    EXPECT_EQ(walk->numChildren(), 2);
    walk->gotoFrame(5);
    // The key on frame 5 puts "hand" back between "foot" and "eye", not on top. Equal pointers
    // mean that the layer held on to its child during the gap instead of creating another.
    EXPECT_EQ(walk->childAt(1), hand) << "the same child comes back in its layer's place";
}

TEST(TimelineMovie, LayersWriteOnlyWhatTheirKeysAnimate) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    const auto foot = walk->childByName("foot");
    const auto hand = walk->childByName("hand");
    EXPECT_EQ(hand->scaleX(), 2.0) << "constant properties are written at the first placement";
    foot->setScaleX(-1.0); // the code owns what the keys do not animate
    foot->setRotation(0.5);
    // Both placing keys of "hand" have scaleX 2, so the value counts as constant and is not
    // written again when the layer returns.
    hand->setScaleX(-3.0);
    // Frame 3 takes "hand" out and frame 5 places it anew, the moment when a constant could
    // overwrite the value set by code. "foot" has x animated, so it ends at its last key's 8.
    walk->gotoFrame(3);
    walk->gotoFrame(5);
    EXPECT_EQ(foot->scaleX(), -1.0);
    EXPECT_EQ(foot->rotation(), 0.5);
    EXPECT_DOUBLE_EQ(foot->x(), 8.0);
    EXPECT_EQ(hand->scaleX(), -3.0);
}

TEST(TimelineMovie, AChildTakenByCodeIsNotPulledBack) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    const auto other = library->createMovie("blink");
    const auto hand = walk->childByName("hand");
    // Adding "hand" to another container takes it out of "walk". Frames 0 and 5 both have a key
    // that places it, so either jump would pull it back if the layer ignored the new parent.
    other->addChild(hand->self());
    walk->gotoFrame(0);
    walk->gotoFrame(5);
    EXPECT_EQ(hand->parent(), other.get());
    EXPECT_EQ(walk->childByName("hand"), nullptr);

    const auto foot = walk->childByName("foot");
    // Removal by code counts the same way as a move: frame 1 is still covered by the key at frame
    // 0, but the layer does not restore its child.
    foot->removeFromParent(true);
    walk->gotoFrame(1);
    EXPECT_EQ(walk->childByName("foot"), nullptr);
}

TEST(TimelineMovie, NestedMoviesAdvanceWithTheirParentOnlyWhenPlaying) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    auto* eye = dynamic_cast<TimelineMovie*>(walk->childByName("eye"));
    ASSERT_NE(eye, nullptr);
    walk->play();
    walk->advanceTime(1.0 / 30.0);
    EXPECT_EQ(eye->currentFrame(), 0) << "nested movies start stopped";
    eye->play();
    // Stopping the parent freezes its own playhead, but time still passes through it to the
    // children. That is why "eye" steps from 0 to 1 in the next advance.
    walk->stop();
    walk->advanceTime(1.0 / 30.0);
    EXPECT_EQ(eye->currentFrame(), 1);
    EXPECT_EQ(eye->childByName("light"), nullptr);
}

TEST(TimelineMovie, PivotLayerAndPlaceholdersAreChildrenNamedByTheirLayer) {
    const auto library = makeLibrary(sampleMovies());
    const auto marked = library->createMovie("marked");
    EXPECT_NE(marked->childByName("@tf:score:#24"), nullptr);
    // The call turns the marker's position (5, 7) into the movie's pivot and takes the marker out.
    // With no marker left, the second call at the end returns false.
    EXPECT_TRUE(takePivotLayer(*marked));
    EXPECT_EQ(marked->pivotX(), 5.0);
    EXPECT_EQ(marked->pivotY(), 7.0);
    EXPECT_EQ(marked->childByName("pivot"), nullptr);
    marked->gotoFrame(1);
    EXPECT_EQ(marked->childByName("pivot"), nullptr) << "the timeline does not bring the marker back";
    EXPECT_FALSE(takePivotLayer(*marked));
}

TEST(TimelineMovie, PointsConvertThroughTheTree) {
    const auto library = makeLibrary(sampleMovies());
    const auto walk = library->createMovie("walk");
    const auto foot = walk->childByName("foot");
    walk->setX(100.0);
    walk->setRotation(std::numbers::pi / 2);
    foot->setX(10.0);
    // Subtracting the origin gives (0, 0), which lands on the foot's position (10, 0) in "walk".
    // The quarter turn makes that (0, 10) and the shift by 100 gives (100, 10). The comparisons
    // need a tolerance because the cosine of a rounded pi / 2 is not exactly 0.
    const Point p = foot->localToGlobal({1.0, 2.0}); // the foot's origin is at (1, 2)
    EXPECT_NEAR(p.x, 100.0, 1e-9);
    EXPECT_NEAR(p.y, 10.0, 1e-9);
    const Point back = foot->globalToLocal(p);
    EXPECT_NEAR(back.x, 1.0, 1e-9);
    EXPECT_NEAR(back.y, 2.0, 1e-9);
}

TEST(TimelineLibrary, CreatesBySymbolAndRefusesUnknownOnes) {
    const auto library = makeLibrary(sampleMovies());
    EXPECT_TRUE(library->hasMovie("walk"));
    // Movies and images are looked up by kind: "dot" exists, but as an image, so createMovie
    // refuses it just as it refuses a name that does not exist.
    EXPECT_FALSE(library->hasMovie("dot"));
    const auto dot = library->createImage("dot");
    EXPECT_DOUBLE_EQ(dot->imageWidth(), 4.0) << "six pixels at 1.5 pixels per point";
    EXPECT_DOUBLE_EQ(dot->imageHeight(), 6.0);
    EXPECT_EQ(dot->name(), "dot");
    EXPECT_THROW(library->createMovie("nothing"), TimelineError);
    EXPECT_THROW(library->createMovie("dot"), TimelineError);
    EXPECT_THROW(library->createImage("walk"), TimelineError);
}

TEST(TimelineLibrary, RefusesDamagedBundles) {
    // Left empty, this makes makeFiles use its default atlas, so in those rows the movies are what
    // the parser must refuse.
    const std::string goodAtlas;
    // The limits are crossed narrowly: a key on frame 2 of a two-frame movie is one too far, and a
    // region from x 60 with width 8 ends at 68 on a page 64 wide. In "self nesting" the loop takes
    // two movies, a holding b and b holding a.
    const struct {
        const char* what;
        Json movies;
        std::string atlas;
    } cases[] = {
        {"unknown symbol",
         Json::parse(R"({"a": {"layers": [{"name": "x", "keys": [{"frame": 0, "symbol": "nope"}]}]}})"), goodAtlas},
        {"self nesting", Json::parse(R"({"a": {"layers": [{"name": "x", "keys": [{"frame": 0, "symbol": "b"}]}]},
                                       "b": {"layers": [{"name": "y", "keys": [{"frame": 0, "symbol": "a"}]}]}})"),
         goodAtlas},
        {"keys out of order",
         Json::parse(R"({"a": {"frames": 4, "layers": [{"name": "x", "keys": [{"frame": 2}, {"frame": 1}]}]}})"),
         goodAtlas},
        {"key past the end",
         Json::parse(R"({"a": {"frames": 2, "layers": [{"name": "x", "keys": [{"frame": 0}, {"frame": 2}]}]}})"),
         goodAtlas},
        {"label past the end", Json::parse(R"({"a": {"frames": 2, "labels": [{"name": "l", "frame": 5}]}})"),
         goodAtlas},
        {"no frames", Json::parse(R"({"a": {"frames": 0}})"), goodAtlas},
        {"region outside the page", Json::object(),
         R"(<atlas image="atlas0.png"><texture name="dot" x="60" y="0" width="8" height="8"/></atlas>)"},
        {"missing page", Json::object(), R"(<atlas image="gone.png"/>)"},
    };
    for (const auto& c : cases) {
        const Files f = makeFiles(c.movies, c.atlas);
        EXPECT_THROW(parseTimelineFiles(f.reader()), TimelineError) << c.what;
    }
    const std::vector<std::uint8_t> junk = {'P', 'K', 3, 4, 1, 2, 3};
    EXPECT_THROW(TimelineLibrary::fromBytes(junk), TimelineError);
    EXPECT_THROW(TimelineLibrary::fromBytes({}), TimelineError);
}

} // namespace
} // namespace mrv
