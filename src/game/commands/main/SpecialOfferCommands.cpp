/*
 * Carries a player's special offers between the offer list and that player's own storage slot, and
 * picks which offer runs. Loading marks the list with the user id it was restored for, and saving
 * writes only while that mark matches the current user. The update pass walks the list once in
 * order, resets running offers that no longer fit, and starts at most one new offer after the
 * walk.
 */
#include "game/commands/main/SpecialOfferCommands.hpp"

#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

std::string specialOfferSlot(int userId) {
    return std::string(SpecialOfferListModel::SLOT_PREFIX) + std::to_string(userId);
}

void DebugClearSpecialOffersCacheCommand::execute() {
    // A null Json is not an object, so the next load takes the slot as holding no progress. It is
    // stored before the app is told to quit.
    localSaveModel->save(specialOfferSlot(userModel->id()), Json());
    if (nativeStage) nativeStage->quit(0);
}

void DebugSetActiveSpecialOffersLowTimeLeftCommand::execute() {
    if (!specialOfferListModel) return;
    // A copy: changing an offer's time saves the list, which may be walked meanwhile.
    const SpecialOfferListModel::List offers = specialOfferListModel->list();
    for (const auto& offer : offers)
        if (offer->isActive()) offer->setTimeLeft(SECONDS_LEFT);
}

void LoadSpecialOffersSnapshotCommand::execute() {
    if (!specialOfferListModel || !localSaveModel) return;
    const int userId = userModel->id();
    localSaveModel->load(specialOfferSlot(userId));
    // A copy: restoring an offer saves the list again, which reuses the save model.
    const Json stored = localSaveModel->snapshot();
    // The mark is set before the snapshot is restored, since restoring saves the list and
    // SaveSpecialOffersSnapshotCommand refuses without it. It is set with nothing stored too, so a
    // new player's progress can be saved.
    specialOfferListModel->setRestoredForUser(userId);
    if (stored.is_object()) {
        specialOfferListModel->setSnapshot(stored);
        logd("LoadSpecialOffersSnapshotCommand", "Special offer snapshot loaded!");
    } else {
        logd("LoadSpecialOffersSnapshotCommand", "There are no special offers progress...");
    }
}

void SaveSpecialOffersSnapshotCommand::execute() {
    if (!localSaveModel) return logcmd("SaveSpecialOffersSnapshotCommand", "ISaveModel is null. Cannot save...");
    if (!specialOfferListModel)
        return logcmd("SaveSpecialOffersSnapshotCommand", "ISpecialOfferListModel is null. Cannot save...");
    if (!userModel) return;
    const std::optional<int> owner = specialOfferListModel->restoredForUser();
    if (!owner || *owner != userModel->id()) {
        logd("SaveSpecialOffersSnapshotCommand", "The offers hold no restored progress of this player; not saved");
        return;
    }
    localSaveModel->save(specialOfferSlot(*owner), specialOfferListModel->snapshot());
}

namespace {

// An id of 0 means the pack has no item of that kind. One item the player already has is enough to
// count the whole pack as owned.
bool owns(const ProfileModel& profile, const PaymentProductModel& pack) {
    // Owned for good or for some days more: either way the pack would sell the player what they have.
    auto rented = [](const ProfileBusinessDataItemModel* item) { return item && item->isRented(); };
    return (pack.weaponId() != 0 && rented(profile.getWeaponByIdImmutable(pack.weaponId()))) ||
           (pack.skinId() != 0 && rented(profile.getSkinByIdImmutable(pack.skinId()))) ||
           (pack.armorId() != 0 && rented(profile.getArmorByIdImmutable(pack.armorId()))) ||
           (pack.artifactId() != 0 && rented(profile.getArtifactByIdImmutable(pack.artifactId())));
}

} // namespace

void UpdateSpecialOffersCommand::execute() {
    if (!specialOfferListModel || !paymentsConfigModel) return;
    const ProfileModel* profile = userModel->currentProfileImmutable();
    if (!profile) return;
    const int level = profile->level();
    bool settled = false;
    SpecialOfferItemModel* candidate = nullptr;
    // A copy of the list: resetting and starting run listeners.
    const SpecialOfferListModel::List offers = specialOfferListModel->list();
    for (const auto& offer : offers) {
        const SpecialOfferItemSpecVo& spec = offer->spec();
        const PaymentProductModel& pack = paymentsConfigModel->getPaymentProductById(spec.idText());
        const bool owned = owns(*profile, pack);
        if (offer->isActive() && (owned || settled)) {
            offer->reset(true);
            continue;
        }
        if (settled) continue;
        // A running offer met first stays whatever the player's level is now; the level range is
        // checked only for starting one.
        if (offer->isActive()) {
            settled = true;
            candidate = nullptr;
            continue;
        }
        // minLevel is included and maxLevel is not: 5 and 10 admit levels 5 to 9, and a maxLevel
        // of 0 sets no upper bound.
        if (spec.enabled && !owned && spec.minLevel <= level && (level < spec.maxLevel || spec.maxLevel == 0) &&
            offer->isAvailable()) {
            settled = true;
            candidate = offer.get();
        }
    }
    // Started only after the walk, so that running offers further down are reset first. If A is
    // eligible and B after it is running, A becomes the candidate, B is reset, then A starts.
    if (candidate) candidate->activate();
}

} // namespace mrv
