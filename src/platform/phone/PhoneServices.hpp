#pragma once
// The phone's services in one place, as the runtime hands them to the game. On desktops every
// one is its "unavailable" implementation. Reports of a service never arrive inside the call that
// caused them: they are posted to the event thread's task queue.

#include "platform/phone/Ads.hpp"
#include "platform/phone/Analytics.hpp"
#include "platform/phone/Attribution.hpp"
#include "platform/phone/GameServices.hpp"
#include "platform/phone/NetworkInfo.hpp"
#include "platform/phone/Notifications.hpp"
#include "platform/phone/Permissions.hpp"
#include "platform/phone/Push.hpp"
#include "platform/phone/Sharing.hpp"
#include "platform/phone/SoftKeyboard.hpp"
#include "platform/runtime/TaskQueue.hpp"

#include <memory>

namespace mrv {

struct PhoneServices {
    std::unique_ptr<AdsPlatform> ads;
    std::unique_ptr<GameServicesPlatform> gameServices;
    std::unique_ptr<SharingPlatform> sharing;
    std::unique_ptr<NotificationsPlatform> notifications;
    std::unique_ptr<PermissionsPlatform> permissions;
    std::unique_ptr<NetworkInfoPlatform> networkInfo;
    std::unique_ptr<AttributionPlatform> attribution;
    std::unique_ptr<AnalyticsPlatform> analytics;
    std::unique_ptr<PushPlatform> push;
    std::unique_ptr<SoftKeyboardPlatform> softKeyboard;
};

/// Every service unavailable. Their reports go through `eventThread`, which must outlive them.
PhoneServices makeUnavailablePhoneServices(TaskQueue& eventThread);

} // namespace mrv
