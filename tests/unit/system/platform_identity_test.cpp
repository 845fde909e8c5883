/*
 * Checks that platform names and values convert both ways, and that an identity answers for the
 * build platform until it is overridden. One table drives the conversions and the mobile flag.
 */
#include "platform/system/platform_identity.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace ember {
namespace {

struct PlatformCase {
    RuntimePlatform platform;
    std::string_view name;
    bool mobile;
};

// A new platform needs a row here to be covered, as the test loops over this table and not over
// the enum.
const std::vector<PlatformCase> kPlatforms = {
    {RuntimePlatform::Linux, "linux", false}, {RuntimePlatform::Windows, "windows", false},
    {RuntimePlatform::MacOS, "macos", false}, {RuntimePlatform::Android, "android", true},
    {RuntimePlatform::IOS, "ios", true},
};

TEST(PlatformIdentityTest, NamesParseBackAndMobileIsAndroidAndIos) {
    for (const PlatformCase& c : kPlatforms) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlatformName(c.platform), c.name);
        EXPECT_EQ(ParsePlatformName(c.name), c.platform);
        EXPECT_EQ(PlatformIdentity(c.platform).IsMobile(), c.mobile);
    }
}

TEST(PlatformIdentityTest, RejectsOtherSpellings) {
    // Matching is exact: case, surrounding spaces, short forms, aliases and trailing characters
    // all lead to nullopt.
    for (std::string_view name :
         {"", "Linux", "LINUX", " linux", "linux ", "win", "mac", "osx", "iphone", "android2", "webgl"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParsePlatformName(name), std::nullopt);
    }
}

TEST(PlatformIdentityTest, StartsOnBuildPlatformUntilOverridden) {
    PlatformIdentity identity;
    EXPECT_EQ(identity.Platform(), BuildPlatform());
#if defined(__linux__) && !defined(__ANDROID__)
    // Android compilers define __linux__ too, hence the extra condition.
    EXPECT_EQ(BuildPlatform(), RuntimePlatform::Linux);
#endif
    identity.Override(RuntimePlatform::Android);
    EXPECT_EQ(identity.Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(identity.IsMobile());
    // A second override replaces the first, and the mobile answer follows it.
    identity.Override(RuntimePlatform::Windows);
    EXPECT_FALSE(identity.IsMobile());
}

}  // namespace
}  // namespace ember
