#include "VelmoraConfigurator.h"
#include "core/VELMConfigProtocol.h"
#include "core/VELMtvOSConfig.h"

#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(VelmoraConfiguratorTest, DomainReplacesTheWholeDefaultUrl)
{
    struct Case {
        std::optional<std::string> domain;
        std::string url;
    };
    const Case cases[] = {
        {std::nullopt, "wss://" VELMORA_TEST_DEFAULT_SERVER_HOST "/device"},
        {"ws://10.0.0.2:8080/agent", "ws://10.0.0.2:8080/agent"},
        {"example.org", "example.org"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ScopedEnvironmentVariable domain("domain", c.domain);
        EXPECT_EQ(VelmoraConfigurator(nullptr).config()->webSocketURL(), c.url);
    }
    EXPECT_EQ(VELMtvOSConfig::defaultWebSocketURL(), "wss://" VELMORA_TEST_DEFAULT_SERVER_HOST "/device");
}
