/*
 * Checks that a player view controller hands its player to a layer inside its view and keeps the
 * video and the overlay fitted to that view. The tests look the layer up through the view tree
 * with one shared helper, then change the controller and read the results back from the same
 * objects.
 */
#include "support/RunLoopTest.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerLayer.h>
#include <AVFoundation/AVPlayerViewController.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/UIView.h>

#include <gtest/gtest.h>

#include <memory>

class AVPlayerViewControllerTest : public RunLoopTest { };

// The player layer among the direct sublayers of a direct subview's own layer, as a reader
// of the controller's view looks for it; none when there is no such layer.
static std::shared_ptr<AVPlayerLayer> playerLayerIn(const UIView& view)
{
    for (const auto& subview : view.subviews()) {
        for (const auto& sublayer : subview->layer()->sublayers()) {
            if (auto playerLayer = std::dynamic_pointer_cast<AVPlayerLayer>(sublayer))
                return playerLayer;
        }
    }
    return nullptr;
}

TEST_F(AVPlayerViewControllerTest, ItsViewHoldsAViewWhoseLayerShowsThePlayer)
{
    const auto controller = std::make_shared<AVPlayerViewController>();
    const auto player = std::make_shared<AVPlayer>();
    controller->setPlayer(player);
    const auto playerLayer = playerLayerIn(*controller->view());
    ASSERT_NE(playerLayer, nullptr);
    EXPECT_EQ(playerLayer->className(), "AVPlayerLayer");
    EXPECT_EQ(playerLayer->player(), player);

    // The layer found for the first player is read again, so the controller has to retarget that
    // layer; putting a new one in its place would leave this one on the old player.
    const auto next = std::make_shared<AVPlayer>();
    controller->setPlayer(next);
    EXPECT_EQ(playerLayer->player(), next);
}

TEST_F(AVPlayerViewControllerTest, TheContentOverlayIsAPlainViewOverTheVideo)
{
    const auto controller = std::make_shared<AVPlayerViewController>();
    const auto overlay = controller->contentOverlayView();
    ASSERT_NE(overlay, nullptr);
    const auto& view = controller->view();
    EXPECT_EQ(overlay->className(), "UIView");
    EXPECT_EQ(overlay->superview(), view);
    // The last subview is drawn on top, which is what puts the overlay over the video.
    EXPECT_EQ(view->subviews().back(), overlay);
    EXPECT_NE(playerLayerIn(*view), nullptr);
    EXPECT_EQ(overlay->frame(), view->bounds());
}

TEST_F(AVPlayerViewControllerTest, TheVideoAndTheOverlayFollowTheViewsSize)
{
    const auto controller = std::make_shared<AVPlayerViewController>();
    const auto& view = controller->view();
    // The origin (100, 50) must not reach the children: their frames are in the view's own
    // coordinates and start at (0, 0). The explicit layout call applies the new size without a run
    // loop pass.
    view->setFrame(CGRectMake(100, 50, 640, 360));
    view->layoutIfNeeded();
    EXPECT_EQ(controller->contentOverlayView()->frame(), CGRectMake(0, 0, 640, 360));
    const auto playerLayer = playerLayerIn(*view);
    ASSERT_NE(playerLayer, nullptr);
    EXPECT_EQ(playerLayer->frame(), CGRectMake(0, 0, 640, 360));
}
