/*
 * Checks how an image view passes on its image and keeps its focus guide. An image given at
 * construction decides the frame, the intrinsic size and the layer's contents, and clearing it
 * takes the last two away. The guide is computed from the view's bounds, so it is read again after
 * the frame changes.
 */
#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILayoutGuide.h>

#include <gtest/gtest.h>

TEST(UIImageViewTest, AViewMadeWithAnImageTakesItsSize)
{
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

    // The image is still null here, so a key that fell back to the animation images would show up
    // below.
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
    // A tenth is split between the two sides: 200 wide grows by 20, so x is -10 and the width 220.
    // The view's origin of 100, 100 plays no part, as the guide is in the view's own coordinates.
    EXPECT_EQ(guide->layoutFrame(), CGRectMake(-10, -5, 220, 110));
    view->setFrame(CGRectMake(0, 0, 100, 50));
    EXPECT_EQ(guide->layoutFrame(), CGRectMake(-5, -2.5, 110, 55)) << "it follows the view";
}
