#pragma once
// Platform tests that the whole game asks: which device family, whether it runs as an installed application,
// the font that text falls back to, the app's version, and line-separator helpers.

#include <string>
#include <string_view>

namespace mrv {

class PlatformUtils {
public:
    static bool isIOS();
    static bool isAndroid();
    static bool isMobile() { return isIOS() || isAndroid(); }
    static bool isDesktop();
    /// The desktop build always runs as an installed application; only a browser build would not.
    static bool isInstalledApp() { return true; }
    static bool isWeb() { return isDesktop() && !isInstalledApp(); }
    static std::string systemFontName() { return isMobile() ? "Helvetica" : "Arial"; }
    static std::string appVersion() { return MRV_VERSION; }
    /// The line separator the text ends with: "\r\n", "\r" or else "\n".
    static std::string getLineSeparator(std::string_view input);
    /// Every "\r\n" and then every remaining "\r" becomes "\n".
    static std::string fixLineSeparator(std::string_view input);
};

} // namespace mrv
