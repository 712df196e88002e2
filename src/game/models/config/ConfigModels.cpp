/*
 * Fills the snapshot copies of the social and ads records at injection or from a saved snapshot.
 */
#include "game/models/config/ConfigModels.hpp"

namespace mrv {

void SocialConfigModel::onInjected() {
    copy_ = Json{{"fbEnabled", *fbEnabled_}, {"fbGroupURL", *fbGroupURL_}, {"fbPageURL", *fbPageURL_},
                 {"vkEnabled", *vkEnabled_}, {"vkGroupURL", *vkGroupURL_}, {"vkPageURL", *vkPageURL_},
                 {"marketURL", *marketURL_}};
    marketURLCopy_ = *marketURL_;
}

Json SocialConfigModel::snapshot() const { return copy_; }

SocialConfigModel& SocialConfigModel::setSnapshot(const Json& snapshot) {
    // Anything but an object leaves the current copies as they are.
    if (!snapshot.is_object()) return *this;
    JsonReader r(snapshot);
    copy_ = Json{{"fbEnabled", r.boolean("fbEnabled")}, {"fbGroupURL", r.str("fbGroupURL")},
                 {"fbPageURL", r.str("fbPageURL")},     {"vkEnabled", r.boolean("vkEnabled")},
                 {"vkGroupURL", r.str("vkGroupURL")},   {"vkPageURL", r.str("vkPageURL")},
                 {"marketURL", r.str("marketURL")}};
    // Kept in step with the same key in copy_, since marketURL() reads this member and snapshot()
    // reads copy_.
    marketURLCopy_ = r.str("marketURL");
    return *this;
}

AdsConfigModel& AdsConfigModel::setSnapshot(const Json& snapshot) {
    // The current value is passed as the fallback, so an object without "enabled" changes nothing.
    if (snapshot.is_object()) enabled_ = JsonReader(snapshot).boolean("enabled", enabled_);
    return *this;
}

} // namespace mrv
