#pragma once
// Conditions on a fighter's weapon before it attacks, reloads or throws: ammunition, magazine and grenades of
// the selected weapon of the user's current profile. They run before the dead and spectator guard-nots of their
// rows, so each refuses when the user, profile or weapon it reads is missing, unless its rule says otherwise.

#include "game/commands/guards/player/AbstractPlayerGuards.hpp"

namespace mrv {

/// The selected weapon has ammunition left, or is a melee weapon.
class PlayerHasAmmoGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The selected weapon's magazine is empty.
class PlayerMagazineEmptyGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The magazine holds less than the weapon's capacity, and the weapon is no melee weapon.
class PlayerMagazineNotFullGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// Ammunition is left outside the magazine.
class PlayerHasAmmoForReloadGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// No profile, no selected weapon, or a selected weapon other than melee without ammunition.
class PlayerOutOfAmmoGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The room user holds grenades and is alive.
class PlayerHasGrenadesGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The player body's weapon cool-down is not running.
class PlayerNotCoolingDownGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The player body's unarmed cool-down (0.5 s) is not running.
class PlayerUnarmedNotCoolingDownGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The player body's grenade cool-down (1 s) is not running.
class PlayerGrenadeNotCoolingDownGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The player body is not reloading.
class PlayerNotReloadingGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

} // namespace mrv
