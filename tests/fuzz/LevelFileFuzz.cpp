// Feeds arbitrary level files to the game's level loader: each input becomes the physics file of practice map 1
// in the storage folder's copy of the assets (the one a downloaded asset update puts there, which the game then
// reads in place of its own), and the map is entered from the lobby. The level is then built, played for a second
// and left, or refused and reported; nothing may crash, raise an uncaught error or leave the game short of its
// lobby.
//
// The game stays up from one input to the next. The first entry goes through the lobby's screens as a player
// goes; each input then leaves the last round, drops the level's loaded files (which the game keeps for the next
// entry into the same map, and which would hide every later input) and enters again with the map selection's play.
// Only the level is read anew; a finding still replays alone, as the first input of a fresh process.

#include "FuzzGame.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "support/StorageAssets.hpp"

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace {

namespace fs = std::filesystem;

mrv::fuzz::FuzzGame& game() {
    static mrv::fuzz::FuzzGame* session = new mrv::fuzz::FuzzGame(mrv::test::mirrorAssets);
    return *session;
}

/// The physics file of practice map 1 in the storage folder's assets.
const fs::path& levelFile() {
    static const fs::path file = [] {
        auto spec = game().driver().game().contextFactory().get<mrv::IGameItemsSpecModel>()->getMapSpecById(
            1, mrv::Mod::ARENA_SP);
        if (!spec) {
            std::fprintf(stderr, "The catalogue has no practice map 1\n");
            std::exit(2);
        }
        if (!game().road().app()->loadAssetsFromStorage()) {
            std::fprintf(stderr, "The game does not read the storage folder's assets\n");
            std::exit(2);
        }
        return game().driver().runtime().storage().folder() / "assets/levels" / spec->resourceId() / "phys.json";
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)levelFile();
    if (!game().enterRound()) {
        std::fprintf(stderr, "The practice round never started\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    fuzz::FuzzGame& session = game();
    test::GameRoad& road = session.road();
    if (!session.toLobby()) {
        std::fprintf(stderr, "The last level could not be left\n");
        std::abort();
    }
    session.closeAlerts();
    // The level's files, kept by the game for its next entry into the same map, go as a failed load drops them.
    if (GameContext* context = road.game())
        if (const GameResourcesModel* level = context->levelResourcesModel(); level && !level->isDisposed())
            context->removeModel(*level, true);
    {
        const fs::path file = levelFile();
        fs::remove(file);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    session.heard.clear();
    session.playAgain();
    const bool settled = session.waitFor(
        [&] {
            return road.running() || session.logged("The level cannot be loaded") || session.logged("is refused") ||
                   session.logged("The map cannot be played");
        },
        30);
    if (!settled) {
        std::fprintf(stderr, "The level neither ran nor was refused\n");
        std::abort();
    }
    // A level's faults show in building its world and props and in the physics' first steps; a second of play
    // (forty frames) goes well past those, where the build costs more than every second played after it.
    if (road.running()) session.driver().advance(1);
    return 0;
}
