/*
 * Holds the user's settings, writes them out as one JSON snapshot and overlays a stored snapshot
 * on the current values. init() sets the web default and a source of preferred languages, which
 * setSnapshot() turns to when the stored object has no locale, so init() should run before
 * loading. Loading ends in one POPULATED message.
 */
#include "game/models/settings/SettingsModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cctype>

namespace mrv {

void SettingsModel::init() {
    AbstractSnapshotObjectModelImmutable::init();
    if (PlatformUtils::isWeb()) crouchWithJoystick_ = true;
    // A language source that is already set is kept. The lambda holds a raw pointer, so the
    // runtime must outlive its use.
    if (!languages_ && stage_) {
        Runtime* runtime = stage_.get();
        languages_ = [runtime] { return runtime->preferredLanguages(); };
    }
}

SettingsModel& SettingsModel::setLocaleCode(const std::string& code) {
    if (code == localeCode_) return *this;
    localeCode_ = code;
    notify(SettingsModelMessage::LOCALE_CHANGED);
    return *this;
}

Json SettingsModel::snapshot() const {
    return Json{{"initialLaunch", initialLaunch_},
                {"sfx", sfx_},
                {"music", music_},
                {"effects", effects_},
                {"showGameEvents", showGameEvents_},
                {"crouchWithJoystick", crouchWithJoystick_},
                {"alternativeControls_2", alternativeControls_},
                {"localeCode", localeCode_},
                {"rateUsIsShown", rateUsIsShown_},
                {"privacyPolicyAccepted", privacyPolicyAccepted_},
                {"enableBots", enableBots_}};
}

SettingsModel& SettingsModel::setSnapshot(const Json& object) {
    // Anything but an object leaves the settings untouched, yet POPULATED is still sent.
    if (object.is_object()) {
        JsonReader r(object);
        // A stored null counts as missing, so the field keeps its current value.
        auto present = [&](const char* key) { return object.contains(key) && !object.at(key).is_null(); };
        auto takeIfPresent = [&](const char* key, bool& field) {
            if (present(key)) field = r.boolean(key, field);
        };
        takeIfPresent("enableBots", enableBots_);
        takeIfPresent("initialLaunch", initialLaunch_);
        takeIfPresent("showGameEvents", showGameEvents_);
        takeIfPresent("crouchWithJoystick", crouchWithJoystick_);
        takeIfPresent("alternativeControls_2", alternativeControls_);
        takeIfPresent("rateUsIsShown", rateUsIsShown_);
        // These four are always taken: a missing member reads as false.
        privacyPolicyAccepted_ = r.boolean("privacyPolicyAccepted", false);
        sfx_ = r.boolean("sfx", false);
        music_ = r.boolean("music", false);
        effects_ = r.boolean("effects", false);
        if (present("localeCode")) {
            // Assigned directly, so loading sends no LOCALE_CHANGED.
            localeCode_ = r.str("localeCode", localeCode_);
        } else if (languages_) {
            std::vector<std::string> tags = languages_();
            if (!tags.empty() && !tags.front().empty()) {
                // "en-US" is cut at index 2 to "en"; a tag without a dash, such as "DE", is taken
                // whole and becomes "de". An empty list or empty first tag keeps the current code.
                std::string code = tags.front().substr(0, tags.front().find('-'));
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values other than EOF.
                for (char& c : code)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                localeCode_ = code;
            }
        }
    }
    notify(SettingsModelMessage::POPULATED);
    return *this;
}

} // namespace mrv
