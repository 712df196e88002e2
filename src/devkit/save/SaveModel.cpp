/*
 * A save reads the whole slot record, changes one member and writes the record back; a load copies
 * that member into `snapshot_`. Callbacks run before the method returns on success and failure
 * alike, so they signal the end of the work and not its result. After a local load, a null
 * snapshot is the sign that nothing was found.
 */
#include "devkit/save/SaveModel.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"

namespace mrv {

namespace {
constexpr std::string_view kMember = "snapshot";
}

// A directly injected store wins over the runtime's own; null when neither is there, which `save`
// and `load` treat as storage being disabled.
Storage* LocalCacheSaveModel::storage() const {
    if (storage_) return storage_.get();
    if (stage_) return &stage_->storage();
    return nullptr;
}

LocalCacheSaveModel& LocalCacheSaveModel::save(const std::string& slotName, const Json& object,
                                               const Callback& callback) {
    Storage* slots = storage();
    if (!slots || !Storage::validName(slotName)) {
        log("LocalCacheSaveModel", "Shared objects are disabled on current system.");
    } else {
        // Other members of the record (the login form keeps its own) stay as they are.
        Json record = slots->read(slotName).value_or(Json::object());
        // Members can be set only on an object, so a record of another kind is replaced.
        if (!record.is_object()) record = Json::object();
        if (object.is_null())
            record.erase(std::string(kMember));
        else
            record[std::string(kMember)] = object;
        // Saving null over {"snapshot":{}} leaves an empty record, so the slot is removed and
        // success means it no longer exists. With {"a":1,"snapshot":{}} the record {"a":1} is
        // written back instead.
        bool written =
            record.empty() ? (slots->remove(slotName), !slots->exists(slotName)) : slots->write(slotName, record);
        if (written)
            log("LocalCacheSaveModel", "Snapshot saved!");
        else
            log("LocalCacheSaveModel", "Warning: cannot save snapshot for some reasons!\nslot {} in {}", slotName,
                slots->folder().string());
    }
    if (callback) callback();
    return *this;
}

LocalCacheSaveModel& LocalCacheSaveModel::load(const std::string& slotName, const Callback& callback) {
    // Cleared first, so a failed load cannot leave the object of an earlier slot behind.
    snapshot_ = nullptr;
    Storage* slots = storage();
    if (!slots || !Storage::validName(slotName)) {
        log("LocalCacheSaveModel", "Shared objects are disabled on current system.");
    } else {
        std::optional<Json> record = slots->read(slotName);
        const Json* held = nullptr;
        if (record && record->is_object()) {
            auto it = record->find(kMember);
            // Only an object counts as a snapshot; a member of another kind is reported as
            // missing. `held` points into `record`, so it is copied while that is still in scope.
            if (it != record->end() && it->is_object()) held = &*it;
        }
        if (held) {
            log("LocalCacheSaveModel", "Snapshot loaded!");
            snapshot_ = *held;
        } else {
            log("LocalCacheSaveModel", "There is no saved snapshot with name '{}'", slotName);
        }
    }
    if (callback) callback();
    return *this;
}

LocalCacheSaveModel& LocalCacheSaveModel::save2(const Json& object, const Callback& callback) {
    return save(*snapshotName_, object, callback);
}

LocalCacheSaveModel& LocalCacheSaveModel::load2(const Callback& callback) { return load(*snapshotName_, callback); }

// Nothing is stored, but the callback still runs, so a caller that continues from it is not left
// waiting.
DesktopSaveModel& DesktopSaveModel::save(const std::string&, const Json&, const Callback& callback) {
    if (callback) callback();
    return *this;
}

DesktopSaveModel& DesktopSaveModel::load(const std::string&, const Callback& callback) {
    if (callback) callback();
    return *this;
}

DesktopSaveModel& DesktopSaveModel::save2(const Json&, const Callback& callback) {
    if (callback) callback();
    return *this;
}

DesktopSaveModel& DesktopSaveModel::load2(const Callback& callback) {
    if (callback) callback();
    return *this;
}

} // namespace mrv
