#include "support/ScopedEnvironmentVariable.h"

#include <Foundation/NSProcessInfo.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

static constexpr const char* variable = "VELMORA_PROCESS_INFO_TEST";

TEST(NSProcessInfoTest, ReadsTheEnvironmentLiveAtEveryCall)
{
    const auto& processInfo = NSProcessInfo::processInfo();
    ScopedEnvironmentVariable scoped(variable, "first=value");
    EXPECT_EQ(processInfo.environment().at(variable), "first=value");

    setenv(variable, "second", /*overwrite=*/1);
    EXPECT_EQ(processInfo.environment().at(variable), "second");
    EXPECT_EQ(processInfo.environmentValue(variable), "second");

    unsetenv(variable);
    EXPECT_FALSE(processInfo.environment().contains(variable));
    EXPECT_EQ(processInfo.environmentValue(variable), std::nullopt);
}

TEST(NSProcessInfoTest, AVariableSetToEmptyTextIsPresent)
{
    const auto& processInfo = NSProcessInfo::processInfo();
    ScopedEnvironmentVariable scoped(variable, "");
    EXPECT_EQ(processInfo.environmentValue(variable), std::optional<std::string>(""));
    ASSERT_TRUE(processInfo.environment().contains(variable));
    EXPECT_EQ(processInfo.environment().at(variable), "");
}
