#pragma once
// Sharing through the phone's share sheet (the store link, or a picture with it), the link-share dialog and app
// events of the social network, and the addresses of the game's community pages. Phones only: elsewhere it stays
// uninitialised and every operation does nothing.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class SharingPlatform;
struct SharedPicture;

struct SocialModelMessage {
    static constexpr MessageType SHARE_COMMON_COMPLETE{"SHARE_COMMON_COMPLETE"};
    static constexpr MessageType SHARE_COMMON_CANCELED{"SHARE_COMMON_CANCELED"};
    static constexpr MessageType SHARE_FACEBOOK_COMPLETE{"SHARE_FACEBOOK_COMPLETE"};
};

class SocialModel final : public AbstractModel {
public:
    SocialModel& shareCommon(const std::string& subject = {});
    /// An empty subject becomes the store link.
    SocialModel& shareImage(const SharedPicture& picture, const std::string& subject = {});
    SocialModel& shareFacebook(const std::string& title, const std::string& description,
                               const std::optional<std::string>& linkURL = std::nullopt,
                               const std::optional<std::string>& imageURL = std::nullopt);
    const std::string& socialFacebookAppId() const { return *facebookAppId_; }
    bool isSupported() const { return initialized_; }
    bool isFacebookSupported() const { return initialized_; }
    const std::string& socialVkPageURL() const { return *vkPageURL_; }
    const std::string& socialFbPageURL() const { return *fbPageURL_; }
    bool enabled() const { return *enabled_; }
    SocialModel& logEventFacebook(const std::string& eventName, const Json& parameters = nullptr,
                                  double valueToSum = -1);

    void init() override;

    void dispose() override;

private:
    void onSocialReady() { initialized_ = true; }

    Autowired<bool> enabled_{this, "socialEnabled"};
    Autowired<std::string> storeLink_{this, "socialStoreLink"};
    Autowired<std::string> facebookAppId_{this, "socialFacebookAppId", orElse(std::string())};
    Autowired<std::string> fbPageURL_{this, "socialFbPageURL", orElse(std::string())};
    Autowired<std::string> vkPageURL_{this, "socialVkPageURL", orElse(std::string())};
    /// The phone's share sheet and social network; absent off the phone.
    Autowired<SharingPlatform> share_{this, orElse()};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialized_ = false;
};

using ISocialModel = SocialModel;
using ISocialModelImmutable = const SocialModel;

} // namespace mrv
