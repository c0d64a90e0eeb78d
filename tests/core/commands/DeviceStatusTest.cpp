#include "core/commands/DeviceStatusCommand.h"
#include "core/commands/SocketCmdError.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(DeviceStatusTest, ServerMessagesMapToDisplayedStatuses)
{
    struct Case {
        std::string payload;
        std::optional<DeviceStatusDomainModel> expected;
    };
    const auto model = [](DeviceStatus status, std::optional<std::string> name = std::nullopt) {
        return std::optional<DeviceStatusDomainModel>(DeviceStatusDomainModel(status, std::move(name)));
    };
    const Case cases[] = {
        {R"({"type": "READY"})", model(DeviceStatus::ready)},
        {R"( {"type": "READY", "serverName": ""})", model(DeviceStatus::ready, "")},
        {R"({"type": "TESTING", "hasPlannedTests": true})", model(DeviceStatus::hasPlannedTests)},
        {R"({"type": "TESTING", "hasPlannedTests": false})", model(DeviceStatus::testing)},
        {R"({"type": "ANY"})", model(DeviceStatus::connected)},
        {R"({"type": "INIT"})", model(DeviceStatus::connected)},
        {R"({"type": "RESTARTING"})", model(DeviceStatus::connected)},
        {R"({"type": "USER_TV"})", model(DeviceStatus::connected)},
        {R"({"type": "NEW_DEVICE", "serverName": "box 7"})", model(DeviceStatus::newDevice, "box 7")},
        {R"({"type": "CONTROLLER_NOT_CONNECTED"})", model(DeviceStatus::controllerNotConnected)},
        {R"({"type": "QUILLBOX_OFFLINE"})", model(DeviceStatus::quillboxOffline)},
        {R"({"type": "DISABLED", "isRunningTest": true, "extra": [1]})", model(DeviceStatus::disabled)},
        {R"({"type": "SCREENSAVER", "serverName": null, "hasPlannedTests": null})",
            model(DeviceStatus::screensaver)},
        {R"({"type": "ready"})", std::nullopt},
        {R"({"serverName": "x"})", std::nullopt},
        {R"({"type": null})", std::nullopt},
        {R"({"type": "READY", "hasPlannedTests": "yes"})", std::nullopt},
        {R"({"type": "READY", "hasPlannedTests": 1})", std::nullopt},
        {R"({"type": "READY", "isRunningTest": 0})", std::nullopt},
        {R"({"type": "READY", "serverName": 5})", std::nullopt},
        {R"(["READY"])", std::nullopt},
        {"READY", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        if (c.expected) {
            const DeviceStatusCommand command(nullptr, c.payload);
            EXPECT_EQ(command.statusModel(), c.expected);
            EXPECT_EQ(command.type(), CommandType::deviceStatus);
        } else {
            try {
                DeviceStatusCommand command(nullptr, c.payload);
                ADD_FAILURE() << "decoded";
            } catch (const SocketCmdException& error) {
                EXPECT_EQ(error.error(), SocketCmdError::invalidType);
            }
        }
    }
}
