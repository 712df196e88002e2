// Lookups of the app-wide enumerations.

#include "core/common/EnumError.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

// The registry is built on the first call and then shared. It holds pointers to the constants
// themselves, so a lookup returns the same object that code names directly, and a mod left out of
// this list could not be found by id.
const EnumRegistry<Mod>& Mod::all() {
    static const EnumRegistry<Mod> registry{&ARENA_SP, &ARENA_MP, &CAREER, &SINGLE};
    return registry;
}

const Mod& Mod::fromId(std::int32_t id) {
    if (const Mod* mod = all().findById(id)) return *mod;
    // Must not return, since control would otherwise run off the end of a function that returns a
    // reference.
    throwInvalidEnumId(id);
}

const EnumRegistry<GameType>& GameType::all() {
    static const EnumRegistry<GameType> registry{&MISSION, &DEATHMATCH, &TEAM_DEATHMATCH, &CAPTURE_THE_FLAG,
                                                 &ELIMINATION};
    return registry;
}

const GameType& GameType::fromId(std::int32_t id) {
    if (const GameType* type = all().findById(id)) return *type;
    throwInvalidEnumId(id);
}

const EnumRegistry<Team>& Team::all() {
    static const EnumRegistry<Team> registry{&NOT_SPECIFIED, &BLUE, &RED};
    return registry;
}

// An unknown id is logged and comes back as null instead of throwing as the mod and game type
// lookups do, so the caller has to test the result.
const Team* Team::fromId(std::int32_t id) {
    const Team* team = all().findById(id);
    if (!team) logd("Team", "Invalid enum id: {}", id);
    return team;
}

} // namespace mrv
