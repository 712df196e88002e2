// Feeds arbitrary bytes to the storage as the file of a saved slot: reading it must give a value or, for a
// damaged file, nothing (the file set aside), and a value read must save and read back the same.

#include "platform/runtime/Log.hpp"
#include "platform/runtime/Storage.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (mrv::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mrv-fuzz-snapshot-" + std::to_string(::getpid()));
    static const mrv::Storage storage(folder);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "lq_user.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto value = storage.read("lq_user");
    if (value) {
        if (!storage.write("lq_user", *value)) std::abort();
        if (storage.read("lq_user") != value) std::abort();
    }
    return 0;
}
