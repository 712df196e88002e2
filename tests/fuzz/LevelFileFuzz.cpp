// Feeds arbitrary level files to the game's world build, as a persistent harness: the whole game is made once a
// process and taken into practice map 1 from the lobby, and each input then touches only what a level file
// reaches. It is read as the level loader reads its physics file (the asset manager's reader, refused where the
// loader refuses it), built into the running round's world by the game context's own world build commands in the
// order the filled room builds them, with the props and joints the start of a game adds, stepped by the world
// update of ten frames of play, and torn down by the world's clear of leaving a map. Nothing may crash or raise an
// error other than the refusal the game answers by taking the player back to the lobby, or a prop's
// cinematic's failure on a way point that is no place and time.
//
// What no level file changes stays for the whole process as the game's wiring made it on entry: the catalogue and
// the map's record, the room and its fighters as the in-process server filled it, the factories and their pools,
// the world model and its space. The world the entry built from the shipped level is torn down before the first
// input, so that each input starts from an empty world and a finding replays alone as the first input of a fresh
// process. The game's frames do not run between inputs: the props' views are made for each level's props, but no
// view is moved or drawn, the fighters' views stay with the entry's fighters, and the terrain's art, the bots'
// brains and the loader's reading of the level's other files are not reached (the level_file_road target goes
// the whole road from the lobby, at about a twentieth of this one's pace). The inputs are changed as the
// level files' mutator changes them, and one that the mutator wrote is taken as the level it kept rather than read
// again: the reader gives that very level for its text, so that a finding replays from its bytes alone.

#include "FuzzGame.hpp"
#include "LevelFileMutator.hpp"

#include "game/commands/game/initializers/WorldBuildCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/mediators/world/WorldView.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/AssetManager.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

mrv::fuzz::FuzzGame& game() {
    static mrv::fuzz::FuzzGame* session = new mrv::fuzz::FuzzGame();
    return *session;
}

/// The round's game context, entered once.
mrv::GameContext& context() {
    mrv::GameContext* context = game().road().game();
    if (!context || !context->running()) {
        std::fprintf(stderr, "The practice round is no longer running\n");
        std::abort();
    }
    return *context;
}

mrv::WorldPhysicsModel& world() { return *context().ownFactory().get<mrv::IWorldPhysicsModel>(); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace mrv;
    fuzz::FuzzGame& session = game();
    if (!session.enterRound()) {
        std::fprintf(stderr, "The practice round never started\n");
        std::exit(2);
    }
    // The practice bots join the room a little after the entry; their fighters are built with every level.
    session.driver().advance(WorldView::createBotDelay + 1);
    world().clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    // Read as the asset manager reads the level's physics file, and refused where the level loader refuses it; a
    // text that the mutator wrote is the text of the level it kept, which that reading would give again.
    std::optional<Json> level;
    if (const Json* written = fuzz::writtenLevel({reinterpret_cast<const char*>(data), size}))
        level = *written;
    else
        level = AssetManager::jsonOf({data, size});
    if (!level || !level->is_object()) return 0;
    GameContext& round = context();
    round.ownFactory().mapToValue(typeKey<JsonKind>(), std::move(*level), "levelPhysJson");
    // A level whose world or props cannot be built is refused, as the game refuses it, back in the lobby.
    try {
        for (TypeKey command : {classKey<CreateLevelPointsCommand>(), classKey<CreateGroundBodyCommand>(),
                                classKey<CreateItemShapeListCommand>(), classKey<AddGroundBodyToPhysicsSpaceCommand>(),
                                classKey<CreateExplosiveBodyListCommand>(), classKey<CreateUserBodyModelListCommand>(),
                                classKey<CreateRoutesCommand>(), classKey<CreateInteractiveBodiesCommand>(),
                                classKey<CreateJointsCommand>()})
            round.executeCommand(command);
    } catch (const std::exception&) {
        world().clear();
        return 0;
    }
    // Ten frames of play at the map's frame rate, each one world update. A prop's cinematic whose way point is no
    // place and time fails as the game fails it: the error takes the game's road of uncaught errors (an alert whose
    // OK ends the game), which is no finding.
    test::GameDriver& driver = game().driver();
    try {
        for (int frame = 0; frame < 10; ++frame) {
            driver.time().advanceUs(1000000 / GameContext::MAP_FRAME_RATE);
            round.executeCommand(classKey<UpdateWorldCommand>());
        }
    } catch (const std::invalid_argument& error) {
        if (std::string_view(error.what()).find("A cinematic way point needs a number") == std::string_view::npos)
            throw;
    }
    world().clear();
    return 0;
}
