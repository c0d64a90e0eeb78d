#include "integration/AgentOnLoopbackTest.h"

#include "DependencyContainer.h"
#include "core/network/NetworkManager.h"

#include "support/ScopedEnvironmentVariable.h"

#include <Foundation/NSSearchPathForDirectoriesInDomains.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class LauncherTest : public AgentOnLoopbackTest { };

TEST_F(LauncherTest, StartsOnlyWhenTheEnvironmentSaysExactlyTrue)
{
    const std::optional<std::string> closeButWrong[] = {std::nullopt, "TRUE", "true ", " true", "1"};
    for (const auto& value : closeButWrong) {
        SCOPED_TRACE(value.value_or("(unset)"));
        ScopedEnvironmentVariable gate("velmora", value);
        launcher().start();
        EXPECT_FALSE(launcher().isRunning());
        EXPECT_EQ(launcher().dependecyContainer()->existingNetworkManager(), nullptr);
        EXPECT_EQ(monitor(), nullptr);
    }
    launcher().start();
    EXPECT_TRUE(launcher().isRunning());
    EXPECT_NE(launcher().dependecyContainer()->existingNetworkManager(), nullptr);
}

TEST_F(LauncherTest, MakingTheAgentWipesTheDumpFolders)
{
    const auto caches = NSSearchPathForDirectoriesInDomains(NSCachesDirectory, NSUserDomainMask, true).back();
    fs::create_directories(caches + "/XMLs");
    std::ofstream(caches + "/XMLs/VELM+old.xml") << "<old/>";
    const auto container = velmora::DependencyContainer::create();
    EXPECT_FALSE(fs::exists(caches + "/XMLs/VELM+old.xml"));
    EXPECT_TRUE(fs::is_directory(caches + "/JSONs"));
    EXPECT_TRUE(fs::is_directory(caches + "/Logs"));
}

TEST_F(LauncherTest, TheInstanceIsMadeOnceAndLaterReadsWipeNothing)
{
    const auto first = velmora::VelmoraLauncher::instance();
    const auto caches = NSSearchPathForDirectoriesInDomains(NSCachesDirectory, NSUserDomainMask, true).back();
    fs::create_directories(caches + "/XMLs");
    std::ofstream(caches + "/XMLs/VELM+new.xml") << "<new/>";
    EXPECT_EQ(velmora::VelmoraLauncher::instance(), first);
    EXPECT_TRUE(fs::exists(caches + "/XMLs/VELM+new.xml"));
    EXPECT_FALSE(first->isRunning());
}

TEST_F(LauncherTest, StartTwiceRunsOnce)
{
    launcher().start();
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitForStatuses(3));
    ASSERT_TRUE(pingRoundTrip());
    // One "offline" from the one start, then the connection's statuses.
    EXPECT_EQ(shownStatuses(),
        (std::vector<velmora::DeviceStatus> {velmora::DeviceStatus::offline,
            velmora::DeviceStatus::connecting, velmora::DeviceStatus::connected}));
}

// A stopped agent ignores the reachability reports, so start() connects itself when the network
// was last reported reachable.
TEST_F(LauncherTest, StopThenStartRunsAgainAndConnects)
{
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitForStatuses(3));
    launcher().stop();
    ASSERT_TRUE(runUntil([&] { return !server().hasOpenConnection(); }));
    launcher().start();
    EXPECT_TRUE(launcher().isRunning());
    ASSERT_TRUE(waitForRegisters(2));
    ASSERT_TRUE(waitForStatuses(6));
    EXPECT_EQ(shownStatuses(),
        (std::vector<velmora::DeviceStatus> {velmora::DeviceStatus::offline,
            velmora::DeviceStatus::connecting, velmora::DeviceStatus::connected,
            velmora::DeviceStatus::offline, velmora::DeviceStatus::connecting,
            velmora::DeviceStatus::connected}));
    EXPECT_EQ(server().openedConnectionCount(), 2u);
}

TEST_F(LauncherTest, StopBeforeStartDoesNothing)
{
    launcher().stop();
    EXPECT_FALSE(launcher().isRunning());
    EXPECT_EQ(launcher().dependecyContainer()->existingNetworkManager(), nullptr);
}
