#pragma once
// Runtime permissions of the phone (storage, camera): a query, a request answered later with a
// state, and the app's page of the system settings. The state numbers are the ones the
// permission checker maps to its messages.

#include <functional>

namespace mrv {

class TaskQueue;

enum class Permission { Storage, Camera };

enum class PermissionState { OsError = 0, Granted = 1, Denied = 2, Unknown = 3 };

class PermissionsPlatform {
public:
    virtual ~PermissionsPlatform() = default;
    virtual bool supported() const = 0;
    virtual PermissionState state(Permission permission) const = 0;
    /// Asks the user; the answer comes later. It may be a number outside the enumeration.
    virtual void request(Permission permission, std::function<void(int state)> answer) = 0;
    virtual void openSettings() = 0;
};

/// No permission system: nothing is granted by it (callers off the phone never ask), and a
/// request is answered later with Unknown.
class UnavailablePermissions final : public PermissionsPlatform {
public:
    explicit UnavailablePermissions(TaskQueue& events)
        : events_(events) {}
    bool supported() const override { return false; }
    PermissionState state(Permission) const override { return PermissionState::Unknown; }
    void request(Permission, std::function<void(int)> answer) override;
    void openSettings() override {}

private:
    TaskQueue& events_;
};

} // namespace mrv
