/*
 * The share sheet calls need only a platform that supports the sheet, while the link dialog and
 * the event log also need a finished set-up and a non-empty app id. `init` starts that set-up, and
 * its callback sets `initialized_`; until then the network calls return without doing anything.
 * Callbacks that use the model hold a weak copy of `alive_` and give up once it has expired.
 */
#include "devkit/social/SocialModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/phone/Sharing.hpp"
#include "platform/runtime/Log.hpp"

#include <cctype>

namespace mrv {

namespace {

// Decodes percent escapes and plus signs: "%41+b" becomes "A b". A percent sign without two hex
// digits after it is kept, so "5%" stays "5%".
std::string urlDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The casts matter because `isxdigit` is undefined for negative values, which a plain char
        // may hold.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop itself steps over the percent sign.
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

} // namespace

void SocialModel::init() {
    if (!*enabled_) {
        log("SocialModel", "SocialModel is disabled...");
        return;
    }
    if (!PlatformUtils::isMobile()) {
        log("SocialModel", "SocialModel only works on mobile!");
        return;
    }
    if (!share_) return;
    // Only the ready callback needs this guard, as the deep link callback captures nothing of the
    // model.
    std::weak_ptr<bool> alive = alive_;
    try {
        share_->setUpSocial(
            *facebookAppId_,
            [this, alive] {
                if (!alive.expired()) onSocialReady();
            },
            [](const std::string& link) { log("SocialModel", "Deep link: {}", urlDecoded(link)); });
    } catch (const std::exception& e) {
        // A social network that cannot be set up leaves the model uninitialised.
        log("SocialModel", "Social network set-up failed: {}", e.what());
    }
}

void SocialModel::dispose() {
    // This is the one strong reference, so dropping it expires every weak copy, and late callbacks
    // do nothing even while the object itself still exists.
    alive_.reset();
    AbstractModel::dispose();
}

SocialModel& SocialModel::shareCommon(const std::string& subject) {
    if (share_ && share_->shareSheetSupported()) share_->shareItems({*storeLink_, subject});
    return *this;
}

SocialModel& SocialModel::shareImage(const SharedPicture& picture, const std::string& subject) {
    const std::string& text = subject.empty() ? *storeLink_ : subject;
    // The store link goes along with the picture even when it also serves as the text.
    if (share_ && share_->shareSheetSupported()) share_->sharePicture(picture, *storeLink_, text);
    return *this;
}

SocialModel& SocialModel::shareFacebook(const std::string& title, const std::string&,
                                        const std::optional<std::string>& linkURL, const std::optional<std::string>&) {
    if (!initialized_ || facebookAppId_->empty() || !share_) return *this;
    std::weak_ptr<bool> alive = alive_;
    // Only a completed share sends a message; an error or a cancelled share is just logged, so
    // listeners must not wait for an answer to every call.
    share_->shareLink(title, linkURL, [this, alive](ShareOutcome outcome, const std::string& error) {
        if (alive.expired()) return;
        switch (outcome) {
        case ShareOutcome::Error:
            log("SocialModel", "{}", error);
            break;
        case ShareOutcome::Cancelled:
            log("SocialModel", "share cancelled.");
            break;
        case ShareOutcome::Done:
            log("SocialModel", "share completed.");
            notify(SocialModelMessage::SHARE_FACEBOOK_COMPLETE);
            break;
        }
    });
    return *this;
}

SocialModel& SocialModel::logEventFacebook(const std::string& eventName, const Json& parameters, double valueToSum) {
    if (!initialized_ || facebookAppId_->empty() || !share_) return *this;
    std::map<std::string, std::string> params;
    // Strings are passed bare and other values as their JSON text: {"n":3,"s":"x"} gives "3" and
    // "x", where dumping the string would add quotes. Parameters that are not an object give an
    // empty map.
    if (parameters.is_object())
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            params[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    share_->logSocialEvent(eventName, valueToSum, params);
    return *this;
}

} // namespace mrv
