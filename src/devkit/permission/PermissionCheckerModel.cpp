#include "devkit/permission/PermissionCheckerModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/phone/PhoneServices.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void PermissionCheckerModel::init() {
    if (!*enabled_ || !PlatformUtils::isMobile()) {
        cameraGranted_ = true;
        storageGranted_ = true;
    }
}

PermissionPlatform& PermissionCheckerModel::platform() const {
    return platform_ ? *platform_ : unavailablePermissions();
}

bool PermissionCheckerModel::available() const {
    bool mobile = PlatformUtils::isMobile();
    if (!mobile) log("PermissionCheckerModel", "Permission checker available only on mobile!");
    if (!*enabled_) log("PermissionCheckerModel", "Permission checker is disabled!");
    return mobile && *enabled_;
}

PermissionCheckerModel& PermissionCheckerModel::checkStorage() {
    check(PermissionKind::Storage, storageGranted_);
    return *this;
}

PermissionCheckerModel& PermissionCheckerModel::checkCamera() {
    check(PermissionKind::Camera, cameraGranted_);
    return *this;
}

PermissionCheckerModel& PermissionCheckerModel::openSettings() {
    platform().openSettings();
    return *this;
}

void PermissionCheckerModel::check(PermissionKind kind, bool& granted) {
    if (!available()) return;
    if (platform().state(kind) == PermissionPlatform::GRANTED) {
        granted = true;
        notify(PermissionCheckerModelMessage::PERMISSION_GRANTED);
        return;
    }
    granted = false;
    std::weak_ptr<Injectable> alive = weak_from_this();
    platform().request(kind, [this, alive, kind](int state) {
        if (!alive.expired()) answered(kind, state);
    });
}

void PermissionCheckerModel::answered(PermissionKind kind, int state) {
    log("PermissionCheckerModel", "Permission state: {}", state);
    bool& granted = kind == PermissionKind::Storage ? storageGranted_ : cameraGranted_;
    granted = false;
    switch (state) {
    case PermissionPlatform::OS_ERROR:
        // The camera check reports nothing for a failed system answer; no part of the game asks for the camera.
        if (kind == PermissionKind::Storage) notify(PermissionCheckerModelMessage::PERMISSION_OS_ERR);
        break;
    case PermissionPlatform::GRANTED:
        granted = true;
        notify(PermissionCheckerModelMessage::PERMISSION_GRANTED);
        break;
    case PermissionPlatform::DENIED:
        notify(PermissionCheckerModelMessage::PERMISSION_DENIED);
        break;
    case PermissionPlatform::UNKNOWN:
        notify(PermissionCheckerModelMessage::PERMISSION_UNKNOWN);
        break;
    default:
        break;
    }
}

} // namespace mrv
