#include "overlay/OverlayTest.h"

#include "overlay/PreviewMessageView.h"

#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/UIDevice.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

using namespace velmora;

class OverlayPresenterTest : public OverlayTest { };

TEST_F(OverlayPresenterTest, PresentingTwiceKeepsTheOverlayOnTopWithOneSetOfEdges)
{
    EXPECT_FALSE(presenter->isPresented()) << "made detached";
    presenter->presentOverlay();
    ASSERT_TRUE(presenter->isPresented());
    EXPECT_EQ(window_->subviews().back(), root());
    EXPECT_EQ(root()->frame(), window_->bounds()) << "at the window's bounds before any layout pass";
    EXPECT_EQ(controller().overrideUserInterfaceStyle(), UIUserInterfaceStyle::light);

    // A second present leaves the overlay, and its edge constraints, alone: the root keeps the
    // frame it was given even when the window changes size, until a layout pass.
    root()->setFrame(CGRectMake(0, 0, 10, 10));
    presenter->presentOverlay();
    EXPECT_EQ(root()->frame(), CGRectMake(0, 0, 10, 10));
    runOnce();
    EXPECT_EQ(root()->frame(), window_->bounds());
}

TEST_F(OverlayPresenterTest, AViewAddedAboveSendsTheOverlayBackOnTopWithFreshEdges)
{
    presenter->presentOverlay();
    auto above = std::make_shared<UIView>(CGRectMake(0, 0, 100, 100));
    window_->addSubview(above);
    presenter->presentOverlay();
    EXPECT_EQ(window_->subviews().back(), root());
    window_->setFrame(CGRectMake(0, 0, 1280, 720));
    runOnce();
    EXPECT_EQ(root()->frame(), CGRectMake(0, 0, 1280, 720)) << "pinned to the window again";
}

TEST_F(OverlayPresenterTest, WithoutAKeyWindowTheOverlayIsDetachedAndStillDrawn)
{
    presenter->presentOverlay();
    window_ = nullptr;
    presenter->presentOverlay();
    EXPECT_FALSE(presenter->isPresented());
    presenter->showDeviceStatus({DeviceStatus::connected, std::nullopt});
    EXPECT_FALSE(presenter->isPresented());
    EXPECT_EQ(badge()->superview(), root()) << "off screen, but shown on the overlay";
    EXPECT_EQ(badge()->lblStatus->text(), "Connected");
}

TEST_F(OverlayPresenterTest, OnOlderSystemsTheInterfaceStyleIsLeftAlone)
{
    UIDevice::currentDevice().setSystemVersion("12.4");
    presenter->presentOverlay();
    UIDevice::currentDevice().setSystemVersion("17.0");
    EXPECT_TRUE(presenter->isPresented());
    EXPECT_EQ(controller().overrideUserInterfaceStyle(), UIUserInterfaceStyle::unspecified);
}

TEST_F(OverlayPresenterTest, RemovingTakesTheOverlayOffTheWindow)
{
    presenter->presentOverlay();
    presenter->removeOverlay();
    EXPECT_FALSE(presenter->isPresented());
    EXPECT_TRUE(window_->subviews().empty());
}

TEST_F(OverlayPresenterTest, TestingAttachesAndTakesOnlyTheBadgeAway)
{
    presenter->showDeviceStatus({DeviceStatus::hasPlannedTests, "rack-7"});
    presenter->movePointer({100, 200});
    presenter->showDeviceStatus({DeviceStatus::connected, "rack-7"});
    presenter->removeOverlay();
    const auto before = root()->subviews();

    presenter->showDeviceStatus({DeviceStatus::testing, std::nullopt});
    EXPECT_TRUE(presenter->isPresented());
    EXPECT_EQ(badge()->superview(), nullptr);
    auto withoutBadge = before;
    std::erase(withoutBadge, std::static_pointer_cast<UIView>(badge()));
    EXPECT_EQ(root()->subviews(), withoutBadge) << "the pointer and the stack stay";
    EXPECT_EQ(badge()->lblStatus->text(), "Connected") << "the badge keeps its last status";
    EXPECT_EQ(badge()->lblServer->text(), "rack-7");

    presenter->showDeviceStatus({DeviceStatus::connected, std::nullopt});
    EXPECT_EQ(badge()->superview(), root());
    EXPECT_TRUE(isColor(*badge()->iconShape()->fillColor(), 0x54BD61));
    EXPECT_EQ(badge()->iconShape()->animationForKey("flashing animation"), nullptr);
}

TEST_F(OverlayPresenterTest, EachStatusShowsItsTextIconColourBlinkingAndServer)
{
    struct Case {
        DeviceStatus status;
        std::optional<std::string> server;
        std::string text;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {DeviceStatus::offline, std::nullopt, "Offline", 0xEC7270},
        {DeviceStatus::connecting, "rack-1", "Connecting…", 0x69778B},
        {DeviceStatus::controllerNotConnected, std::nullopt, "Controller offline", 0xEC7270},
        {DeviceStatus::disabled, "rack-1", "Disabled", 0xEC7270},
        {DeviceStatus::newDevice, std::nullopt, "Ready", 0x69778B},
        {DeviceStatus::ready, "rack-2", "Ready", 0x54BD61},
        {DeviceStatus::screensaver, std::nullopt, "Screensaver", 0x54BD61},
        {DeviceStatus::connected, "rack-3", "Connected", 0x54BD61},
        {DeviceStatus::hasPlannedTests, "rack-3", "In use", 0x54BD61},
        {DeviceStatus::quillboxOffline, std::nullopt, "Test box offline", 0xEC7270},
        {DeviceStatus::ready, "", "Ready", 0x54BD61},
    };
    const auto refresh = UIImage::imageNamed("refresh-green", overlayBundle());
    ASSERT_NE(refresh, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.server.value_or("(no server)"));
        presenter->showDeviceStatus({c.status, c.server});
        const bool planned = c.status == DeviceStatus::hasPlannedTests;
        EXPECT_EQ(badge()->lblStatus->text(), c.text);
        const auto& icon = badge()->imgStatus->image();
        EXPECT_EQ(icon != nullptr, planned);
        if (icon) {
            EXPECT_EQ(UIImagePNGRepresentation(*icon), UIImagePNGRepresentation(*refresh));
        }
        if (planned)
            EXPECT_TRUE(isColor(*badge()->iconShape()->fillColor(), 0, 0))
                << "the icon shows instead of the dot";
        else
            EXPECT_TRUE(isColor(*badge()->iconShape()->fillColor(), c.colour));
        EXPECT_EQ(badge()->iconShape()->animationForKey("flashing animation") != nullptr, planned);
        const bool serverShown = c.server && !c.server->empty();
        EXPECT_EQ(badge()->vwServer->isHidden(), !serverShown);
        EXPECT_EQ(badge()->lblServer->text(), c.server);
    }
}

TEST_F(OverlayPresenterTest, ThePointerIsFoundAtItsTopCentreAlsoFromAWorker)
{
    const CGSize size = controller().pointer()->frame().size;
    ASSERT_EQ(size, CGSizeMake(32, 32)) << "half the image's 64 by 64";
    presenter->showDeviceStatus({DeviceStatus::connected, std::nullopt});
    presenter->movePointer({100, 200});
    EXPECT_EQ(controller().pointer()->frame(), CGRectMake(100, 200, 32, 32));
    EXPECT_EQ(root()->subviews().back(), controller().pointer());
    EXPECT_EQ(badge()->superview(), nullptr) << "moving the pointer clears the badge";
    EXPECT_EQ(presenter->pointerPosition(), CGPointMake(116, 200));

    std::atomic<bool> done = false;
    std::optional<CGPoint> fromWorker;
    std::thread worker([&] {
        fromWorker = presenter->pointerPosition();
        done = true;
    });
    EXPECT_TRUE(runUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(fromWorker, CGPointMake(116, 200));
}

TEST_F(OverlayPresenterTest, TheTestResultClearsTheTestOverlaysButKeepsTheBadge)
{
    presenter->showDeviceStatus({DeviceStatus::connected, std::nullopt});
    auto message = controller().factory().makePreviewMessageView();
    ASSERT_NE(message, nullptr);
    controller().previewStack()->insertArrangedSubview(message, 0);
    presenter->showTestResult(TestSummaryResultType::exit);
    EXPECT_TRUE(controller().previewStack()->arrangedSubviews().empty());
    EXPECT_EQ(badge()->superview(), root());
}
