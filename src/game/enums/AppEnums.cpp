// Lookups of the app-wide enumerations.

#include "core/common/EnumLookup.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

const Mod& Mod::fromId(std::int32_t id) {
    static constexpr const Mod* values[] = {&ARENA_SP, &ARENA_MP, &CAREER, &SINGLE};
    if (const Mod* mod = findEnumById<Mod>(values, id)) return *mod;
    throwInvalidEnumId(id);
}

const GameType& GameType::fromId(std::int32_t id) {
    static constexpr const GameType* values[] = {&MISSION, &DEATHMATCH, &TEAM_DEATHMATCH, &CAPTURE_THE_FLAG,
                                                 &ELIMINATION};
    if (const GameType* type = findEnumById<GameType>(values, id)) return *type;
    throwInvalidEnumId(id);
}

const Team* Team::fromId(std::int32_t id) {
    static constexpr const Team* values[] = {&NOT_SPECIFIED, &BLUE, &RED};
    const Team* team = findEnumById<Team>(values, id);
    if (!team) logd("Team", "Invalid enum id: {}", id);
    return team;
}

} // namespace mrv
