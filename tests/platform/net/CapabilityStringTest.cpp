/*
 * Pins the exact text that capabilityString builds from a hand-filled DeviceCapabilities, then
 * checks what hostCapabilities reports only loosely, because that depends on the machine running
 * the test.
 */
#include "platform/net/CapabilityString.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(CapabilityString, FixedKeysWithEncodedValues) {
    DeviceCapabilities d;
    d.os = "Linux 6.1.0-18";
    d.arch = "x86_64";
    d.language = "pl&x=1";
    d.screenWidth = 960;
    d.screenHeight = 540;
    // 213.6 has to come out as DP=214, so the density is not simply truncated.
    d.dpi = 213.6;
    d.audio = true;
    d.version = "mrv 17.5.0";
    EXPECT_EQ(capabilityString(d), "OS=Linux%206.1.0-18&ARCH=x86_64&L=pl%26x%3D1&SR=960x540&DP=214&TOUCH=f&AUDIO=t"
                                   "&V=mrv%2017.5.0");
    DeviceCapabilities host = hostCapabilities();
    EXPECT_FALSE(host.os.empty());
    EXPECT_FALSE(host.arch.empty());
    EXPECT_EQ(host.version, std::string("mrv ") + MRV_VERSION);
}

} // namespace
} // namespace mrv
