#pragma once
// The store of what the client remembers between launches: one plain JSON object per named slot of the runtime's
// local storage, kept under the slot record's member "snapshot". `LocalCacheSaveModel` is the store the game
// uses; `DesktopSaveModel` keeps nothing, for configurations that want no local state.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"

#include <functional>
#include <string>

namespace mrv {

class Runtime;
class Storage;

class SaveModel : public AbstractModel {
public:
    using Callback = std::function<void()>;

    /// The object found by the last `load`, or null; each `load` replaces it.
    const Json& snapshot() const { return snapshot_; }
    bool isPending() const { return false; }
    virtual bool initialized() const = 0;
    virtual bool enabled() const = 0;

    /// Writes `object` (null empties the slot) and then calls back; finished when it returns.
    virtual SaveModel& save(const std::string& slotName, const Json& object, const Callback& callback = {}) = 0;
    /// Reads the slot into `snapshot` and then calls back; finished when it returns.
    virtual SaveModel& load(const std::string& slotName, const Callback& callback = {}) = 0;
    /// The same on the default slot.
    virtual SaveModel& save2(const Json& object, const Callback& callback = {}) = 0;
    virtual SaveModel& load2(const Callback& callback = {}) = 0;

protected:
    Json snapshot_;
};

using ISaveModel = SaveModel;
using ISaveModelImmutable = const SaveModel;

class LocalCacheSaveModel final : public SaveModel {
public:
    bool initialized() const override { return initialized_; }
    bool enabled() const override { return true; }

    LocalCacheSaveModel& save(const std::string& slotName, const Json& object, const Callback& callback = {}) override;
    LocalCacheSaveModel& load(const std::string& slotName, const Callback& callback = {}) override;
    LocalCacheSaveModel& save2(const Json& object, const Callback& callback = {}) override;
    LocalCacheSaveModel& load2(const Callback& callback = {}) override;

    void init() override { initialized_ = true; }

private:
    Storage* storage() const;

    Autowired<std::string> snapshotName_{this, "snapshotName"};
    Autowired<Storage> storage_{this, orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    bool initialized_ = false;
};

class DesktopSaveModel final : public SaveModel {
public:
    bool initialized() const override { return false; }
    bool enabled() const override { return false; }

    DesktopSaveModel& save(const std::string&, const Json&, const Callback& callback = {}) override;
    DesktopSaveModel& load(const std::string&, const Callback& callback = {}) override;
    DesktopSaveModel& save2(const Json&, const Callback& callback = {}) override;
    DesktopSaveModel& load2(const Callback& callback = {}) override;
};

} // namespace mrv
