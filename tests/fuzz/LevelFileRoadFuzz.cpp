// Feeds arbitrary level files to the game's level loader: each input becomes the physics file of practice map 1
// in the storage folder's copy of the assets (the one a downloaded asset update puts there, which the game then
// reads in place of its own), and the map is entered from the lobby. The level is then built, played for a quarter
// of a second and left, or refused and reported; nothing may crash, raise an uncaught error or leave the game short
// of its lobby.
//
// The game stays up from one input to the next. The first entry goes through the lobby's screens as a player
// goes; each input then leaves the last round, puts its level in place of the last one and enters again with the
// map selection's play: a file that reads as a level is built into the world from the level's files the game
// kept (its art bundle, background and sounds, which no input changes, are read once); any other is read by the
// game's loader, with the rest of the level's files, and refused. A finding still replays alone, as the first
// input of a fresh process.
//
// The level file target (level_file) builds the world from each input in a round entered once, at about eight
// times this one's pace; this one goes the whole road a player's level goes, and reaches what that one does not: the
// loader's reading of the level's files and its refusal, the return to the lobby and its alert, and the round's
// frames over the built world (the fighters' and the props' views, the terrain's art, the bots). The inputs are
// changed as the level files' mutator changes them.

#include "FuzzGame.hpp"
#include "LevelFileMutator.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/data/Json.hpp"
#include "support/StorageAssets.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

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
    // A refused level is already on its way back to the lobby, as the game takes it there: waited for rather than
    // left a second time, which would bring the lobby up once more.
    const bool refused = road.app()->currentMapId() == 0;
    if (!(refused ? session.waitFor([&] { return road.inLobby(); }) : session.toLobby())) {
        std::fprintf(stderr, "The last level could not be left\n");
        std::abort();
    }
    // An alert is a pop-up: with none up, the display tree is not searched for its button.
    if (PopUpManager::shared().hasVisiblePopUp()) session.closeAlerts();
    // The game keeps a level's files for its next entry into the same map, which would hide every later input. A
    // file that reads as a level (a JSON object, as the game's loader reads it) takes the place of what the game
    // took from the last one, and the next entry builds its world from it, with the art bundle, background and
    // sounds the game read once, which no input changes; any other file goes as a failed load drops the level,
    // and the game reads every file of it again and refuses it.
    if (GameContext* context = road.game()) {
        if (const GameResourcesModel* level = context->levelResourcesModel(); level && !level->isDisposed()) {
            std::optional<Json> read = parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
            if (read && read->is_object())
                context->ownFactory().mapToValue(typeKey<JsonKind>(), std::move(*read), "levelPhysJson");
            else
                context->removeModel(*level, true);
        }
    }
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
    // A level's faults show in building its world and props and in the physics' first steps. Replayed from the
    // same inputs, four frames of play reach as much of the code as ten, twenty or forty (a second) do, and none
    // reaches more, where no frame at all misses some 8 % of it: ten leave a margin, at a quarter of what forty cost.
    if (road.running()) session.driver().advance(0.25);
    return 0;
}
