/*
 * Enters the match flow's classes into the class registry under dotted string names, so that data
 * can name a class as text. Commands and level extensions also get their own ALIAS as a second
 * key; the game context has its full name alone.
 */
#include "game/contexts/game/MatchClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/cinematic/CinematicCommands.hpp"
#include "game/commands/game/video/VideoCommands.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/levelExtensions/TutorialExtension.hpp"
#include "game/levelExtensions/missions/MissionLevelExtension.hpp"

namespace mrv {

void registerMatchClasses(ClassRegistry& r) {
    constexpr std::string_view p = "com.tarvo.mrv.commands.";
    // Joins the command prefix to a path: "game.video.PlayVideoCommand" becomes
    // "com.tarvo.mrv.commands.game.video.PlayVideoCommand". The other packages are written out in
    // full.
    auto name = [&](std::string_view path) { return std::string(p) + std::string(path); };
    r.add<GameContext>("com.tarvo.mrv.contexts.game.GameContext");
    r.add<GotoLobbyCommand>(name("common.GotoLobbyCommand"));
    r.alias<GotoLobbyCommand>(GotoLobbyCommand::ALIAS);
    r.add<PlayCinematicCommand>(name("game.cinematic.PlayCinematicCommand"));
    r.alias<PlayCinematicCommand>(PlayCinematicCommand::ALIAS);
    r.add<PlayVideoCommand>(name("game.video.PlayVideoCommand"));
    r.alias<PlayVideoCommand>(PlayVideoCommand::ALIAS);
    r.add<StopVideoCommand>(name("game.video.StopVideoCommand"));
    r.alias<StopVideoCommand>(StopVideoCommand::ALIAS);
    r.add<MissionLevelExtension>("com.tarvo.mrv.levelExtensions.missions.MissionLevelExtension");
    r.alias<MissionLevelExtension>(MissionLevelExtension::ALIAS);
    r.add<TutorialExtension>("com.tarvo.mrv.levelExtensions.TutorialExtension");
    r.alias<TutorialExtension>(TutorialExtension::ALIAS);
}

} // namespace mrv
