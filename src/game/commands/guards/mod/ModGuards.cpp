/*
 * Finds the selected mode in one place and leaves each subclass a single question about it.
 */
#include "game/commands/guards/mod/ModGuards.hpp"

#include "game/enums/Mod.hpp"
#include "game/models/room/WorldRoomModel.hpp"

namespace mrv {

bool AbstractModCheckingGuards::allows() const {
    // The room is no fallback for an empty choice: with an app model present, its null mode
    // already means refusal.
    const Mod* mod = appModel ? appModel->selectedMod() : worldRoomModel ? worldRoomModel->selectedMod() : nullptr;
    return mod && test(*mod);
}

bool SelectedGameModIsSingleGuards::test(const Mod& mod) const { return mod.isSingle(); }

bool SelectedGameModIsArenaGuards::test(const Mod& mod) const { return mod.isArena(); }

bool SelectedGameModIsCareerGuards::test(const Mod& mod) const { return mod.isCareer(); }

bool SelectedGameModIsOnlineGuards::test(const Mod& mod) const { return mod.isOnline(); }

} // namespace mrv
