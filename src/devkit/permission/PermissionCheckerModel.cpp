/*
 * Camera and storage checks share one path: `check` looks at the state the phone already holds and
 * asks the user only when that is not a grant, and `answered` turns the reply into a message. The
 * two flags are the shared state, written before a message goes out, so a listener that reads them
 * sees the new value. When `available` is false, a check changes no flag and sends no message.
 */
#include "devkit/permission/PermissionCheckerModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/phone/Permissions.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void PermissionCheckerModel::init() {
    if (!*enabled_ || !PlatformUtils::isMobile()) {
        cameraGranted_ = true;
        storageGranted_ = true;
    }
}

bool PermissionCheckerModel::available() const {
    bool mobile = PlatformUtils::isMobile();
    if (!mobile) log("PermissionCheckerModel", "Permission checker available only on mobile!");
    if (!*enabled_) log("PermissionCheckerModel", "Permission checker is disabled!");
    // The pointer is tested before it is used, and `check` relies on this result to call
    // `platform_` without a test of its own.
    return mobile && *enabled_ && platform_ && platform_->supported();
}

PermissionCheckerModel& PermissionCheckerModel::checkStorage() {
    check(Permission::Storage, storageGranted_);
    return *this;
}

PermissionCheckerModel& PermissionCheckerModel::checkCamera() {
    check(Permission::Camera, cameraGranted_);
    return *this;
}

PermissionCheckerModel& PermissionCheckerModel::openSettings() {
    if (platform_) platform_->openSettings();
    return *this;
}

void PermissionCheckerModel::check(Permission kind, bool& granted) {
    if (!available()) return;
    if (platform_->state(kind) == PermissionState::Granted) {
        granted = true;
        notify(PermissionCheckerModelMessage::PERMISSION_GRANTED);
        return;
    }
    // The flag reads false while the question is open, even if an earlier check had set it.
    granted = false;
    // The answer may come after the model is gone, so the callback tests this weak pointer before
    // it touches `this`.
    std::weak_ptr<Injectable> alive = weak_from_this();
    platform_->request(kind, [this, alive, kind](int state) {
        if (!alive.expired()) answered(kind, state);
    });
}

void PermissionCheckerModel::answered(Permission kind, int state) {
    log("PermissionCheckerModel", "Permission state: {}", state);
    bool& granted = kind == Permission::Storage ? storageGranted_ : cameraGranted_;
    // Cleared ahead of the switch, so an answer that matches no case also leaves the flag false,
    // and it sends no message.
    granted = false;
    switch (state) {
    case int(PermissionState::OsError):
        // The camera check reports nothing for a failed system answer; no part of the game asks for the camera.
        if (kind == Permission::Storage) notify(PermissionCheckerModelMessage::PERMISSION_OS_ERR);
        break;
    case int(PermissionState::Granted):
        granted = true;
        notify(PermissionCheckerModelMessage::PERMISSION_GRANTED);
        break;
    case int(PermissionState::Denied):
        notify(PermissionCheckerModelMessage::PERMISSION_DENIED);
        break;
    case int(PermissionState::Unknown):
        notify(PermissionCheckerModelMessage::PERMISSION_UNKNOWN);
        break;
    default:
        break;
    }
}

} // namespace mrv
