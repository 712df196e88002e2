/*
 * Ties the ALIAS constant of each listed guard to its class, so a further guard for level scripts
 * needs its own row here, and changing an ALIAS leaves scripts with the old name unmatched.
 */
#include "game/commands/guards/GuardClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/commands/guards/cinematic/CinematicGuards.hpp"
#include "game/commands/guards/room/RoomGuards.hpp"

namespace mrv {

void registerGuardClasses(ClassRegistry& r) {
    r.alias<CheckTotalUserCountGuards>(CheckTotalUserCountGuards::ALIAS);
    r.alias<CheckAliveUserCountGuards>(CheckAliveUserCountGuards::ALIAS);
    r.alias<CheckInteractedShapeIdGuards>(CheckInteractedShapeIdGuards::ALIAS);
    r.alias<CheckPlayerEquippedWeaponCountGuards>(CheckPlayerEquippedWeaponCountGuards::ALIAS);
    r.alias<CinematicNotExitsMapOnCompleteGuards>(CinematicNotExitsMapOnCompleteGuards::ALIAS);
}

} // namespace mrv
