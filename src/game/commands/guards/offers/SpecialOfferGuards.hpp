#pragma once
// Conditions on the time-limited offers.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

/// The offers hold the stored progress of the player who is logged in: only then may the selection start or end
/// one, since what it changes is saved under that player.
class SpecialOffersAreRestoredGuards final : public AbstractAppGuards {
public:
    bool allows() const override {
        if (!offers) return false;
        const std::optional<int> owner = offers->restoredForUser();
        return owner && *owner == userModel->id();
    }

private:
    Autowired<ISpecialOfferListModelImmutable> offers{this, orElse()};
    Autowired<IUserModelImmutable> userModel{this};
};

} // namespace mrv
