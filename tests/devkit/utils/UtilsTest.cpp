/*
 * Checks small helpers for time text, numbers, JSON objects, lists and file sizes against fixed
 * expected values. Apart from the file size test, which builds a directory tree on disk, the tests
 * call the helpers directly on values in memory. The inputs lean towards the edges: negative
 * times, empty ranges, NaN, null JSON and missing paths.
 */
#include "devkit/utils/CollectionUtils.hpp"
#include "devkit/utils/FileUtils.hpp"
#include "devkit/utils/MathUtils.hpp"
#include "devkit/utils/NumberUtils.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv {
namespace {

TEST(TimeFormatUtils, FormatsCountdowns) {
    struct Case {
        int seconds;
        std::string_view type;
        std::string_view delimiter;
        std::string_view expected;
    };
    // 3725 s is 1 h, 2 min and 5 s. Without an hours field the minutes run past 59, giving 62:05,
    // and hours grow to three digits when needed, as for 360000 s. An unknown type falls back to
    // the form with hours.
    const Case cases[] = {
        {3725, TimeFormatUtils::HHMMSS, ":", "01:02:05"},
        {3725, TimeFormatUtils::MMSS, ":", "62:05"},
        {0, TimeFormatUtils::HHMMSS, ":", "00:00:00"},
        {360000, TimeFormatUtils::HHMMSS, ":", "100:00:00"},
        {59, TimeFormatUtils::MMSS, ".", "00.59"},
        {600, "anything else", "-", "00-10-00"},
        {2147483647, TimeFormatUtils::HHMMSS, ":", "596523:14:07"},
        // A countdown past zero reads as zero, not as a time before midnight.
        {-5, TimeFormatUtils::HHMMSS, ":", "00:00:00"},
        {-3725, TimeFormatUtils::MMSS, ":", "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFormatUtils::formatSeconds(c.seconds, c.type, c.delimiter), c.expected) << c.seconds;
    EXPECT_EQ(TimeFormatUtils::formatSeconds(65), "00:01:05");
}

TEST(MathUtils, PercentDistanceAndAngle) {
    // The percentage counts down from the upper end: (800 - 400) / 800 is 50. Below the range it
    // is not capped, so -80 gives 880 / 800, or 110, while above the range it stops at 0.
    EXPECT_DOUBLE_EQ(MathUtils::getPercent(400, 0, 800), 50);
    EXPECT_DOUBLE_EQ(MathUtils::getPercent(-80, 0, 800), 110);
    EXPECT_DOUBLE_EQ(MathUtils::getPercent(0, 0, 800), 100);
    EXPECT_DOUBLE_EQ(MathUtils::getPercent(900, 0, 800), 0);
    EXPECT_DOUBLE_EQ(MathUtils::getPercent(5, 5, 5 + 1e-9), 100);
    EXPECT_DOUBLE_EQ(MathUtils::getPercent(6, 5, 5), 0); // an empty range: everything above it is 0
    EXPECT_DOUBLE_EQ(MathUtils::getDistance(1, 2, 4, 6), 5);
    // The angle points from the second pair of coordinates to the first, with y before x in atan2.
    EXPECT_DOUBLE_EQ(MathUtils::calculateAngle(0, 10, 0, 0), std::atan2(10, 0));
    EXPECT_DOUBLE_EQ(MathUtils::calculateAngle(-1, 0, 0, 0), std::atan2(0, -1));
}

TEST(NumberUtils, NaNAsTextInDataFiles) {
    EXPECT_DOUBLE_EQ(getNumberValue(Json(0.5)), 0.5);
    EXPECT_DOUBLE_EQ(getNumberValue(Json(-3)), -3);
    EXPECT_TRUE(isNaNN(getNumberValue(Json("NaN"))));
    // Just the exact text "NaN" is read as a number. Other text, even "0.5" or "nan", and the
    // other JSON types listed here give 0.
    for (const Json& other : {Json("0.5"), Json("nan"), Json(), Json(true), Json::object(), Json::array({1})})
        EXPECT_EQ(getNumberValue(other), 0.0) << other.dump();
    EXPECT_FALSE(isNaNN(1.0));
}

TEST(ObjectUtils, MergeKeepsArgumentsAndOrder) {
    const Json a = {{"a", 1}, {"b", 2}};
    const Json b = {{"b", 3}, {"c", {{"d", 4}}}};
    // A later argument wins for a shared key, so b becomes 3. The null and the 7 are not objects
    // and add nothing, and the inputs must come out unchanged.
    const Json merged = ObjectUtils::merge(a, b, Json(), Json(7));
    EXPECT_EQ(merged.dump(), R"({"a":1,"b":3,"c":{"d":4}})");
    EXPECT_EQ(a.dump(), R"({"a":1,"b":2})");
    EXPECT_EQ(b.dump(), R"({"b":3,"c":{"d":4}})");

    Json cleared = a;
    // Clearing leaves an empty object, not null, so keys can be added to it again.
    ObjectUtils::clear(cleared);
    EXPECT_TRUE(cleared.is_object());
    EXPECT_TRUE(cleared.empty());
}

TEST(CollectionUtils, ListsAndMaps) {
    const std::vector<std::int32_t> ints{3, 1, 2};
    EXPECT_TRUE(VectorListUtils::containsInt(ints, 2));
    EXPECT_FALSE(VectorListUtils::containsInt(ints, 4));
    EXPECT_EQ(VectorListUtils::intVectorToJSONArray(ints).dump(), "[3,1,2]");
    EXPECT_EQ(VectorListUtils::vectorToJSONArray({"b", "a"}).dump(), R"(["b","a"])");
    EXPECT_EQ(VectorListUtils::vectorToJSONArray({}).dump(), "[]");

    std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h"};
    const std::vector<std::string> before = names;
    std::mt19937 random(7);
    bool reordered = false;
    // A single shuffle may happen to give back the starting order, so one change within five
    // rounds is enough. The fixed seed makes the generator repeat the same sequence on each run.
    for (int i = 0; i < 5; ++i) {
        VectorListUtils::randomSortString(names, random);
        reordered = reordered || names != before;
        EXPECT_TRUE(std::is_permutation(names.begin(), names.end(), before.begin(), before.end()));
    }
    EXPECT_TRUE(reordered);

    const std::map<std::string, int> map{{"x", 2}, {"y", 1}};
    // Values come in key order, x before y, and are not sorted themselves.
    EXPECT_EQ(DictionaryUtils::arrayFromDictionary(map), (std::vector<int>{2, 1}));
}

// Builds a scratch tree under a name with the process id, with one empty branch and one nested
// three levels deep.
class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("mrv-filesize-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "empty");
        std::filesystem::create_directories(root_ / "tree" / "inner" / "deeper");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before its size is asked for.
    void write(const std::filesystem::path& path, std::size_t bytes) { std::ofstream(path) << std::string(bytes, 'x'); }

    std::filesystem::path root_;
};

TEST_F(FileUtilsTest, SumsFilesBelowADirectory) {
    write(root_ / "tree" / "a.bin", 10);
    write(root_ / "tree" / "inner" / "b.bin", 20);
    write(root_ / "tree" / "inner" / "deeper" / "c.bin", 30);
    // A link back up would make a walk that follows links endless.
    std::filesystem::create_directory_symlink(root_ / "tree", root_ / "tree" / "inner" / "loop");

    // 10 + 20 + 30 from three levels; the link back to tree adds nothing.
    EXPECT_EQ(FileUtils::getFileSize(root_ / "tree"), 60.0);
    EXPECT_EQ(FileUtils::getFileSize(root_ / "tree" / "inner" / "b.bin"), 20.0);
    EXPECT_EQ(FileUtils::getFileSize(root_ / "empty"), 0.0);
    // A missing path and an empty one read as 0 and do not throw.
    EXPECT_EQ(FileUtils::getFileSize(root_ / "missing"), 0.0);
    EXPECT_EQ(FileUtils::getFileSize({}), 0.0);
}

} // namespace
} // namespace mrv
