/*
 * Draws the demo scene to a picture without the overlay and again with its pointer shown, then
 * compares the two pixel by pixel around the pointer's frame.
 */
#include "overlay/OverlayTest.h"
#include "overlay/Pictures.h"

#include "scene/TVDemoScene.h"

#include <UIKit/UIImageView.h>

using namespace velmora;

class PointerPictureTest : public RunLoopTest { };

TEST_F(PointerPictureTest, ThePointerOverTheSampleScene)
{
    const auto scene = tvdemo::makeTVDemoScene();
    {
        // The inner block ends the presenter's life before the scene is disconnected below; its
        // window callback refers to the local scene.
        OverlayPresenter presenter(
            std::make_shared<TvOsStyles>(), overlayBundle(), [&] { return scene.window; });
        const auto before = writePicture(*scene.window, "sample-scene");
        presenter.presentOverlay();
        presenter.movePointer({960, 540});
        runOnce();
        const auto after = writePicture(*scene.window, "pointer-over-sample-scene");
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);

        // The pointer is drawn in its 32 by 32 frame and nowhere else.
        const CGRect frame = presenter.controller()->pointer()->frame();
        ASSERT_EQ(frame, CGRectMake(960, 540, 32, 32));
        // The scanned square runs 40 pixels past the frame at the left and top, and 48 at the
        // right and bottom.
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 500; y < 620; ++y) {
            for (int x = 920; x < 1040; ++x) {
                const bool changed = pixelOf(*before, x, y) != pixelOf(*after, x, y);
                // A pixel counts by its centre: column 991 (991.5) is inside the frame, column 992
                // (992.5) is outside.
                const bool inside = CGRectContainsPoint(frame, CGPointMake(x + 0.5, y + 0.5));
                (inside ? changedInside : changedOutside) += changed ? 1 : 0;
            }
        }
        EXPECT_GT(changedInside, 20);
        EXPECT_EQ(changedOutside, 0);
    }
    tvdemo::disconnectTVDemoScene(scene);
}
