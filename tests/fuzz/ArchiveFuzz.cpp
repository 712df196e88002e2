// Feeds arbitrary bytes to the archive reader as a downloaded asset bundle would arrive: every entry is read
// within the size cap, then the archive is unpacked into a scratch folder. Nothing may crash, read out of bounds,
// write outside the folder or leave it half replaced.

#include "platform/archive/ZipArchive.hpp"
#include "platform/archive/ZipUnpacker.hpp"
#include "platform/runtime/Log.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (mrv::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    auto archive = mrv::ZipArchive::fromBytes(std::vector<std::uint8_t>(data, data + size));
    if (!archive) return 0;
    for (const mrv::ZipEntry& entry : archive->entries())
        (void)archive->read(entry, 1 << 20);
    static const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("mrv-fuzz-archive-" + std::to_string(::getpid()));
    (void)mrv::unpackZip(*archive, scratch / "assets", mrv::UnpackLimits{1 << 22, 2000});
    return 0;
}
