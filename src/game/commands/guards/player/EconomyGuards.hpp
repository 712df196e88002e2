#pragma once
// The lobby's economy conditions: money, weapon slots, selling, the last weapon, skill points, lowering a
// skill, contests and the game-services sign-in. Each refusal opens an alert that says why, some with a way
// on (the shop, the sign-in).

#include "game/commands/guards/AbstractAlertGuards.hpp"

namespace mrv {

class GameItemsSpecModel;
class GameServicesModel;
class ProfileModel;
class UserModel;

/// Base of the guards on the account's user and its current profile.
class AbstractUserAlertGuards : public AbstractAlertGuards {
protected:
    /// Null while the user has no profile.
    const ProfileModel* profile() const;
    Autowired<UserModel> userModel{this};
};

/// Silver and gold both cover "priceSilver" and "priceGold" (a sale's negative prices always pass); otherwise
/// the alert leads to the silver shop when the silver is short, else to the gold shop.
class PlayerHasEnoughMoneyGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<int> priceSilver{this, "priceSilver", orElse(0)};
    Autowired<int> priceGold{this, "priceGold", orElse(0)};
};

/// Contests open at level 5.
class PlayerLevelAllowsContestGuards final : public AbstractUserAlertGuards {
public:
    static constexpr int MIN_CONTEST_LEVEL = 5;
    bool allows() const override;
};

/// The catalogue weapon "itemId" may be sold.
class PlayerCanSellWeaponGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<int> itemId{this, "itemId"};
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
};

class PlayerHasFreeWeaponSlotsGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;
};

/// More than one weapon is equipped.
class IsNotLastPlayerEquippedWeaponGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;
};

/// More than one weapon is rented.
class IsNotLastPlayerInventoryWeaponGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;
};

/// The weapon "itemId" is no melee weapon.
class IsNotMeleeWeaponsGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<int> itemId{this, "itemId"};
};

class HasSkillPointsGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;
};

/// No equipped weapon needs the skill "skillId" at its present value; the alert names those that do.
class WeaponsAllowToDecreaseSkillGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<int> skillId{this, "skillId"};
};

/// No equipped armour needs the skill "skillId" at its present value.
class ArmorsAllowToDecreaseSkillGuards final : public AbstractUserAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<int> skillId{this, "skillId"};
};

/// Signed in to the game services; otherwise the alert's OK locks the app and starts the sign-in.
class GooglePlayServicesSignInGuards final : public AbstractAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<std::string> signInTitle{this, "signInTitle"};
    Autowired<std::string> signInText{this, "signInText"};
    Autowired<GameServicesModel> gameServicesModel{this};
};

} // namespace mrv
