/*
 * Exercises Storage on real files: each slot is one JSON file in a folder that the Storage object
 * creates. The tests go through write, read and remove, then look at the folder itself for
 * permissions, leftover files and damaged slots. TempFolder is declared before the Storage in each
 * test that uses both, so the folder is deleted last.
 */
#include "platform/runtime/Storage.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// The name depends only on the process, so two of these alive at once would share a folder.
// Clearing it first removes leftovers of an earlier run with the same process number.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("mrv-storage-" + std::to_string(::getpid()));
    TempFolder() { fs::remove_all(path); }
    ~TempFolder() { fs::remove_all(path); }
};

int mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Keeps the permission bits and drops the file type, so the result compares directly with 0700
    // or 0600.
    return st.st_mode & 0777;
}

TEST(Storage, SlotsRoundTripPrivatelyAndAtomically) {
    TempFolder tmp;
    Storage storage(tmp.path / "mrv");
    EXPECT_EQ(mode(tmp.path / "mrv"), 0700);
    EXPECT_FALSE(storage.read("lq_user"));

    const Json value = {{"snapshot", {{"z", 1}, {"a", "two"}}}};
    ASSERT_TRUE(storage.write("lq_user", value));
    EXPECT_EQ(mode(tmp.path / "mrv" / "lq_user.json"), 0600);
    auto back = storage.read("lq_user");
    ASSERT_TRUE(back);
    // Compared as text because "z" was put in before "a"; sorted members would give a different
    // string.
    EXPECT_EQ(back->dump(), value.dump()); // member order kept
    ASSERT_TRUE(storage.write("lq_user", Json{{"snapshot", 2}}));
    EXPECT_EQ((*storage.read("lq_user"))["snapshot"], 2);
    EXPECT_FALSE(fs::exists(tmp.path / "mrv" / "lq_user.json.tmp"));
    EXPECT_TRUE(storage.remove("lq_user"));
    EXPECT_FALSE(storage.exists("lq_user"));
}

TEST(Storage, ADamagedSlotIsSetAsideAndReadsEmpty) {
    TempFolder tmp;
    Storage storage(tmp.path);
    // Cut off in the middle of a value, like a write that never finished.
    std::ofstream(tmp.path / "lq_settings_snapshot.json") << "{\"snapshot\": {\"music\": tru";
    EXPECT_FALSE(storage.read("lq_settings_snapshot"));
    EXPECT_FALSE(fs::exists(tmp.path / "lq_settings_snapshot.json"));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(tmp.path))
        if (e.path().filename().string().starts_with("lq_settings_snapshot.json.damaged-")) ++aside;
    EXPECT_EQ(aside, 1);
    // The slot works again afterwards.
    EXPECT_TRUE(storage.write("lq_settings_snapshot", Json::object()));
    EXPECT_TRUE(storage.read("lq_settings_snapshot"));
}

TEST(Storage, SlotNamesCannotLeaveTheFolder) {
    TempFolder tmp;
    Storage storage(tmp.path / "inner");
    for (const char* bad : {"", "../escape", "a/b", "a-b", "a.b", "with space", "Ωmega"}) {
        EXPECT_FALSE(Storage::validName(bad)) << bad;
        EXPECT_FALSE(storage.write(bad, Json(1))) << bad;
        EXPECT_FALSE(storage.read(bad)) << bad;
    }
    // From inside "inner", the name "../escape" would have put its file here.
    EXPECT_FALSE(fs::exists(tmp.path / "escape.json"));
    EXPECT_TRUE(Storage::validName("form_register"));
    EXPECT_TRUE(Storage::validName("lq_special_offer_snapshot_42"));
}

TEST(Storage, DefaultFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(defaultStorageFolder(), fs::path("/tmp/xdg-test/mrv"));
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace mrv
