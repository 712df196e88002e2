#pragma once
// Completes a received or stored user record from the catalogue before it is read: the record lists only what a
// profile owns and the missions with a reward, while the profile keeps a model for every catalogue item and
// mission and the achievements screen lists every achievement. Missing records are appended in place.

#include "platform/data/Json.hpp"

namespace mrv {

class GameItemsSpecModel;

class PopulateUserUtils {
public:
    /// Appends {"achievementId": id} for every catalogue achievement the user record lacks.
    static void populateWithAchievements(Json& user, const GameItemsSpecModel& catalogue);
    /// Appends a bare record for every catalogue mission, weapon, skin, armour and artifact the profile record
    /// lacks; with `markExistingAsEquipped` the weapons, skins and armours it lists become equipped. A null record
    /// is left as it is. Returns the record.
    static Json* populateWithMissingItems(Json* profile, const GameItemsSpecModel& catalogue,
                                          bool markExistingAsEquipped = false);
};

} // namespace mrv
