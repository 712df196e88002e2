/*
 * Checks the platform queries under a switched platform kind, ending on Desktop, and the detection
 * and normalising of line breaks.
 */
#include "devkit/utils/PlatformUtils.hpp"
#include "platform/runtime/Platform.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(PlatformUtils, PlatformFamilies) {
    setCurrentPlatform(PlatformKind::Android);
    EXPECT_TRUE(PlatformUtils::isMobile());
    EXPECT_TRUE(PlatformUtils::isInstalledApp());
    EXPECT_FALSE(PlatformUtils::isWeb());
    EXPECT_EQ(PlatformUtils::systemFontName(), "Helvetica");
    setCurrentPlatform(PlatformKind::Desktop);
    EXPECT_TRUE(PlatformUtils::isDesktop());
    EXPECT_FALSE(PlatformUtils::isWeb()) << "the desktop build is an installed application";
    EXPECT_EQ(PlatformUtils::systemFontName(), "Arial");
}

TEST(PlatformUtils, LineSeparators) {
    EXPECT_EQ(PlatformUtils::getLineSeparator("a\r\n"), "\r\n");
    EXPECT_EQ(PlatformUtils::getLineSeparator("a\r"), "\r");
    EXPECT_EQ(PlatformUtils::getLineSeparator("no break"), "\n");
    // A \r\n pair counts as one break and the lone \r after it as another, so a is followed by two
    // \n and not three.
    EXPECT_EQ(PlatformUtils::fixLineSeparator("a\r\n\rb\rc\n"), "a\n\nb\nc\n");
}

} // namespace
} // namespace mrv
