#include "devkit/social/SocialModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/phone/PhoneServices.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void SocialModel::init() {
    if (!*enabled_)
        log("SocialModel", "SocialModel is disabled...");
    else if (!PlatformUtils::isMobile())
        log("SocialModel", "SocialModel only works on mobile!");
}

SharePlatform& SocialModel::share() const { return share_ ? *share_ : unavailableShare(); }

SocialModel& SocialModel::shareCommon(const std::string& subject) {
    if (share().supported()) share().share({*storeLink_, subject}, {});
    return *this;
}

SocialModel& SocialModel::shareImage(const std::vector<std::uint8_t>& pictureJpeg, const std::string& subject) {
    const std::string& text = subject.empty() ? *storeLink_ : subject;
    if (!share().supported()) return *this;
    std::vector<std::string> texts{*storeLink_};
    texts.insert(texts.end(), SHARE_TEXT_SLOTS, text);
    share().share(texts, pictureJpeg);
    return *this;
}

SocialModel& SocialModel::shareFacebook(const std::string&, const std::string&, const std::optional<std::string>&,
                                        const std::optional<std::string>&) {
    // Only a ready social-network platform shares; this build has none.
    return *this;
}

SocialModel& SocialModel::logEventFacebook(const std::string&, const Json&, double) { return *this; }

} // namespace mrv
