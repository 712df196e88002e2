#pragma once
// Time-limited offers: each presents one pack of the pack catalogue for a fixed count-down, with a popup, an icon
// with the time left on the profile screen and, on Android, a reminder notification at three quarters of the
// run. The offers come from the configuration in priority order; at most one runs at a time (the selection after
// each career login decides which). An offer's progress is kept per player in local storage.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class Clock;
class GlobalTimer;
class LocaleModel;
class NotificationsPlatform;

struct SpecialOfferItemModelMessage {
    /// A run starts, and again at half-time.
    static constexpr MessageType ACTIVATED{"ACTIVATED"};
    /// A stored run was restored.
    static constexpr MessageType REACTIVATED{"REACTIVATED"};
    /// The count-down reached 0; the offer is no longer available.
    static constexpr MessageType TIME_PASSED{"TIME_PASSED"};
    static constexpr MessageType RESETED{"RESETED"};
};

/// One offer object of the configuration, kept whole as its `json`.
class SpecialOfferItemSpecVo final : public AbstractVo {
public:
    explicit SpecialOfferItemSpecVo(Json json = {});

    std::optional<std::string> id;
    bool enabled = false;
    int minLevel = 0;
    /// 0: no upper bound.
    int maxLevel = 0;
    int durationSec = 0;
    bool pushNotification = false;
    std::optional<std::string> uiClass;
    std::optional<std::string> iconStyleName;
    std::optional<std::string> bannerURL;
    std::optional<std::string> pushNotificationTitleKey;
    std::optional<std::string> pushNotificationTextKey;

    /// The id, or "" when the record has none.
    std::string idText() const { return id.value_or(""); }
};

class SpecialOfferItemModel final : public AbstractSnapshotObjectModelImmutable {
public:
    explicit SpecialOfferItemModel(SpecialOfferItemSpecVo spec);
    ~SpecialOfferItemModel() override;

    // Read-only side.
    const SpecialOfferItemSpecVo& spec() const { return spec_; }
    /// Seconds left of the current run; the whole duration while waiting.
    int timeLeft() const { return timeLeft_; }
    bool isAvailable() const { return isAvailable_; }
    bool isActive() const { return isActive_; }
    double activationTime() const { return activationTime_; }
    /// {"id", "activationTime", "isAvailable", "isActive"}.
    Json snapshot() const override;

    // Writable side.
    SpecialOfferItemModel& activate();
    /// Back to waiting; cancels the scheduled reminder when `resetNotification`.
    SpecialOfferItemModel& reset(bool resetNotification);
    /// Puts `seconds` on the clock and moves the activation time to match, silently.
    SpecialOfferItemModel& setTimeLeft(int seconds);
    SpecialOfferItemModel& setSnapshot(const Json& element) override;

    /// One second of the count-down; the shared timer calls it while the offer runs.
    void tick();
    void init() override;

private:
    void stop();
    void startTicking();
    /// The timer this offer counts on, while it is still alive; null once it has gone.
    GlobalTimer* tickingTimer() const;
    void scheduleNotification();
    std::int64_t nowMs() const;

    Autowired<GlobalTimer> timer_{this, orElse()};
    Autowired<Clock> clock_{this, orElse()};
    Autowired<NotificationsPlatform> notifications_{this, orElse()};
    Autowired<LocaleModel> locale_{this, "localeModel", orElse()};

    SpecialOfferItemSpecVo spec_;
    int timeLeft_ = 0;
    bool isActive_ = false;
    bool isAvailable_ = true;
    double activationTime_ = 0;
    int alarmId_ = 0;
    // The timer the count-down is registered on. A shared timer may go before the offer at the app's end, so it
    // is watched through its owner; a timer lent by reference (no owner) is trusted to outlive the offer.
    GlobalTimer* tickingOn_ = nullptr;
    std::weak_ptr<Injectable> tickingOwner_;
    bool tickingOwned_ = false;
    bool initialised_ = false;
};

using ISpecialOfferItemModel = SpecialOfferItemModel;
using ISpecialOfferItemModelImmutable = const SpecialOfferItemModel;

class SpecialOfferListModel final : public AbstractSnapshotObjectModelImmutable {
public:
    using List = std::vector<std::shared_ptr<SpecialOfferItemModel>>;
    /// The slot of one player's progress is this prefix followed by the user's id.
    static constexpr std::string_view SLOT_PREFIX = "lq_special_offer_snapshot_";

    // Read-only side.
    const List& listImmutable() const { return list_; }
    const SpecialOfferItemModel* getItemByIdImmutable(const std::string& id) const;
    /// {"list": [the offers' snapshots in configuration order]}.
    Json snapshot() const override;

    // Writable side.
    List& list() { return list_; }
    SpecialOfferItemModel* getItemById(const std::string& id);
    /// Every offer back to waiting; reminders stay scheduled. The list then holds no player's progress.
    SpecialOfferListModel& reset();
    /// The progress of this player has been restored from local storage (an empty slot counts).
    SpecialOfferListModel& setRestoredForUser(int userId);
    /// The player whose progress the list holds since the last restore, if not reset since.
    std::optional<int> restoredForUser() const { return restoredForUser_; }
    /// Hands each element of "list" to the offer of its id; unknown ids are skipped.
    SpecialOfferListModel& setSnapshot(const Json& value) override;

    void init() override;

private:
    Autowired<Json> specialOfferItemList_{this, "specialOfferItemList"};
    List list_;
    std::optional<int> restoredForUser_;
};

using ISpecialOfferListModel = SpecialOfferListModel;
using ISpecialOfferListModelImmutable = const SpecialOfferListModel;

} // namespace mrv
