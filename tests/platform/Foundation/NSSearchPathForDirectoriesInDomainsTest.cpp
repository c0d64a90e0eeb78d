#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <Foundation/NSSearchPathForDirectoriesInDomains.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The test program's own file name: the caches folder is named after the executable.
static constexpr const char* executableName = "platform_tests";

using Paths = std::vector<std::string>;

static Paths userCaches(bool expandTilde = true)
{
    return NSSearchPathForDirectoriesInDomains(NSCachesDirectory, NSUserDomainMask, expandTilde);
}

TEST(NSSearchPathForDirectoriesInDomainsTest, CachesAreTheAppsOwnFolderUnderTheCacheHome)
{
    TemporaryDirectory cacheHome;
    ScopedEnvironmentVariable scoped("XDG_CACHE_HOME", cacheHome.path());
    const std::string expected = cacheHome.pathOf(executableName);
    EXPECT_EQ(userCaches(), Paths {expected});
    EXPECT_TRUE(std::filesystem::is_directory(expected)); // made on the way
}

TEST(NSSearchPathForDirectoriesInDomainsTest, HomeCacheStandsInForAnUnusableCacheHome)
{
    TemporaryDirectory home;
    ScopedEnvironmentVariable scopedHome("HOME", home.path());
    for (const std::optional<std::string>& cacheHome :
        {std::optional<std::string>(), {""}, {"relative/cache"}}) {
        SCOPED_TRACE(cacheHome.value_or("(unset)"));
        ScopedEnvironmentVariable scoped("XDG_CACHE_HOME", cacheHome);
        EXPECT_EQ(userCaches(), Paths {home.pathOf(std::string(".cache/") + executableName)});
        EXPECT_TRUE(std::filesystem::is_directory(home.pathOf(std::string(".cache/") + executableName)));
    }
}

TEST(NSSearchPathForDirectoriesInDomainsTest, WithoutTildeExpansionHomeIsWrittenAsTilde)
{
    TemporaryDirectory home;
    ScopedEnvironmentVariable scopedHome("HOME", home.path());
    ScopedEnvironmentVariable scoped("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(userCaches(/*expandTilde=*/false), Paths {std::string("~/.cache/") + executableName});
}

TEST(NSSearchPathForDirectoriesInDomainsTest, NoFolderWithoutEitherVariable)
{
    ScopedEnvironmentVariable scopedHome("HOME", std::nullopt);
    ScopedEnvironmentVariable scoped("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(userCaches(), Paths {});
}
