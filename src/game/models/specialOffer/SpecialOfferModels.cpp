/*
 * Builds the offers from configuration and runs their count-downs. Activation records the
 * wall-clock start and registers tick() on the shared timer; each tick takes off one second until
 * the offer expires. A snapshot stores the start time rather than the seconds left, so a restored
 * run also accounts for time spent with the app closed. The list creates the offers in init(),
 * which must come before setSnapshot(), because stored progress is matched to existing offers by
 * id.
 */
#include "game/models/specialOffer/SpecialOfferModels.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/phone/Notifications.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"

#include <chrono>
#include <cmath>

namespace mrv {

namespace {

// A missing key and a value that is not text both give nullopt, which keeps "not configured"
// distinct from an empty text.
std::optional<std::string> text(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

/// The notification id that every offer's reminder uses: a new reminder replaces the old one.
constexpr int kNotificationId = 1;

} // namespace

SpecialOfferItemSpecVo::SpecialOfferItemSpecVo(Json json)
    : AbstractVo(std::move(json)) {
    // The parameter has been moved from and hides the accessor of the same name, so the record is
    // read through this->json().
    const Json& j = this->json();
    JsonReader in = reader();
    id = text(j, "id");
    enabled = in.boolean("enabled");
    minLevel = in.int32("minLevel");
    maxLevel = in.int32("maxLevel");
    durationSec = in.int32("durationSec");
    pushNotification = in.boolean("pushNotification");
    uiClass = text(j, "uiClass");
    iconStyleName = text(j, "iconStyleName");
    bannerURL = text(j, "bannerURL");
    pushNotificationTitleKey = text(j, "pushNotificationTitleKey");
    pushNotificationTextKey = text(j, "pushNotificationTextKey");
}

// The duration is read from spec_, not from the moved parameter; this relies on spec_ being
// declared before timeLeft_.
SpecialOfferItemModel::SpecialOfferItemModel(SpecialOfferItemSpecVo spec)
    : spec_(std::move(spec))
    , timeLeft_(spec_.durationSec) {}

// The registered callback captures this, so it must be removed before the object goes.
SpecialOfferItemModel::~SpecialOfferItemModel() {
    if (GlobalTimer* timer = tickingTimer()) timer->remove(this);
}

// Null when no count-down is registered or when the timer's owner has expired. A timer without an
// owner is returned as it is.
GlobalTimer* SpecialOfferItemModel::tickingTimer() const {
    if (!tickingOn_ || (tickingOwned_ && tickingOwner_.expired())) return nullptr;
    return tickingOn_;
}

void SpecialOfferItemModel::startTicking() {
    GlobalTimer* timer = timer_.get();
    if (!timer) return;
    timer->add(this, [this] { tick(); });
    tickingOn_ = timer;
    tickingOwner_ = timer->weak_from_this();
    // An empty weak pointer reports expired() just like one whose object has gone; this flag tells
    // the two apart.
    tickingOwned_ = !tickingOwner_.expired();
}

void SpecialOfferItemModel::init() {
    AbstractSnapshotObjectModelImmutable::init();
    // A repeated init() must not put the full duration back on a running offer.
    if (initialised_) return;
    initialised_ = true;
    timeLeft_ = spec_.durationSec;
}

std::int64_t SpecialOfferItemModel::nowMs() const {
    if (Clock* clock = clock_.get()) return clock->wallMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The activation time is set before the reminder is scheduled, because the due time is counted
// from it.
SpecialOfferItemModel& SpecialOfferItemModel::activate() {
    timeLeft_ = spec_.durationSec;
    isActive_ = true;
    activationTime_ = double(nowMs());
    startTicking();
    if (PlatformUtils::isAndroid() && spec_.pushNotification) scheduleNotification();
    dispatchMessage(SpecialOfferItemModelMessage::ACTIVATED, {}, true);
    return *this;
}

void SpecialOfferItemModel::scheduleNotification() {
    NotificationsPlatform* service = notifications_.get();
    if (!service) {
        logd("SpecialOfferItemModel", "Cannot initialize local notification");
        return;
    }
    auto localized = [this](const std::optional<std::string>& key, const char* fallback) {
        // The fallback text serves three cases: no key configured, no locale model, or an empty
        // translation.
        if (key && locale_.get()) {
            std::string value = locale_->get(*key);
            if (!value.empty()) return value;
        }
        return std::string(fallback);
    };
    // The offer's own channel, named and described by its id.
    const NotificationChannel channel{spec_.idText(), spec_.idText(), spec_.idText()};
    LocalNotification n;
    n.id = kNotificationId;
    n.vibrate = true;
    n.channelId = channel.id;
    n.title = localized(spec_.pushNotificationTitleKey, "Hurry up!");
    n.body = localized(spec_.pushNotificationTextKey, "Don't miss special offer!");
    // Due when three quarters of the run have passed, counted from the activation time.
    const double due = activationTime_ + 0.75 * double(spec_.durationSec) * 1000.0;
    // With a duration of 3600 seconds the reminder is due 2700 seconds after activation, so the
    // delay is 2,700,000 ms less the time already passed. A due time in the past gives 0.
    n.delayMs = std::max<std::int64_t>(0, toInt64(due) - nowMs());
    try {
        service->registerChannel(channel);
        if (service->schedule(n))
            alarmId_ = kNotificationId;
        else
            logd("SpecialOfferItemModel", "Cannot initialize local notification");
    } catch (const std::exception&) {
        // A failing notification service is only logged, so activate() goes on to send ACTIVATED.
        logd("SpecialOfferItemModel", "Cannot initialize local notification");
    }
}

void SpecialOfferItemModel::stop() {
    if (GlobalTimer* timer = tickingTimer()) timer->remove(this);
    // Forgetting the timer keeps the destructor or a second stop() from removing the callback
    // again.
    tickingOn_ = nullptr;
    tickingOwner_.reset();
    tickingOwned_ = false;
    isActive_ = false;
    timeLeft_ = 0;
}

void SpecialOfferItemModel::tick() {
    // Compared before the subtraction: a restored time left may sit at the bottom of the int range.
    if (timeLeft_ <= 1) {
        timeLeft_ = 0;
        isAvailable_ = false;
        // Stopping comes before the message, so a listener that activates the offer again does not
        // have its new run cancelled here.
        stop();
        dispatchMessage(SpecialOfferItemModelMessage::TIME_PASSED, {}, true);
        return;
    }
    timeLeft_ -= 1;
    // For 3600 seconds this second ACTIVATED goes out when 1800 are left.
    if (timeLeft_ == roundHalfUp(spec_.durationSec / 2.0))
        dispatchMessage(SpecialOfferItemModelMessage::ACTIVATED, {}, true);
}

SpecialOfferItemModel& SpecialOfferItemModel::reset(bool resetNotification) {
    stop();
    if (resetNotification && alarmId_ != 0) {
        try {
            if (NotificationsPlatform* service = notifications_.get()) service->cancel(alarmId_);
        } catch (const std::exception&) {
            logd("SpecialOfferItemModel", "Cannot unset local notification");
        }
        // Cleared even when cancelling threw, so a later reset does not try the same reminder
        // again.
        alarmId_ = 0;
    }
    isActive_ = false;
    isAvailable_ = true;
    // Must follow stop(), which sets the time left to 0.
    timeLeft_ = spec_.durationSec;
    activationTime_ = 0;
    dispatchMessage(SpecialOfferItemModelMessage::RESETED, {}, true);
    return *this;
}

SpecialOfferItemModel& SpecialOfferItemModel::setTimeLeft(int seconds) {
    timeLeft_ = seconds;
    // With a duration of 3600 and 600 seconds left, the start moves to 3000 seconds ago, from
    // which setSnapshot() would work out 600 again.
    activationTime_ = (double(nowMs()) / 1000.0 - double(spec_.durationSec) + double(seconds)) * 1000.0;
    return *this;
}

Json SpecialOfferItemModel::snapshot() const {
    return Json{{"id", spec_.idText()},
                {"activationTime", activationTime_},
                {"isAvailable", isAvailable_},
                {"isActive", isActive_}};
}

SpecialOfferItemModel& SpecialOfferItemModel::setSnapshot(const Json& element) {
    JsonReader in(element);
    // Without a stored value the availability stays as it is, whereas the other two fields fall
    // back to false and 0.
    isAvailable_ = in.boolean("isAvailable", isAvailable_);
    isActive_ = in.boolean("isActive");
    activationTime_ = in.num("activationTime");
    if (!isActive_) return *this;
    // 64-bit and clamped: a stored time far off (or a clock set back) must not wrap the count-down.
    const double elapsed = std::trunc((double(nowMs()) - activationTime_) / 1000.0);
    // For a 3600-second offer started 1000 seconds ago this gives 2600; started 4000 seconds ago,
    // it gives -400.
    timeLeft_ = toInt32(double(spec_.durationSec) - elapsed);
    dispatchMessage(SpecialOfferItemModelMessage::REACTIVATED, {}, true);
    startTicking();
    // Ends a run that expired in the meantime at once: -400 leads straight to TIME_PASSED, after
    // REACTIVATED. A live run loses one second, 2600 becoming 2599.
    tick();
    return *this;
}

void SpecialOfferListModel::init() {
    AbstractSnapshotObjectModelImmutable::init();
    // Offers already built are kept, since rebuilding would lose their progress.
    if (!list_.empty()) return;
    const Json& entries = *specialOfferItemList_;
    if (!entries.is_array()) {
        log("SpecialOfferListModel", "The offer list is not an array; no offers.");
        return;
    }
    for (const Json& entry : entries) {
        if (!entry.is_object()) {
            log("SpecialOfferListModel", "Skipping an offer entry that is not an object: {}", entry.dump());
            continue;
        }
        auto offer = std::make_shared<SpecialOfferItemModel>(SpecialOfferItemSpecVo(entry));
        // Dependencies go in before init() and before any activation, which needs the timer.
        if (const AppFactory* factory = modelFactory.get()) factory->injectDependencies(*offer);
        offer->init();
        list_.push_back(offer);
        addModel(offer);
    }
}

// An offer configured without an id matches no search, so its stored progress is not restored.
const SpecialOfferItemModel* SpecialOfferListModel::getItemByIdImmutable(const std::string& id) const {
    for (const auto& offer : list_)
        if (offer->spec().id && *offer->spec().id == id) return offer.get();
    return nullptr;
}

SpecialOfferItemModel* SpecialOfferListModel::getItemById(const std::string& id) {
    // The cast is valid because init() creates the offers as non-const objects.
    return const_cast<SpecialOfferItemModel*>(getItemByIdImmutable(id));
}

SpecialOfferListModel& SpecialOfferListModel::setRestoredForUser(int userId) {
    restoredForUser_ = userId;
    return *this;
}

SpecialOfferListModel& SpecialOfferListModel::reset() {
    // The loop below walks a copy, so a listener that changes list() on RESETED cannot invalidate
    // it.
    restoredForUser_.reset();
    for (const auto& offer : List(list_))
        offer->reset(false);
    return *this;
}

Json SpecialOfferListModel::snapshot() const {
    Json list = Json::array();
    for (const auto& offer : list_)
        list.push_back(offer->snapshot());
    return Json{{"list", std::move(list)}};
}

SpecialOfferListModel& SpecialOfferListModel::setSnapshot(const Json& value) {
    if (!value.is_object()) return *this;
    // A copy: restoring an offer saves the snapshot again, and the caller may hold the stored object.
    const Json list = JsonReader(value).at("list");
    if (!list.is_array()) return *this;
    for (const Json& element : list) {
        SpecialOfferItemModel* offer = getItemById(JsonReader(element).str("id"));
        // Progress of an offer no longer configured is dropped; the remaining elements are still
        // restored.
        if (!offer) continue;
        offer->setSnapshot(element);
    }
    return *this;
}

} // namespace mrv
