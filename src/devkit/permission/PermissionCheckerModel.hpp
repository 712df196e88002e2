#pragma once
// Asks the phone for the storage and camera permissions and reports each answer by message. Off the phone, or
// with the checker switched off, both permissions read as granted from the start, so callers never ask.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"

namespace mrv {

class PermissionsPlatform;
enum class Permission;

struct PermissionCheckerModelMessage {
    static constexpr MessageType PERMISSION_UNKNOWN{"PERMISSION_UNKNOWN"};
    static constexpr MessageType PERMISSION_DENIED{"PERMISSION_DENIED"};
    static constexpr MessageType PERMISSION_GRANTED{"PERMISSION_GRANTED"};
    static constexpr MessageType PERMISSION_OS_ERR{"PERMISSION_OS_ERR"};
};

class PermissionCheckerModel final : public AbstractModel {
public:
    bool cameraPermissionGranted() const { return cameraGranted_; }
    bool storagePermissionGranted() const { return storageGranted_; }
    bool enabled() const { return *enabled_; }

    PermissionCheckerModel& checkCamera();
    PermissionCheckerModel& checkStorage();
    PermissionCheckerModel& openSettings();

    void init() override;

private:
    bool available() const;
    void check(Permission kind, bool& granted);
    void answered(Permission kind, int state);

    Autowired<bool> enabled_{this, "permissionCheckerModelEnabled", orElse(false)};
    /// The phone's permission system; absent off the phone.
    Autowired<PermissionsPlatform> platform_{this, orElse()};
    bool cameraGranted_ = false;
    bool storageGranted_ = false;
};

using IPermissionCheckerModel = PermissionCheckerModel;
using IPermissionCheckerModelImmutable = const PermissionCheckerModel;

} // namespace mrv
