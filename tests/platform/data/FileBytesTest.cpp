#include "platform/data/FileBytes.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

struct FileBytesTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("mrv-file-bytes-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return dir / name;
    }
};

TEST_F(FileBytesTest, ReadsEveryByteOfFilesOfAnySize) {
    // Empty, one byte, a block less one, and several blocks and a tail: the reads at the size and after it meet.
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(65535), std::size_t(3 * 65536 + 17)}) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = std::uint8_t(i * 7 + i / 251);
        const auto read = readFileBytes(write(std::to_string(size), bytes));
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(*read, bytes) << size;
    }
}

TEST_F(FileBytesTest, AFileWhoseSizeIsNotKnownIsReadToItsEnd) {
    // The kernel's own files tell a size of nothing and have more.
    const auto read = readFileBytes("/proc/self/status");
    ASSERT_TRUE(read);
    EXPECT_NE(std::string(read->begin(), read->end()).find("Name:"), std::string::npos);
}

TEST_F(FileBytesTest, SaysWhyAFileCouldNotBeHad) {
    std::string why;
    EXPECT_FALSE(readFileBytes(dir / "none", &why));
    EXPECT_EQ(why, "cannot open " + (dir / "none").string());
    EXPECT_FALSE(readFileBytes(dir, &why));
    EXPECT_EQ(why, "cannot read " + dir.string());
}

} // namespace
} // namespace mrv
