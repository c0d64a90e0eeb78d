/*
 * Checks the two lookups behind a status badge, its text and its icon, by calling them directly
 * with statuses, without making a view.
 */
#include "overlay/StatusBadgeContent.h"

#include <UIKit/UIImage.h>

#include <gtest/gtest.h>

using namespace velmora;

TEST(StatusBadgeContentTest, EachStatusShowsItsLocalizedText)
{
    struct Case {
        DeviceStatus status;
        std::string text;
    };
    // A new device and a ready one share the text "Ready", so a failure trace, which shows the
    // text, does not tell these two rows apart.
    const Case cases[] = {
        {DeviceStatus::offline, "Offline"},
        {DeviceStatus::connecting, "Connecting\u2026"},
        {DeviceStatus::controllerNotConnected, "Controller offline"},
        {DeviceStatus::disabled, "Disabled"},
        {DeviceStatus::newDevice, "Ready"},
        {DeviceStatus::ready, "Ready"},
        {DeviceStatus::screensaver, "Screensaver"},
        {DeviceStatus::testing, "Test in progress"},
        {DeviceStatus::connected, "Connected"},
        {DeviceStatus::hasPlannedTests, "In use"},
        {DeviceStatus::quillboxOffline, "Test box offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(badgeText(c.status), c.text);
    }
}

TEST(StatusBadgeContentTest, OnlyPlannedTestsHaveAnIcon)
{
    const auto refresh = badgeIcon(DeviceStatus::hasPlannedTests);
    // Stops the test on a null icon, since the next line reads its size.
    ASSERT_TRUE(refresh);
    EXPECT_GT(refresh->size().width, 0);
    // A sample of the statuses without an icon, not the whole list.
    for (const auto status :
        {DeviceStatus::offline, DeviceStatus::connected, DeviceStatus::testing, DeviceStatus::ready})
        EXPECT_EQ(badgeIcon(status), nullptr);
}
