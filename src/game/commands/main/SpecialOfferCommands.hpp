#pragma once
// The time-limited offers' part of the login road: restoring a player's progress, saving it, the selection that
// keeps at most one offer running, and the reset of a closed connection. Progress is saved only for the player
// it was restored for, so that a disconnect before any restore, or after a reset, cannot wipe a stored run.

#include "devkit/save/SaveModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/user/UserModel.hpp"

#include <string>

namespace mrv {

class Runtime;

/// The storage slot of one player's offers.
std::string specialOfferSlot(int userId);

class LoadSpecialOffersSnapshotCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ISpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

class SaveSpecialOffersSnapshotCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ISpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<IUserModel> userModel{this, orElse()};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

/// Every offer back to waiting (a closed connection); reminders stay scheduled.
class ResetSpecialOffersCommand final : public AbstractAppCommand {
public:
    void execute() override {
        if (specialOfferListModel) specialOfferListModel->reset();
    }

private:
    Autowired<ISpecialOfferListModel> specialOfferListModel{this, orElse()};
};

/// Forgets the player's stored offers and closes the app, so that the next run starts them afresh.
class DebugClearSpecialOffersCacheCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "clear_offers_cache";
    static constexpr std::string_view DESCRIPTION = "Clear special offers cache and shut down. Params: none;";
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel"};
    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};
};

/// Leaves every running offer one minute, to see its last moments.
class DebugSetActiveSpecialOffersLowTimeLeftCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "offers_low_time";
    static constexpr std::string_view DESCRIPTION = "Set low time left to active special offers. Params: none;";
    static constexpr int SECONDS_LEFT = 60;
    void execute() override;

private:
    Autowired<ISpecialOfferListModel> specialOfferListModel{this, orElse()};
};

/// Keeps or replaces the running offer, or starts the first one the player may have, by the current profile.
class UpdateSpecialOffersCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "special_offers_update";
    static constexpr std::string_view DESCRIPTION = "Updates special offers according user level. Params: none";
    void execute() override;

private:
    Autowired<ISpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<IPaymentsConfigModel> paymentsConfigModel{this, orElse()};
    Autowired<IUserModel> userModel{this};
};

} // namespace mrv
