/*
 * Builds small archives in memory and checks how they are read, how they are unpacked over an
 * existing folder, and which relative names are accepted below a root. The fixture sets up a
 * storage folder whose one child, the target, holds two old files. A successful unpack must
 * replace that target whole, and a failed one must leave both files and no sibling folder. Damage
 * is made on purpose: wrong checksums, cut archives, changed bytes and the leftovers of an
 * interrupted update.
 */
#include "platform/archive/ZipArchive.hpp"
#include "platform/archive/ZipUnpacker.hpp"
#include "platform/data/SafePath.hpp"
#include "support/ZipBuilder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;
using test::ZipBuilder;

// A file that cannot be opened reads as an empty string, so a missing file fails a comparison with
// any text that is not empty.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ZipFixture : ::testing::Test {
    // The process id too: another build's run of the same test may share the temporary folder.
    fs::path root = fs::temp_directory_path() /
                    ("mrv-zip-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                     std::to_string(::getpid()));
    // The target sits one level down, so whatever an unpack leaves beside it shows up as a second
    // entry of the storage folder.
    fs::path target = root / "storage" / "assets";
    void SetUp() override {
        // Clearing first matters beyond leftovers of an earlier run: the damaged archive test
        // calls SetUp again in mid-test to get the old folder back.
        fs::remove_all(root);
        fs::create_directories(target / "enums");
        std::ofstream(target / "version") << R"({"version":"17.5.0"})";
        std::ofstream(target / "enums" / "Weapon.json") << "old";
    }
    void TearDown() override { fs::remove_all(root); }
    void expectUntouched() {
        EXPECT_EQ(slurp(target / "version"), R"({"version":"17.5.0"})");
        EXPECT_EQ(slurp(target / "enums" / "Weapon.json"), "old");
        int siblings = 0;
        for (const auto& e : fs::directory_iterator(target.parent_path()))
            siblings += e.path() != target;
        EXPECT_EQ(siblings, 0) << "no staging folder is left behind";
    }
};

TEST_F(ZipFixture, ListsEntriesInOrderAndReadsThem) {
    auto bytes = ZipBuilder().add("version", "{}").add("enums/", "").add("enums/A.json", "[1,2]").build();
    auto zip = ZipArchive::fromBytes(bytes);
    ASSERT_TRUE(zip);
    ASSERT_EQ(zip->entries().size(), 3u);
    EXPECT_EQ(zip->entries()[1].name, "enums/");
    EXPECT_TRUE(zip->entries()[1].isFolder());
    EXPECT_FALSE(zip->entries()[2].isFolder());
    auto data = zip->read("enums/A.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), "[1,2]");
    EXPECT_FALSE(zip->read("missing"));
    std::string why;
    // The limit of 4 bytes is one less than the 5 of "[1,2]", so the read is refused and gives a
    // reason.
    EXPECT_FALSE(zip->read("enums/A.json", 4, &why));
    EXPECT_FALSE(why.empty());

    // The last field makes the stored checksum wrong. Such an archive still opens; the mismatch
    // comes out when the entry is read.
    auto damaged = ZipBuilder().add({"a.txt", "hello", 0, true}).build();
    auto bad = ZipArchive::fromBytes(damaged);
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->read("a.txt", UINT64_MAX, &why));
    EXPECT_NE(why.find("CRC"), std::string::npos) << why;

    EXPECT_FALSE(ZipArchive::fromBytes({'n', 'o', 't', ' ', 'z', 'i', 'p'}, &why));
    auto truncated = bytes;
    // A ZIP archive keeps its directory of entries at the end, so the half that is left has none
    // to list.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ZipArchive::fromBytes(truncated));
}

TEST_F(ZipFixture, UnpackReplacesTheFolderWholeAndSkipsUnsafeEntries) {
    // The modes at the end decide between two entries: 0120777 marks a symbolic link, which is
    // skipped, and 0100755 a plain executable file, which is written.
    auto bytes = ZipBuilder()
                     .add("version", R"({"version":"18.0.0"})")
                     .add("levels/", "")
                     .add("levels/1/phys.json", "{}")
                     .add("empty", "") // size 0: a folder, as bundles have it
                     .add("../escape.txt", "x")
                     .add("levels/../../escape2.txt", "x")
                     .add("/abs.txt", "x")
                     .add({"link", "/etc/passwd", 0120777})
                     .add({"run.sh", "echo", 0100755})
                     .build();
    auto zip = ZipArchive::fromBytes(bytes);
    ASSERT_TRUE(zip);
    // A link inside the old folder: deleting the folder must not delete what it points to.
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "keep") << "keep";
    fs::create_directory_symlink(root / "outside", target / "linked");
    bool markerWritten = false;
    // The callback gets the unpacked folder before it takes the target's place, so the file
    // written here must turn up in the target. Returning false would fail the whole unpack.
    auto result = unpackZip(*zip, target, {}, [&](const fs::path& unpacked) {
        std::ofstream(unpacked / "copy_success") << "1";
        markerWritten = true;
        return true;
    });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(markerWritten);
    EXPECT_EQ(slurp(target / "version"), R"({"version":"18.0.0"})");
    EXPECT_EQ(slurp(target / "levels/1/phys.json"), "{}");
    EXPECT_EQ(slurp(target / "run.sh"), "echo");
    EXPECT_TRUE(fs::is_directory(target / "empty"));
    EXPECT_TRUE(fs::exists(target / "copy_success"));
    EXPECT_FALSE(fs::exists(target / "enums")) << "the old folder is replaced, not merged";
    // symlink_status looks at the link itself. Plain exists() follows it and would report a
    // dangling link as missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "link")));
    EXPECT_FALSE(fs::exists(root / "storage" / "escape.txt"));
    EXPECT_FALSE(fs::exists(root / "escape2.txt"));
    EXPECT_EQ(slurp(root / "outside" / "keep"), "keep");
    EXPECT_EQ(result.skipped,
              (std::vector<std::string>{"../escape.txt", "levels/../../escape2.txt", "/abs.txt", "link"}));
    // The three are version, levels/1/phys.json and run.sh. Folders, the empty entry and the file
    // the callback wrote do not count.
    EXPECT_EQ(result.files, 3u);
}

TEST_F(ZipFixture, AFailedUnpackLeavesTheFolderUntouched) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        UnpackLimits limits;
        bool finishOk = true;
    };
    // In several cases a good entry comes before the bad one, so the failure strikes after
    // unpacking has begun. The limits are total bytes, then entries: 600 + 600 bytes exceed 1000
    // though neither file does alone, and three entries exceed 2. In the last case "version" is
    // needed both as a file and as a folder.
    std::vector<Case> cases;
    cases.push_back({"bad CRC", ZipBuilder().add("version", "new").add({"b", "data", 0, true}).build(), {}});
    cases.push_back({"too large",
                     ZipBuilder().add("a", std::string(600, 'a')).add("b", std::string(600, 'b')).build(),
                     {1000, 10}});
    cases.push_back({"too many", ZipBuilder().add("a", "1").add("b", "2").add("c", "3").build(), {1000, 2}});
    cases.push_back({"finish fails", ZipBuilder().add("version", "new").build(), {}, false});
    cases.push_back({"file under a file", ZipBuilder().add("version", "new").add("version/x", "y").build(), {}});
    for (const Case& c : cases) {
        auto zip = ZipArchive::fromBytes(c.bytes);
        ASSERT_TRUE(zip) << c.name;
        auto result = unpackZip(*zip, target, c.limits, [&](const fs::path&) { return c.finishOk; });
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
        // The cases share one target, so each depends on the one before having left it as it was.
        expectUntouched();
    }
}

TEST_F(ZipFixture, WhatAKilledUpdateLeftBesideTheFolderIsTidiedByTheNext) {
    const fs::path storage = target.parent_path();
    auto bad = ZipArchive::fromBytes(ZipBuilder().add("version", "new").add({"b", "data", 0, true}).build());
    ASSERT_TRUE(bad);
    // Killed between setting the old folder aside and moving the new one in: the old one comes back.
    fs::rename(target, storage / "assets.replaced-1-1");
    // This half-unpacked folder must go as well, although the unpack that tidies it fails on its
    // own bad checksum.
    fs::create_directories(storage / "assets.unpacking-2-2" / "levels");
    EXPECT_FALSE(unpackZip(*bad, target).ok);
    expectUntouched();
    // Killed while unpacking, and after the swap while removing the old folder: both leftovers go.
    fs::create_directories(storage / "assets.unpacking-3-3" / "levels");
    fs::create_directories(storage / "assets.replaced-4-4" / "enums");
    auto good = ZipArchive::fromBytes(ZipBuilder().add("version", "v2").build());
    ASSERT_TRUE(good);
    ASSERT_TRUE(unpackZip(*good, target).ok);
    EXPECT_EQ(slurp(target / "version"), "v2");
    std::vector<std::string> siblings;
    for (const auto& e : fs::directory_iterator(storage))
        siblings.push_back(e.path().filename().string());
    EXPECT_EQ(siblings, std::vector<std::string>{"assets"});
}

TEST_F(ZipFixture, DamagedArchivesFailCleanly) {
    // Every byte of a small archive changed in turn, and every length cut: reading must fail or
    // succeed without crashing, and an unpack that fails leaves the folder as it was.
    const auto good = ZipBuilder().add("version", "new").add("levels/", "").add("levels/a.json", "[1]").build();
    // The fixed seed makes the same changes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    int unpacked = 0;
    // The first half of the rounds changes byte i; the second cuts the archive to i - size bytes,
    // from 0 up to one short of whole.
    for (std::size_t i = 0; i < good.size() * 2; ++i) {
        auto bytes = good;
        // The mask lies between 1 and 255, never 0, so the byte really changes.
        if (i < good.size())
            bytes[i] ^= static_cast<std::uint8_t>(1 + random() % 255);
        else
            bytes.resize(i - good.size());
        auto zip = ZipArchive::fromBytes(bytes);
        if (!zip) continue;
        // The results are dropped, as only returning at all matters here. The 1 MiB limit bounds
        // what a changed size field can ask for.
        for (const ZipEntry& e : zip->entries())
            (void)zip->read(e, 1 << 20);
        auto result = unpackZip(*zip, target);
        if (result.ok) {
            ++unpacked;
            // A changed byte may sit in an entry's name, so a successful unpack is checked for
            // files that landed outside storage.
            for (const auto& e : fs::recursive_directory_iterator(root)) {
                auto rel = fs::relative(e.path(), root).string();
                EXPECT_TRUE(rel.rfind("storage", 0) == 0) << rel << " written outside the target";
            }
            SetUp(); // the next round starts from the old folder again
        } else {
            expectUntouched();
        }
    }
    EXPECT_GT(unpacked, 0) << "changes in unchecked fields still unpack";
}

TEST(SafePath, KeepsNamesBelowTheirRoot) {
    struct Case {
        const char* relative;
        const char* expected; // nullptr: refused
    };
    // Going up is fine while the path stays below the root, as in "a/b/../c". A name that ends at
    // the root itself is refused, like "a/..", and so is one that leaves the root and comes back,
    // like "../r/assets".
    const Case cases[] = {
        {"assets/", "/r/assets"},
        {"./assets/levels", "/r/assets/levels"},
        {"a/b/../c", "/r/a/c"},
        {"..", nullptr},
        {"a/../..", nullptr},
        {"/etc", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"a/..", nullptr},
        {"../r/assets", nullptr},
    };
    for (const Case& c : cases) {
        auto p = pathBelow("/r", c.relative);
        if (c.expected) {
            ASSERT_TRUE(p) << c.relative;
            EXPECT_EQ(p->lexically_normal(), fs::path(c.expected).lexically_normal()) << c.relative;
        } else {
            EXPECT_FALSE(p) << c.relative;
        }
    }
    EXPECT_TRUE(isPlainFileName("intro_video"));
    // The backslash is refused too, although it is an ordinary character in file names on POSIX
    // systems.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

} // namespace
} // namespace mrv
