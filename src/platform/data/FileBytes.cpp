#include "platform/data/FileBytes.hpp"

#include <cstdio>
#include <sys/stat.h>

namespace mrv {

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::string* why) {
    auto fail = [&](const char* what) -> std::optional<std::vector<std::uint8_t>> {
        if (why) *why = std::string(what) + " " + path.string();
        return std::nullopt;
    };
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail("cannot open");
    std::vector<std::uint8_t> bytes;
    // A regular file at the size it has when opened, then on in blocks while it still has more (a file that grows,
    // or one that tells no size, as the kernel's own files).
    struct stat status {};
    if (::fstat(::fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
        std::fclose(file);
        return fail("cannot read");
    }
    if (S_ISREG(status.st_mode) && status.st_size > 0) bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    constexpr std::size_t kBlock = 64 * 1024;
    for (int next; got == bytes.size() && (next = std::fgetc(file)) != EOF;) {
        bytes.resize(got + 1 + kBlock);
        bytes[got++] = static_cast<std::uint8_t>(next);
        got += std::fread(bytes.data() + got, 1, kBlock, file);
    }
    bytes.resize(got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return fail("cannot read");
    return bytes;
}

} // namespace mrv
