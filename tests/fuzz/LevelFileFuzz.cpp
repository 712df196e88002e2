// Feeds arbitrary level files to the game's level loader: each input becomes the physics file of practice map 1
// in a copy of the application folder, and the map is entered through the lobby as a player enters it. The level
// is then built, played for a while and left, or refused and reported; nothing may crash, raise an uncaught error
// or leave the game short of its lobby.

#include "FuzzGame.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// A folder that mirrors `from` by links, its level folders as real folders of links, so that one level's file
/// can be replaced without touching the build.
fs::path mirrorAppFolder(const fs::path& from) {
    const fs::path to = fs::temp_directory_path() / ("mrv-fuzz-level-" + std::to_string(::getpid()));
    fs::remove_all(to);
    auto mirror = [](const fs::path& source, const fs::path& target, const auto& expand) -> void {
        fs::create_directories(target);
        for (const auto& entry : fs::directory_iterator(source)) {
            const fs::path name = entry.path().filename();
            if (!expand(entry.path())) fs::create_symlink(fs::absolute(entry.path()), target / name);
        }
    };
    const fs::path levels = from / "assets/levels";
    mirror(from, to, [&](const fs::path& p) { return p == from / "assets"; });
    mirror(from / "assets", to / "assets", [&](const fs::path& p) { return p == levels; });
    for (const auto& level : fs::directory_iterator(levels))
        mirror(level.path(), to / "assets/levels" / level.path().filename(), [](const fs::path&) { return false; });
    return to;
}

const fs::path& appFolder() {
    static const fs::path folder = mirrorAppFolder(mrv::fuzz::builtAppFolder());
    return folder;
}

mrv::fuzz::FuzzGame& game() {
    static mrv::fuzz::FuzzGame* session = new mrv::fuzz::FuzzGame(appFolder());
    return *session;
}

/// The physics file of practice map 1 in the mirrored folder.
const fs::path& levelFile() {
    static const fs::path file = [] {
        auto spec = game().driver().game().contextFactory().get<mrv::IGameItemsSpecModel>()->getMapSpecById(
            1, mrv::Mod::ARENA_SP);
        if (!spec) {
            std::fprintf(stderr, "The catalogue has no practice map 1\n");
            std::exit(2);
        }
        return appFolder() / "assets/levels" / spec->resourceId() / "phys.json";
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mrv::fuzz::FuzzGame& session = game();
    mrv::test::GameRoad& road = session.road();
    if (road.running() && !road.leaveRound()) {
        std::fprintf(stderr, "The last level could not be left\n");
        std::abort();
    }
    road.closePopups();
    if (!road.backToMainMenu()) road.showLobby(mrv::LobbyState::MAIN_MENU);
    {
        const fs::path file = levelFile();
        fs::remove(file);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    session.heard.clear();
    road.enterPractice(1, 0);
    const bool settled = road.waitFor(
        [&] { return road.running() || session.logged("The level cannot be loaded") || session.logged("is refused"); },
        30);
    if (!settled) {
        std::fprintf(stderr, "The level neither ran nor was refused\n");
        std::abort();
    }
    if (road.running()) session.driver().advance(3);
    return 0;
}
