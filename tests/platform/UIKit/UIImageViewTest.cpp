/*
 * Checks that an image view takes its size and layer contents from its image, that its focus guide
 * follows its bounds, and that the content mode decides where the image is drawn. The last test
 * renders the layer and looks at single pixels, since the frame alone does not show the content
 * mode.
 */
#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILayoutGuide.h>

#include <gtest/gtest.h>

TEST(UIImageViewTest, AViewMadeWithAnImageTakesItsSize)
{
    // The view must take the 60 by 40 points, not the 120 by 80 pixels that scale 2 gives.
    const auto image = makeSolidImage({60, 40}, {0, 1, 0, 1}, /*scale=*/2);
    const auto view = std::make_shared<UIImageView>(image);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 60, 40));
    EXPECT_EQ(view->intrinsicContentSize(), CGSizeMake(60, 40));
    EXPECT_EQ(view->layer()->contents(), image->CGImage());
    EXPECT_EQ(view->valueForKey("image").objectAs<UIImage>(), image);

    view->setImage(nullptr);
    EXPECT_EQ(view->layer()->contents(), nullptr);
    EXPECT_EQ(view->intrinsicContentSize(), CGSizeMake(UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric));
    EXPECT_EQ(std::make_shared<UIImageView>(nullptr)->frame(), CGRectZero);

    // The image is null at this point, so the animation images are the only ones the view has, and
    // the key must still not report them.
    view->setAnimationImages({image, image});
    EXPECT_EQ(view->animationImages().size(), 2u);
    EXPECT_TRUE(view->valueForKey("image").isNone()) << "the image key reads the image only";
}

TEST(UIImageViewTest, TheFocusedFrameGuideIsTheBoundsGrownByATenth)
{
    const auto view = std::make_shared<UIImageView>(CGRectMake(100, 100, 200, 100));
    EXPECT_FALSE(view->adjustsImageWhenAncestorFocused());
    const auto& guide = view->focusedFrameGuide();
    EXPECT_EQ(guide, view->focusedFrameGuide());
    EXPECT_EQ(guide->owningView(), view);
    // Each side grows by a twentieth of the size: 10 of 200 across and 5 of 100 down. The frame is
    // in the view's own coordinates, so the view's origin of 100, 100 does not appear.
    EXPECT_EQ(guide->layoutFrame(), CGRectMake(-10, -5, 220, 110));
    view->setFrame(CGRectMake(0, 0, 100, 50));
    EXPECT_EQ(guide->layoutFrame(), CGRectMake(-5, -2.5, 110, 55)) << "it follows the view";
}

TEST(UIImageViewTest, TheCentreContentModeDrawsTheImageAtItsOwnSize)
{
    const auto image = makeSolidImage({10, 6}, {1, 0, 0, 1}, /*scale=*/2); // 20 by 12 pixels
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centre" : "scale to fill");
        const auto view = std::make_shared<UIImageView>(CGRectMake(0, 0, 40, 40));
        view->setBackgroundColor(UIColor::colorWithRed(0, 0, 1, 1));
        // In the other round the content mode is left untouched, which tests that filling is the
        // default.
        if (centred)
            view->setContentMode(UIViewContentMode::center);
        view->setImage(image);
        const auto picture = renderLayer(*view->layer());
        ASSERT_NE(picture, nullptr);
        // Loose limits allow for slight blending at the edges, and a point outside the picture
        // counts as not red.
        const auto red = [&](double x, double y) {
            const auto pixel
                = picture->CGImage()->pixelAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
            return pixel && pixel->red > 200 && pixel->blue < 50;
        };
        EXPECT_TRUE(red(20, 20)) << "the middle";
        EXPECT_EQ(red(2, 2), !centred) << "a corner";
        // Centred, the 10 by 6 points cover x 15 to 25 and y 17 to 23, so x 14 is blue. Drawn by
        // its 20 pixels instead, the image would begin at x 10 and this point would be red.
        EXPECT_EQ(red(14, 20), !centred) << "just left of the centred image";
        EXPECT_TRUE(red(16, 18) && red(24, 22)) << "inside the centred image";
    }
}
