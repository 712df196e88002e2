#pragma once
// The game's assets mirrored into a storage folder, the way a downloaded asset update leaves them there (the game
// then reads them in place of its own): every entry linked from the program's assets, each level a folder of its
// own, so that one level's file can be replaced without touching the build.

#include "platform/runtime/Runtime.hpp"

#include <filesystem>

namespace mrv::test {

inline void mirrorAssets(const std::filesystem::path& storage) {
    namespace fs = std::filesystem;
    const fs::path from = Runtime::appFolder() / "assets", to = storage / "assets";
    fs::create_directories(to / "levels");
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "levels")
            fs::create_symlink(fs::canonical(entry.path()), to / entry.path().filename());
    for (const auto& level : fs::directory_iterator(from / "levels")) {
        fs::create_directories(to / "levels" / level.path().filename());
        for (const auto& file : fs::directory_iterator(level.path()))
            fs::create_symlink(fs::canonical(file.path()),
                               to / "levels" / level.path().filename() / file.path().filename());
    }
}

} // namespace mrv::test
